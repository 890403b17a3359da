#pragma once

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/grid.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Checks of a window's table of bound controls (see Bindings): every control that shows a field
// is in it, and a show leaves each holding data.

namespace zepha::test {

// The controls of a window that can show a field: its text boxes, lists, check boxes, option
// buttons and grids, but for those named in `except` (in-cell editors, a box that shows no field).
inline std::vector<QWidget*> fieldControls(const QWidget& window, const QStringList& except) {
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool field =
            qobject_cast<TextBox*>(w) != nullptr || qobject_cast<ComboBox*>(w) != nullptr ||
            qobject_cast<CheckBox*>(w) != nullptr || qobject_cast<OptionButton*>(w) != nullptr ||
            qobject_cast<Grid*>(w) != nullptr;
        if (field && !except.contains(w->objectName()))
            out.push_back(w);
    }
    return out;
}

// Every control of the window that can show a field is bound, and nothing named in `except` is.
inline ::testing::AssertionResult everyControlBound(const QWidget& window,
                                                    const std::vector<QWidget*>& bound,
                                                    const QStringList& except) {
    QStringList unbound;
    for (QWidget* w : fieldControls(window, except))
        if (std::find(bound.begin(), bound.end(), w) == bound.end())
            unbound << w->objectName();
    QStringList wrongly;
    for (QWidget* w : bound)
        if (except.contains(w->objectName()))
            wrongly << w->objectName();
    if (unbound.isEmpty() && wrongly.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "not bound: " << unbound.join(QStringLiteral(", ")).toStdString()
           << "; bound but named as showing no field: "
           << wrongly.join(QStringLiteral(", ")).toStdString();
}

// Every bound control holds data, a grid in each of its cells.
inline ::testing::AssertionResult allHoldData(const std::vector<QWidget*>& bound) {
    QStringList not_;
    for (QWidget* w : bound) {
        if (auto* grid = qobject_cast<Grid*>(w)) {
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
                for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
                    if (grid->cellShows(r, c) != Shows::Data)
                        not_ << QStringLiteral("%1(%2,%3)").arg(w->objectName()).arg(r).arg(c);
        } else if (auto* state = dynamic_cast<const FillState*>(w);
                   state != nullptr && !state->holdsData()) {
            not_ << w->objectName();
        }
    }
    if (not_.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "hold no data: " << not_.join(QStringLiteral(", ")).toStdString();
}

} // namespace zepha::test
