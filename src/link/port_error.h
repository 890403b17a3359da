#pragma once

#include "link/link_messages.h"
#include "platform/serial_line.h"

#include <string>

namespace zepha::link {

// The port error box's text: the window's own message and, on a second line, the device the
// program tried and why the system refused it (none when the line cannot tell).
std::string portErrorText(const Bilingual& message, const OpenFault& fault, bool chinese);

} // namespace zepha::link
