/*
 * Records each prompt, runs the optional hook, then answers from the queued answers in order, or
 * with the prompt's first button when none is queued; PrintTo lets gtest show a prompt in failure
 * messages.
 */
#include "support/prompt_recorder.h"

#include <gtest/gtest.h>

namespace zepha {

PromptAnswer PromptRecorder::show(const Prompt& prompt) {
    // Recorded before the hook runs, so whileShown already finds this prompt in shown().
    shown_.push_back(prompt);
    if (whileShown) {
        whileShown(prompt);
    }
    if (answers_.empty()) {
        return firstAnswer(prompt.buttons);
    }
    const PromptAnswer answer = answers_.front();
    answers_.pop_front();
    // An answer the prompt does not offer is still taken off the queue; the test fails but goes on
    // with the first button.
    if (!offersAnswer(prompt.buttons, answer)) {
        ADD_FAILURE() << "scripted answer " << static_cast<int>(answer)
                      << " is not a button of the prompt \"" << prompt.text.toStdString() << '"';
        return firstAnswer(prompt.buttons);
    }
    return answer;
}

void PrintTo(const Prompt& prompt, std::ostream* out) {
    *out << "{text \"" << prompt.text.toStdString() << "\", title \"" << prompt.title.toStdString()
         << "\", icon " << static_cast<int>(prompt.icon) << ", buttons "
         << static_cast<int>(prompt.buttons) << '}';
}

} // namespace zepha
