#pragma once

#include <QString>

namespace zepha {

enum class PromptIcon { None, Information, Warning, Critical, Question };

enum class PromptButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

enum class PromptAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// One message box: what the user is shown and which buttons he may press.
struct Prompt {
    QString text;
    QString title;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;

    bool operator==(const Prompt&) const = default;
};

// Every message box of the program goes through this service, so that tests can answer and
// inspect them without a window system.
class PromptService {
public:
    virtual ~PromptService() = default;

    // Shows the prompt and returns the button pressed. Returns only when the prompt is gone.
    virtual PromptAnswer show(const Prompt& prompt) = 0;

    PromptAnswer MsgBox(const QString& text, PromptIcon icon, const QString& title,
                        PromptButtons buttons = PromptButtons::Ok) {
        return show(Prompt{text, title, icon, buttons});
    }
};

// The answer a prompt gets when the user closes it without choosing, and the one a test gets
// when it scripted none: the first button of the set.
PromptAnswer firstAnswer(PromptButtons buttons);

// Whether a button set offers the answer.
bool offersAnswer(PromptButtons buttons, PromptAnswer answer);

} // namespace zepha
