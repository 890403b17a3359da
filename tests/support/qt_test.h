#pragma once

#include <QString>
#include <QWidget>

#include <ostream>

// Helpers for tests of windows. Linking zepha_test_support gives the test program one
// QApplication, made before the first test and destroyed after the last.

namespace zepha::test {

// Runs the deleteLater()s that are due, so that closed windows are really gone.
void deleteClosedWindows();

// Shows the window, asks for it to become the active one and waits until it is.
[[nodiscard]] bool showActive(QWidget& window);

// Waits until the widget's window is the application's active window. (QTest's wait counts a
// dialog as active as soon as its parent window is.)
[[nodiscard]] bool waitActive(QWidget& widget);

// The widget's window is the active one and, on X, the window system has given it the keyboard.
// Qt makes a dialog active as soon as it shows it over the active window, before the window
// manager has had a say: a dialog closed in that moment leaves the window manager no change of
// focus to report, and a moment later Qt counts no window of ours as active, for good, although
// the keyboard is in the main window. No user answers a dialog that early. Offscreen, where
// there is no window system, Qt's activation alone.
[[nodiscard]] bool holdsKeyboard(const QWidget& widget);

// Where a key pressed now goes: the widget with the keyboard focus, else the active window
// itself, once a shown window is the active one; nullptr when none becomes active. When a dialog
// window closes, the window manager hands the activation back a moment later: a key sent before
// that reaches no window, and the main window's shortcuts do not fire.
[[nodiscard]] QWidget* keyboardTarget();

} // namespace zepha::test

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
