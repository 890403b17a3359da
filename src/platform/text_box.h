#pragma once

#include "platform/control.h"

#include <QLineEdit>

namespace zepha {

// A one-line text box.
//
// Change runs exactly when the text changes, whether the user typed or code set it; setting the
// text it already holds runs nothing. KeyPress sees each typed character before the box does.
class TextBox : public Control<QLineEdit>, public FocusEvents {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // setText() is QLineEdit's: Change follows the text itself, so it needs no wrapper.

    // 0 means no limit.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);

    // A locked box shows its text and takes the focus, but the user cannot change the text.
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    std::function<void()> Change;
    KeyPressHandler KeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int maxLength_ = 0;
};

} // namespace zepha
