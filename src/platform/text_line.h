#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QContextMenuEvent;
class QDropEvent;

namespace zepha {

// What every text line of the program (a text box, the text part of a list) does with the two
// ways Qt changes its text from inside an event of its own: an entry of its right-click menu and
// a drop. A check that speaks on a change shows a message box, and a message box runs an event
// loop of its own: nothing that loop does may destroy what is still being dispatched.
namespace text_line {

// The line's right-click menu (Undo, Redo, Cut, Copy, Paste, Delete, Select All). The menu is
// the caller's until its chosen entry has run, message boxes included, and goes only then: Qt's
// own menu deletes itself when it closes, which any event loop run by the entry's handler (a
// message box) carries out while the menu is still dispatching the click.
// With `pasteRefused`, its Paste is offered disabled: a line that takes no typing takes no
// paste either.
void showMenu(QLineEdit& line, QContextMenuEvent* event, bool pasteRefused = false);

} // namespace text_line

// The change handler of a control whose text a drop may change. The drop is Qt's to finish
// first: what it changed runs the handler once the drop is over, from the event loop, so that a
// message the check shows never stands inside a drag and drop.
class HeldChange {
public:
    // For every change of the value the user made: true when the handler is to run now; false
    // while a drop is being delivered, whose handler runs later.
    bool runNow() {
        ++changes_;
        return !holding_;
    }

    // Delivers the drop with the handler held. When the drop changed the value and nothing has
    // changed it since, `handler` runs once the drop is over (when `context` still exists).
    // True when the drop changed the value.
    bool deliverDrop(QObject& context, const std::function<void()>& deliver,
                     const std::function<void()>& handler);

private:
    bool holding_ = false;
    unsigned changes_ = 0;
};

} // namespace zepha
