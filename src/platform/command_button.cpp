#include "platform/command_button.h"

namespace zepha {

CommandButton::CommandButton(const QString& name, QWidget* parent)
    : Control<QPushButton>(name, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click) {
            Click();
        }
    });
}

} // namespace zepha
