#pragma once

#include "platform/control.h"

#include <QCheckBox>

namespace zepha {

// A check box. Value is 0 (clear), 1 (ticked) or 2 (grayed, set by code only). Click runs
// whenever Value changes, by the user or by code; setting the value it already has runs nothing.
// The user's click ticks a box that is not ticked and clears a ticked one.
class CheckBox : public Control<QCheckBox>, public FillState {
    Q_OBJECT

public:
    explicit CheckBox(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    int Value() const;
    // Values other than 0, 1 and 2 change nothing.
    void setValue(int value);
    // As setValue, for a value from data: runs no Click (see FillState).
    void fill(int value);
    // As setValue, as the user's own choice also when the box shows it already (what Default
    // and Clear set): Click runs only when the value changes.
    void setValueByUser(int value);

    std::function<void()> Click;

protected:
    void nextCheckState() override;
};

} // namespace zepha
