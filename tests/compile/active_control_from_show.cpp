// A window's show (a const member) gets the control that has the keyboard only to look at: it
// cannot set a value through it, which would run the control's handlers, and they store. A
// handler can.
#include "platform/form.h"
#include "platform/text_box.h"

namespace zepha {

class FocusedWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void Command_def_Click() {
        if (auto* box = qobject_cast<TextBox*>(ActiveControl()))
            box->setTextByUser(QStringLiteral("1"));
    }
    void showData() const override {
        if (const auto* box = qobject_cast<const TextBox*>(ActiveControl()))
            (void)box->Text();
#ifdef ZEPHA_REFUSED
        QWidget* focused = ActiveControl();
        qobject_cast<TextBox*>(focused)->setTextByUser(QStringLiteral("1"));
#endif
    }
};

} // namespace zepha

#include "active_control_from_show.moc"
