#include "platform/command_button.h"

#include "platform/form.h"
#include "platform/form_host.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>

namespace zepha {

CommandButton::CommandButton(const QString& name, QWidget* parent)
    : Control<QPushButton>(name, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!Click)
            return;
        // Every button of a window is an action on it (Read, Write, Save, Open, Default, Clear,
        // Close, ...): the window's pending edit passes the commit gate first.
        if (Form* form = ownForm(); form != nullptr && !form->host().commitPending(*form))
            return;
        const auto handler = Click;
        handler();
    });
}

Form* CommandButton::ownForm() const {
    for (QWidget* w = QPushButton::parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w))
            return form;
    return nullptr;
}

int CommandButton::promptsShown() const {
    const Form* form = ownForm();
    return form != nullptr ? form->host().promptsShown() : 0;
}

namespace {
// The focus goes to a message box, or comes back from one, and stays with the button for the
// window.
bool windowChange(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}
} // namespace

void CommandButton::focusInEvent(QFocusEvent* event) {
    // Arrives before the window runs the leave rule of the control the focus comes from.
    if (event->reason() == Qt::MouseFocusReason &&
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        focusByPress_ = true;
        promptsAtFocus_ = promptsShown();
    } else if (!windowChange(event)) {
        focusByPress_ = false;
    }
    Control<QPushButton>::focusInEvent(event);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    const bool byThisPress = focusByPress_;
    focusByPress_ = false;
    if (byThisPress && promptsShown() != promptsAtFocus_) {
        event->accept();
        return;
    }
    Control<QPushButton>::mousePressEvent(event);
}

} // namespace zepha
