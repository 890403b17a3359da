#pragma once

#include "platform/control.h"

#include <QPushButton>

namespace zepha {

class Form;

// A push button; Click runs when it is pressed, once the window's pending edit has passed the
// commit gate (FormHost::commitPending): a commit that shows a message stops the click.
//
// A message box that comes up while a mouse press moves the focus onto the button (the check of
// the box the user leaves, say) takes that press: no Click follows. On a desk the box takes the
// release out of the user's hand anyway; this way a box answered at once does the same, and the
// user sees what the check left before the button acts (a Close button closes nothing).
class CommandButton : public Control<QPushButton> {
    Q_OBJECT

public:
    explicit CommandButton(const QString& name, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    std::function<void()> Click;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The program's window the button is on; nullptr outside one.
    Form* ownForm() const;
    // The prompts the button's window has shown so far; 0 outside a window of the program.
    int promptsShown() const;

    bool focusByPress_ = false; // the focus came with a press that has not arrived yet
    int promptsAtFocus_ = 0;
};

} // namespace zepha
