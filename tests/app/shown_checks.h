#pragma once

#include "edit_program.h"
#include "edit_sequences.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace zepha {
class Form;
}

// What the property test and the pool walk hold every editor to: what a window shows is what a
// fresh show of its bytes gives, and what a new window shows of what it sent is what it showed.

namespace zepha::test::edits {

// What each bound control shows, by view and control ("0/Text_Freq_a", a grid cell as
// "0/MSF_Chann(3,2)").
using Snapshot = std::map<QString, QString>;

// Every bound control in view, as it shows its value, under the view's name.
void shot(const Form& w, const QString& view, Snapshot& into);
// Every view of the window in turn (the case's records and pages).
Snapshot everyView(const EditorCase& e, Form& w);
// The new window shows what the edited one showed, as far as the case holds them alike.
::testing::AssertionResult sameShown(const EditorCase& e, const Snapshot& edited,
                                     const Snapshot& fresh, bool afterRead);

// An edit the user has not left yet, which a show of the bytes would put the bytes over.
bool editPending(const Form& w);
// What the window shows in view is what a fresh show of its own bytes gives, unless an edit is
// pending.
::testing::AssertionResult showsItsBytes(const EditorCase& e, Form& w);

// What a new program shows on every view after a read of the radio (From::Radio) or a load of
// the file (From::File) is what the edited window showed.
::testing::AssertionResult showsAfresh(emulator::EmulatedRadio& radio,
                                       emulator::VirtualClock& clock, const EditorCase& e,
                                       From from, const QString& file, const Snapshot& edited);

} // namespace zepha::test::edits
