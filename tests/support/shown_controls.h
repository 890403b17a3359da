#pragma once

#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zepha::test {

// Every control of a window that holds data, as "name=value", sorted: what the window shows a
// user, to compare before and after what must change nothing.
inline std::vector<QString> shownControls(const QWidget* w) {
    std::vector<QString> out;
    for (const ComboBox* c : w->findChildren<ComboBox*>())
        out.push_back(c->objectName() + "=" + QString::number(c->ListIndex()) + ":" + c->Text());
    for (const TextBox* t : w->findChildren<TextBox*>())
        out.push_back(t->objectName() + "=" + t->Text());
    for (const CheckBox* b : w->findChildren<CheckBox*>())
        out.push_back(b->objectName() + "=" + QString::number(b->Value()));
    for (const OptionButton* b : w->findChildren<OptionButton*>())
        out.push_back(b->objectName() + "=" + (b->Value() ? "on" : "off"));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace zepha::test
