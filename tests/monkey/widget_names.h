#pragma once

#include <QString>

class QWidget;

namespace zepha::monkey {

// Names for the log, in words a person finds on the screen.

// A text quoted, on one line, not too long, the sandbox's name (which differs from run to run)
// written <sandbox>.
QString quoted(QString text);
// The sandbox's folder, for quoted() and for the steps' texts.
void setSandboxName(const QString& path);
QString withoutSandboxName(QString text);
// What a menu entry or a button says, without its mnemonic mark and its shortcut.
QString plainText(QString text);
// A widget's place: its window (the program's window name, or the kind of window), the nearest
// control with a name, and the kind of widget when it is a part of that control. A menu that
// pops up over a widget is named after the widget.
QString place(const QWidget* w);
// Its place, then what it shows (the text of a box, a button, a list).
QString describe(const QWidget* w);

} // namespace zepha::monkey
