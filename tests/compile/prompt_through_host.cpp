// A window's show (a const member) reaches its host only as const, and a const host gives no
// prompt: a message box's event loop runs handlers that store. A handler gets it.
#include "platform/form.h"
#include "platform/form_host.h"

namespace zepha {

class WarningWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void Text_count_LostFocus() {
        host().prompt().MsgBox(QStringLiteral("Channel select from 1 to 128 ."),
                               PromptIcon::Warning, QStringLiteral("Operate prompt"));
    }
    void showData() const override {
        (void)host().promptsShown();
#ifdef ZEPHA_REFUSED
        host().prompt().MsgBox(QStringLiteral("Channel select from 1 to 128 ."),
                               PromptIcon::Warning, QStringLiteral("Operate prompt"));
#endif
    }
};

} // namespace zepha

#include "prompt_through_host.moc"
