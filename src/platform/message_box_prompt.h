#pragma once

#include "platform/prompt.h"

namespace zepha {

// The program's prompts: a modal QMessageBox over the active window. When the box closes, the
// window it covered is made active again, so the focus goes back where it was even without a
// window manager to do it; or the window the caller brings forward next, if it named one
// (ActivationAfterPrompt).
class MessageBoxPrompt : public PromptService {
public:
    PromptAnswer show(const Prompt& prompt) override;
};

} // namespace zepha
