#include "platform/option_button.h"

namespace zepha {

OptionButton::OptionButton(const QString& name, QWidget* parent)
    : Control<QRadioButton>(name, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        // Losing the selection to another button of the group is that button's change.
        if (!selected && autoExclusive())
            return;
        if (noteChange() && selected && Click) {
            Click();
        }
    });
}

void OptionButton::fill(bool selected) {
    asFill([&] { setValue(selected); });
    if (QWidget* group = QRadioButton::parentWidget()) {
        for (OptionButton* other : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (other != this)
                other->asFill([] {});
    }
}

void OptionButton::setValue(bool selected) {
    if (selected) {
        setChecked(true);
        return;
    }
    // An exclusive group refuses to lose its last selection; clearing is allowed here.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::setValueByUser(bool selected) {
    setValue(selected);
    markUserChange();
}

} // namespace zepha
