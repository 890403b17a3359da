#pragma once

#include "platform/control.h"

#include <QRadioButton>

namespace zepha {

// An option button; the option buttons of one container form a group in which at most one is
// selected. Click runs when the button becomes selected, by the user or by code; selecting the
// selected button again runs nothing. Code may also clear a button, which leaves the group with
// no selection and runs nothing.
class OptionButton : public Control<QRadioButton>, public FillState {
    Q_OBJECT

public:
    explicit OptionButton(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    bool Value() const { return isChecked(); }
    void setValue(bool selected);
    // As setValue, for a value from data: runs no Click, and leaves every button of the group
    // unedited (see FillState). A button is edited when it was selected or cleared other than by
    // a fill; one that lost its selection to another button of the group is not.
    void fill(bool selected);
    // As setValue, as the user's own choice also when the button shows it already (what Default
    // and Clear set): Click runs only when the button becomes selected.
    void setValueByUser(bool selected);

    std::function<void()> Click;
};

} // namespace zepha
