#pragma once

#include "platform/grid.h"
#include "platform/tab_strip.h"

#include <QHeaderView>
#include <QTest>

// Mouse clicks on a grid and a tab strip as the user makes them. Rows and columns count as the
// window's code does, the fixed titles included.

namespace zepha::test {

// A click on a cell, scrolled into view first.
inline void clickCell(Grid* g, int r, int c) {
    const QModelIndex index = g->model()->index(r - g->FixedRows(), c - g->FixedCols());
    g->scrollTo(index);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
}

// The middle of row r's number in the fixed column.
inline QPoint codePoint(Grid* g, int r) {
    QHeaderView* h = g->verticalHeader();
    return {h->width() / 2, h->sectionViewportPosition(r - 1) + h->sectionSize(r - 1) / 2};
}

inline void clickCode(Grid* g, int r) {
    QTest::mouseClick(g->verticalHeader()->viewport(), Qt::LeftButton, {}, codePoint(g, r));
}

inline void doubleClickCode(Grid* g, int r) {
    QWidget* v = g->verticalHeader()->viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, codePoint(g, r));
    QTest::mouseDClick(v, Qt::LeftButton, {}, codePoint(g, r));
}

// Tab 1 is the first.
inline void clickTab(TabStrip* tabs, int tab) {
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab - 1).center());
}

} // namespace zepha::test
