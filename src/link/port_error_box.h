#pragma once

#include "link/link_messages.h"
#include "platform/serial_line.h"

namespace zepha {

class PromptService;

// The box a window shows when its serial port cannot be opened: the window's own message, and
// on a second line the device and the system's reason; titled "Operate prompt" (or the window's
// own English title) / "操作提示".
void showPortError(PromptService& prompt, const link::LinkMessage& message,
                   const link::OpenFault& fault, bool chinese,
                   const char* titleEn = "Operate prompt");

} // namespace zepha
