#include "platform/option_button.h"

namespace zepha {

OptionButton::OptionButton(const QString& name, QWidget* parent)
    : Control<QRadioButton>(name, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected && Click) {
            Click();
        }
    });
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

} // namespace zepha
