#pragma once

// Where a window puts its controls, as a user sees them: rows of controls read from left to
// right, rows read from the top down, and columns of controls each under its heading.

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace zepha::test {

using ControlLine = std::vector<const QWidget*>;

inline QRect rectIn(const QWidget& window, const QWidget& control) {
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

inline std::string nameOf(const QWidget* control) {
    return control == nullptr ? std::string("(none)") : control->objectName().toStdString();
}

// Each line's controls shown side by side from left to right, on one line, and each line below
// the one before it. Gives what is out of place, one text each.
inline std::vector<std::string> linesOutOfPlace(const QWidget& window,
                                                const std::vector<ControlLine>& lines) {
    std::vector<std::string> wrong;
    int lineTop = -1;
    for (const ControlLine& line : lines) {
        const QWidget* left = nullptr;
        int top = -1;
        for (const QWidget* control : line) {
            if (control == nullptr || !control->isVisibleTo(&window)) {
                wrong.push_back(nameOf(control) + " is not shown");
                continue;
            }
            const QRect r = rectIn(window, *control);
            if (left == nullptr) {
                top = r.top();
            } else {
                const QRect l = rectIn(window, *left);
                if (r.top() > l.bottom() || l.top() > r.bottom())
                    wrong.push_back(nameOf(control) + " is not on the line of " + nameOf(left));
                else if (r.left() <= l.right())
                    wrong.push_back(nameOf(control) + " is not right of " + nameOf(left));
            }
            left = control;
        }
        if (top >= 0 && top <= lineTop)
            wrong.push_back(nameOf(line.front()) + " is not below the line before");
        if (top >= 0)
            lineTop = top;
    }
    return wrong;
}

// Each column's controls under its first (its heading): they share some of its width.
inline std::vector<std::string> columnsOutOfPlace(const QWidget& window,
                                                  const std::vector<ControlLine>& columns) {
    std::vector<std::string> wrong;
    for (const ControlLine& column : columns) {
        const QRect head = rectIn(window, *column.front());
        for (const QWidget* control : column) {
            const QRect r = rectIn(window, *control);
            if (r.left() > head.right() || head.left() > r.right())
                wrong.push_back(nameOf(control) + " is not under " + nameOf(column.front()));
        }
    }
    return wrong;
}

} // namespace zepha::test
