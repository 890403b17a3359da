#pragma once

#include "platform/bilingual_text.h"
#include "platform/serial_line.h"

namespace zepha {

class PromptService;

// The box a window shows when its serial port cannot be opened: the window's own message, and
// on a second line the device and the system's reason; titled "Operate prompt" / "操作提示" unless
// the window has a title of its own.
void showPortError(PromptService& prompt, const Bilingual& message, const link::OpenFault& fault,
                   bool chinese, const Bilingual& title = Title_Operate_Small_Prompt);

} // namespace zepha
