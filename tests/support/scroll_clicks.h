#pragma once

#include "platform/grid.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

// A grid scrolled as the user scrolls it: a click on an arrow of its scroll bar, a notch of the
// mouse wheel over its cells. And where an editor laid over one of its cells stands then.

namespace zepha::test {

// A click on the scroll bar's arrow that scrolls on (right, down) or back (left, up).
inline void clickScrollArrow(QScrollBar* bar, bool on) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, on ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine,
        bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

// Notches of the wheel over the middle of the grid's cells: down (positive) or up (negative).
inline void wheel(Grid* grid, int notchesDown) {
    QWidget* view = grid->viewport();
    const QPointF at = QRectF(view->rect()).center();
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120 * notchesDown),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// Where a cell is in the grid's coordinates, its grid lines included, as the grid lays an editor
// over it.
inline QRect cellInGrid(Grid* grid, int row, int col) {
    const int r = row - grid->FixedRows();
    const int c = col - grid->FixedCols();
    return QRect(grid->columnViewportPosition(c), grid->rowViewportPosition(r),
                 grid->columnWidth(c), grid->rowHeight(r))
        .translated(grid->viewport()->geometry().topLeft());
}

// The editor is hidden, or lies on its own cell and shows only inside the grid's cells.
inline ::testing::AssertionResult overItsCellOrHidden(Grid* grid, QWidget* editor) {
    if (editor->isHidden())
        return ::testing::AssertionSuccess() << "hidden";
    const QRect cell = cellInGrid(grid, grid->overlayRow(), grid->overlayCol());
    const QRect at(grid->mapFromGlobal(editor->mapToGlobal(QPoint(0, 0))), editor->size());
    if (at != cell)
        return ::testing::AssertionFailure()
               << "the editor at " << at.x() << "," << at.y() << " " << at.width() << "x"
               << at.height() << ", its cell at " << cell.x() << "," << cell.y() << " "
               << cell.width() << "x" << cell.height();
    const QRegion shows = editor->mask().isEmpty() ? QRegion(editor->rect()) : editor->mask();
    const QRect view = grid->viewport()->geometry().translated(-at.topLeft());
    if (!view.contains(shows.boundingRect()))
        return ::testing::AssertionFailure() << "the editor shows outside the grid's cells";
    if (shows.isEmpty())
        return ::testing::AssertionFailure() << "the editor shows nothing but is not hidden";
    return ::testing::AssertionSuccess() << "over its cell";
}

} // namespace zepha::test
