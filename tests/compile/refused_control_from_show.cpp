// A window's show (a const member) gets the control whose refused value stands only to look at:
// it cannot put a value there, which would run the control's handlers, and they store. A handler
// can.
#include "platform/form.h"
#include "platform/text_box.h"

namespace zepha {

class RefusingWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void Command_def_Click() {
        if (auto* box = qobject_cast<TextBox*>(refusedControl()))
            box->setTextByUser(QStringLiteral("1"));
    }
    void showData() const override {
        if (const auto* box = qobject_cast<const TextBox*>(refusedControl()))
            (void)box->Text();
#ifdef ZEPHA_REFUSED
        QWidget* refused = refusedControl();
        qobject_cast<TextBox*>(refused)->setTextByUser(QStringLiteral("1"));
#endif
    }
};

} // namespace zepha

#include "refused_control_from_show.moc"
