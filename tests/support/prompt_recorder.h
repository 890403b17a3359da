#pragma once

#include "platform/prompt.h"

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

namespace zepha {

// A prompt service for tests: answers every prompt at once and keeps what was shown.
//
//     PromptRecorder prompts;
//     FormHost host(area, Services{prompts});
//     prompts.answer(PromptAnswer::No);   // the next prompt gets No
//     ...
//     EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"text", "title", PromptIcon::Warning}}));
class PromptRecorder : public PromptService {
public:
    PromptAnswer show(const Prompt& prompt) override;

    // Queues the answer of the next prompt not yet answered. A prompt with no queued answer gets
    // its first button; a queued answer the prompt does not offer fails the test.
    void answer(PromptAnswer answer) { answers_.push_back(answer); }

    const std::vector<Prompt>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

    // Runs while a prompt is up, before it is answered.
    std::function<void(const Prompt&)> whileShown;

private:
    std::vector<Prompt> shown_;
    std::deque<PromptAnswer> answers_;
};

void PrintTo(const Prompt& prompt, std::ostream* out);

} // namespace zepha
