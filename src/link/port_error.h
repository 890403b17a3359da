#pragma once

#include "link/link_messages.h"
#include "platform/serial_line.h"

#include <string>

namespace zepha::link {

// What stands at the path of a port that could not be opened, where that is why: a folder, a
// plain file, or another file or device that is no terminal (a pipe, /dev/null). Device where
// it is a terminal, may be one, or nothing is there.
enum class PortPath { Device, Folder, PlainFile, NotSerial };

// Looks at the path the fault names, its links followed. Only a device the line could not use
// for a reason of the system's own (the open that failed was the line's, with the same flags) is
// opened, to ask whether it is a terminal; a missing one, or one the user may not open or that is
// in use, is left alone.
PortPath portPathOf(const OpenFault& fault);

// The port error box's text: the window's own message and, on a second line, the device the
// program tried and why the system refused it (none when the line cannot tell). A path that is
// no serial device (`at`, from portPathOf) is named as such instead of the system's reason.
std::string portErrorText(const Bilingual& message, const OpenFault& fault, bool chinese,
                          PortPath at = PortPath::Device);

} // namespace zepha::link
