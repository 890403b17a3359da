#pragma once

#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// A drop-down list opened with the mouse on its arrow, as the user opens it, and then closed by
// a choice (Return on an item) or by Escape.

namespace zepha::test {

inline bool openByItsArrow(ComboBox* list) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    return QTest::qWaitFor([list] { return list->view()->isVisible(); });
}

// Opens the list and picks the item it shows, as it stands highlighted: Return.
inline bool pickTheShownItem(ComboBox* list) {
    if (!openByItsArrow(list))
        return false;
    QTest::keyClick(list->view(), Qt::Key_Return);
    return QTest::qWaitFor([list] { return !list->view()->isVisible(); });
}

// Opens the list and closes it again with nothing chosen.
inline bool openAndEscape(ComboBox* list) {
    if (!openByItsArrow(list))
        return false;
    QTest::keyClick(list->view(), Qt::Key_Escape);
    return QTest::qWaitFor([list] { return !list->view()->isVisible(); });
}

} // namespace zepha::test
