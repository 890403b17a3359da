#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace zepha::test {

// A text a window shows, in each language, written here as the window is designed to show it.
// `control` names where the text stands:
//   ""                the window's title;
//   "Name"            the control of that object name (a label, a button, a check box, an
//                     option button, a frame's title);
//   "Name:N"          tab N (from 1) of the tab strip of that name;
//   "Frame/*"         some label inside the frame of that name, for a label the design leaves
//                     unnamed ("MHZ" beside a box).
// `tab` is the tab of the window's tab strip that is chosen when the text shows (0: as the
// window opens). A null text is one the design does not give in that language.
struct Caption {
    const char* control;
    const char* en;
    const char* cn;
    int tab = 0;
};

struct WindowCaptions {
    QString window; // registered name
    std::vector<Caption> captions;
};

// Every registered window with the captions it shows.
const std::vector<WindowCaptions>& windowCaptions();

// Where the window does not show a caption of its table for that tab, one line each: the
// control, what it shows and what it should show. A control missing is reported as such.
std::vector<QString> wrongCaptions(const QWidget& window, const std::vector<Caption>& captions,
                                   bool chinese, int tab);

// The controls the window places so that one stands beside another: `right` on the same line
// as `left` (their heights overlap), to its right, on the page shown at `tab` (as in Caption).
struct Beside {
    QString left;
    QString right;
};
std::vector<Beside> besidePairs(const QString& window, int tab);
std::vector<QString> notBeside(const QWidget& window, const std::vector<Beside>& pairs);

} // namespace zepha::test
