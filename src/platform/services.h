#pragma once

namespace zepha {

class PromptService;

// What the platform offers every window, handed down by the form host instead of globals.
struct Services {
    PromptService& prompt;
};

} // namespace zepha
