#pragma once

#include <functional>

namespace zepha {

class PromptService;

// What the platform offers every window, handed down by the form host instead of globals.
struct Services {
    PromptService& prompt;
    // Whether the program shows its texts in Chinese (else English), asked each time a window
    // picks a text (Form::pick), so that a switch of the language reaches every window.
    std::function<bool()> chinese = [] { return false; };
};

} // namespace zepha
