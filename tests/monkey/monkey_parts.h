#pragma once

// What the monkey's source files share: the program it drives and the small helpers of its steps.

#include "app/mdi_main.h"
#include "platform/message_box_prompt.h"
#include "shell/program_state.h"

#include <QPoint>
#include <QString>

#include <vector>

class QWidget;

namespace zepha::monkey {

// The program as main() builds it: its state, its real message boxes and its main window.
struct Program {
    ProgramState state;
    MessageBoxPrompt prompt;
    MDImain main{state, prompt};
};

int loopLevel();
QString keyName(int key, Qt::KeyboardModifiers mods);
// A control a user works with: a button, a text line, a list, a slider, a tab, a grid's cells.
bool interactive(const QWidget* w);
// Whether a click at this point of the widget reaches it, not a window over it.
bool reaches(const QWidget* w, QPoint at);

// The program's windows on the screen (no menus, lists or tips), in an order that does not depend
// on where they are in memory.
std::vector<QWidget*> shownWindows();

// The keys a user presses, shortcuts of the program and of Qt's own controls among them.
struct KeyPress {
    int key;
    Qt::KeyboardModifiers mods;
};
const std::vector<KeyPress>& keyPresses();

} // namespace zepha::monkey
