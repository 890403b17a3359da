// A window's show (a const member) gets the controls the window names (the one with the keyboard,
// the first whose refused value stands) only to look at: it cannot set a value through them,
// which would run the control's handlers, and they store. A handler can. Each door is one build,
// ZEPHA_REFUSED its number:
//     1  the control with the keyboard          2  the refused control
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
        if (auto* box = qobject_cast<TextBox*>(refusedControl()))
            box->setTextByUser(QStringLiteral("1"));
    }
    void showData() const override {
        if (const auto* box = qobject_cast<const TextBox*>(ActiveControl()))
            (void)box->Text();
        if (const auto* box = qobject_cast<const TextBox*>(refusedControl()))
            (void)box->Text();
#if ZEPHA_REFUSED == 1
        QWidget* focused = ActiveControl();
        qobject_cast<TextBox*>(focused)->setTextByUser(QStringLiteral("1"));
#elif ZEPHA_REFUSED == 2
        QWidget* refused = refusedControl();
        qobject_cast<TextBox*>(refused)->setTextByUser(QStringLiteral("1"));
#endif
    }
};

} // namespace zepha

#include "control_from_show.moc"
