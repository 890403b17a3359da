// A window's show (a const member) shows no message box: a box's event loop runs the handlers of
// whatever the user does while it is up, and they store. Neither the window nor its host, which
// a const window reaches only as const, gives a const show the prompt; a handler gets it from
// both. Each door is one build, ZEPHA_REFUSED its number:
//     1  the window's prompt          2  the host's prompt
#include "platform/form.h"
#include "platform/form_host.h"
#include "platform/prompt.h"

namespace zepha {

class WarningWindow : public Form {
    Q_OBJECT

public:
    using Form::Form;
    void Text_count_LostFocus() {
        prompt().MsgBox(Text, PromptIcon::Warning, Title);
        host().prompt().MsgBox(Text, PromptIcon::Warning, Title);
    }
    void showData() const override {
        (void)host().promptsShown();
#if ZEPHA_REFUSED == 1
        prompt().MsgBox(Text, PromptIcon::Warning, Title);
#elif ZEPHA_REFUSED == 2
        host().prompt().MsgBox(Text, PromptIcon::Warning, Title);
#endif
    }

private:
    inline static const QString Text = QStringLiteral("Channel select from 1 to 128 .");
    inline static const QString Title = QStringLiteral("Operate prompt");
};

} // namespace zepha

#include "prompt_from_show.moc"
