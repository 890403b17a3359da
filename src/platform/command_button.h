#pragma once

#include "platform/control.h"

#include <QPushButton>

namespace zepha {

// A push button; Click runs when it is pressed.
class CommandButton : public Control<QPushButton> {
    Q_OBJECT

public:
    explicit CommandButton(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    std::function<void()> Click;
};

} // namespace zepha
