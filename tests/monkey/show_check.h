#pragma once

#include <QString>

namespace zepha {
class Form;
class FormHost;
} // namespace zepha

namespace zepha::monkey {

// The property test's check, made on the editor the user works in: what the window shows is what
// a fresh show of its own bytes gives, unless an edit is pending by the property test's rule
// (tests/app/shown_checks.h). Its show puts the window's marks back (the property test's own
// care), and the monkey's care puts back what the show of a text resets: where the cursor of
// each text line stood, what it had selected and whether it was changed, so that the check
// changes nothing the user does next (the one thing it cannot put back is a line's undo
// history, which a show clears as every fill does).
class ShowCheck {
public:
    // The window, when it is an editor the property test knows (by its registered name), is
    // checked; empty when it shows its bytes or is no editor, otherwise what differs: each
    // control, what it shows and what its bytes give.
    static QString differences(Form& window);
    // Whether the window is an editor the check knows.
    static bool knows(const Form& window);
};

} // namespace zepha::monkey
