// A window's show (a const member) shows no message box: a box's event loop runs the handlers of
// whatever the user does while it is up, and they store. A handler shows one.
#include "platform/form.h"
#include "platform/prompt.h"

namespace zepha {

class WarningWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void Text_count_LostFocus() {
        prompt().MsgBox(QStringLiteral("Channel select from 1 to 128 ."), PromptIcon::Warning,
                        QStringLiteral("Operate prompt"));
    }
    void showData() const override {
        (void)Caption();
#ifdef ZEPHA_REFUSED
        prompt().MsgBox(QStringLiteral("Channel select from 1 to 128 ."), PromptIcon::Warning,
                        QStringLiteral("Operate prompt"));
#endif
    }
};

} // namespace zepha

#include "prompt_from_show.moc"
