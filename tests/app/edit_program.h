#pragma once

#include "edit_sequences.h"

#include "app/mdi_main.h"
#include "emulator/virtual_clock.h"
#include "shell/program_state.h"
#include "support/prompt_recorder.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;

namespace zepha {
class ComboBox;
class CommandButton;
class Grid;
} // namespace zepha

// A program as the editor property tests drive it: a main window whose serial lines lead to the
// emulated radio under a virtual clock, and the reads, writes and file work a user does in it.

namespace zepha::test::edits {

// The environment variable as a number; otherwise when it is not set.
int envInt(const char* name, int otherwise);

// ---- Every editor, one test each ----

struct Param {
    std::shared_ptr<const EditorCase> editor;
};

inline void PrintTo(const Param& p, std::ostream* os) {
    *os << p.editor->name();
}

inline std::string paramName(const ::testing::TestParamInfo<Param>& info) {
    return info.param.editor->name();
}

// Every editor of the registry.
std::vector<Param> params();

// ---- A program ----

// A started main window on a 1024 x 768 screen, active, with its prompts recorded and its serial
// lines leading to the radio under the clock.
class Program {
public:
    Program(emulator::EmulatedRadio& radio, emulator::VirtualClock& clock);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the editor as its menu entry would.
    Form* open(const EditorCase& e);

    QString lastPrompt() const {
        return prompts.shown().empty() ? QString() : prompts.shown().back().text;
    }

    // Makes the editor the active window again, as the user does from another window.
    bool backTo(Form* w);

    // Runs the transfer the window started to its end.
    bool runTransfer(const Form* w);

    PromptRecorder prompts;
    ProgramState state;
    std::unique_ptr<MDImain> main;
    bool ok = false;

private:
    emulator::VirtualClock& clock_;
};

// The focused control, or the main window when none has the focus.
QWidget* focusOrMain(Program& p);
// Program > Read or Write through its shortcut, the window's own button, Cancel to close it.
bool wholeRadio(Program& p, bool write);
// The window's button of that name when the user can click it, else nullptr.
CommandButton* button(Form* w, const char* name);
// The editor's own Read or Write button, the transfer run to its end.
bool ownTransfer(Program& p, Form* w, bool write);
// Reads the radio into the editor; true when the read completed.
bool readRadio(Program& p, const EditorCase& e, Form* w);
// Writes the editor's data to the radio; true when the write completed (a window may refuse to
// write what it cannot send, and say why).
bool writeRadio(Program& p, const EditorCase& e, Form* w);
// The radio's memory as the random sequences draw it for the editor with this seed.
Memory seededMemory(const EditorCase& e, std::uint32_t seed);
// The editor's data file of m, as a person could type it.
void writeDataFile(const EditorCase& e, const Memory& m, const QString& path);
// The control of the window's binding table of that name; nullptr when none is bound.
QWidget* boundNamed(const Form& w, const QString& name);

// Where an editor starts: a read of the radio, a load of its own file, or nothing (the window as
// it opens).
enum class From { Radio, File, Nothing };
// Opens the editor and starts it so; nullptr (and a failure said) when the start failed.
Form* startEditor(Program& p, const EditorCase& e, From from, const QString& file = {});
// A file dialog: the folder, the name, OK.
bool confirmIn(Program& p, const QString& dialog, const QString& folder, const QString& name);
// The editor's file request served, as its poll does within half a second.
void pollFileRequest(Form* w);
// Opens or saves the editor's file through its dialog; true when the program said it was done.
// A load of the channel data file opens the image's editors afresh: w is the new window then.
bool fileWork(Program& p, const EditorCase& e, Form*& w, bool save, const QString& path);
// The values of a data file, in order.
std::vector<int> fileValues(const std::string& path);

// ---- What a user does with the controls ----

// The user can reach the control: shown and enabled.
bool usable(const QWidget* c);
// Where a click ticks a check box or selects an option button.
QPoint indicatorCentre(QAbstractButton* b, bool radio);
// Clicks into the control; false when it did not take the focus (a check put it back where a
// refused value stands, say).
bool clickInto(QWidget* c, QPoint at = {});
// A click on the grid's cell, and a double click where that opened no editor: the editor open
// over the cell then, or nullptr.
QWidget* openCellEditor(Grid* g, int r, int c);
// The user goes to the port window and comes back to the editor: the editor is left and made
// active again.
void toAnotherWindowAndBack(Program& p, Form* w);
// A key pressed in the focused control.
void key(Qt::Key k, Qt::KeyboardModifiers m = {});
// Over what the focused box holds: Home, Shift+End, then the text or Backspace.
void typeOver(const QString& text);
// One item of the list chosen in its opened list, as a click on it would: highlighted, then
// Return; false when no list opened.
bool chooseInPopup(ComboBox* l, int item);

} // namespace zepha::test::edits
