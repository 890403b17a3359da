/*
 * Maps QCheckBox states to the values 0, 1 and 2. Every state change reaches the stateChanged
 * handler, where noteChange decides whether Click runs. fill wraps setValue in asFill so that data
 * loads stay apart from user changes.
 */
#include "platform/check_box.h"

namespace zepha {

CheckBox::CheckBox(const QString& name, QWidget* parent) : Control<QCheckBox>(name, parent) {
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (noteChange() && Click) {
            Click();
        }
    });
}

void CheckBox::fill(int value) {
    asFill([&] { setValue(value); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Any state outside the three cases reads as 0.
    return 0;
}

void CheckBox::nextCheckState() {
    // A grayed box is not Checked, so the user's click turns it to ticked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CheckBox::setValue(int value) {
    switch (value) {
    case 0:
        setCheckState(Qt::Unchecked);
        break;
    case 1:
        setCheckState(Qt::Checked);
        break;
    case 2:
        setCheckState(Qt::PartiallyChecked);
        break;
    default:
        break;
    }
}

void CheckBox::setValueByUser(int value) {
    setValue(value);
    markUserChange();
}

} // namespace zepha
