#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <ostream>
#include <vector>

namespace zepha::test {

// A control that shows only part of one of its texts: the room it has for that text against the
// size the text needs, both in pixels by the control's own font and style.
struct CutText {
    QString control; // object names from the window down, "frm_option/Frame_A/Text_Range_A"
    QString text;
    QSize need;
    QSize room;
};

// The visible controls of the window that cut a text: a caption, a current text, an item of a
// list (the widest decides), a grid's title and cell texts, and for a text box the longest text
// its window says it may hold (TextBox::WidestText), else its current text. A control counts as
// cut also where a parent clips it, except inside a scroll area, which the user can scroll. The
// window itself must fit the area it opens in: the main window's MDI area for a child window, the
// main window's size for a window of its own (`fitsWithin`, when given).
std::vector<CutText> cutTexts(const QWidget& window, QSize fitsWithin = QSize());

// What of the window the user cannot see where it stands on the screen (a global rectangle: the
// screen, or the part of it the program has): a child window's frame or control outside the
// part of the main window's MDI area that lies on the screen, a window of its own outside the
// screen. A control of a window too large for the MDI area that lies outside the part its scroll
// area shows counts as out of view; the contents of a grid or list, which the user scrolls
// through, do not. Reported with the rectangle's size as `need` and the part in view as `room`.
std::vector<CutText> outOfView(const QWidget& window, QRect screen);

// A control not where the user can read it: outside the inside of the frame that holds it (a
// frame's inside lies below its title, so a control left at a frame's corner covers the title),
// or covering a control beside it in the same frame or window. Only the controls the window
// places count (those whose parent is the window, a frame or a plain container widget), not
// the parts of a list, a grid or a scroll area, and only those shown.
struct Misplaced {
    QString control; // as in CutText
    QString other;   // the control it covers, or "" for one outside its frame
    QRect place;     // in its parent's coordinates
    QRect room;      // the frame's inside, or the other control's place
};
std::vector<Misplaced> misplacedControls(const QWidget& window);

} // namespace zepha::test

namespace zepha::test {
void PrintTo(const CutText& cut, std::ostream* out);
void PrintTo(const Misplaced& m, std::ostream* out);
} // namespace zepha::test
