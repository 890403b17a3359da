/*
 * Lists each button set's answers in button order; firstAnswer takes its default from this list,
 * and offersAnswer tests membership against it.
 */
#include "platform/prompt.h"

#include <algorithm>
#include <array>
#include <span>

namespace zepha {

namespace {

std::span<const PromptAnswer> answersOf(PromptButtons buttons) {
    using A = PromptAnswer;
    // Static storage, so the span handed back still points at live arrays after the call returns.
    static constexpr std::array ok{A::Ok};
    static constexpr std::array okCancel{A::Ok, A::Cancel};
    static constexpr std::array abortRetryIgnore{A::Abort, A::Retry, A::Ignore};
    static constexpr std::array yesNoCancel{A::Yes, A::No, A::Cancel};
    static constexpr std::array yesNo{A::Yes, A::No};
    static constexpr std::array retryCancel{A::Retry, A::Cancel};
    switch (buttons) {
    case PromptButtons::Ok:
        return ok;
    case PromptButtons::OkCancel:
        return okCancel;
    case PromptButtons::AbortRetryIgnore:
        return abortRetryIgnore;
    case PromptButtons::YesNoCancel:
        return yesNoCancel;
    case PromptButtons::YesNo:
        return yesNo;
    case PromptButtons::RetryCancel:
        return retryCancel;
    }
    // Reached only for a value outside the named cases, which then gets the Ok set.
    return ok;
}

} // namespace

PromptAnswer firstAnswer(PromptButtons buttons) {
    // No set is empty, so front() is always valid: YesNoCancel gives Yes.
    return answersOf(buttons).front();
}

bool offersAnswer(PromptButtons buttons, PromptAnswer answer) {
    auto answers = answersOf(buttons);
    return std::find(answers.begin(), answers.end(), answer) != answers.end();
}

} // namespace zepha
