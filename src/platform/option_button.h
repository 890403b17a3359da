#pragma once

#include "platform/control.h"

#include <QRadioButton>

namespace zepha {

// An option button; the option buttons of one container form a group in which at most one is
// selected. Click runs when the button becomes selected, by the user or by code; selecting the
// selected button again runs nothing. Code may also clear a button, which leaves the group with
// no selection and runs nothing.
class OptionButton : public Control<QRadioButton> {
    Q_OBJECT

public:
    explicit OptionButton(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    bool Value() const { return isChecked(); }
    void setValue(bool selected);

    std::function<void()> Click;
};

} // namespace zepha
