#pragma once

#include "emulator/emulated_radio.h"

#include <string>

namespace zepha::emulator {

// The radio memory as a data file: one row of 16 values a line, each value as a blank, its
// digits and a blank, CR LF after each row (1024 rows).
std::string memoryText(const Memory& memory);

// Takes the numbers in order, whatever the line breaks (blanks, commas, CR, LF between them),
// from address 0 on; a shorter file (a channel data file, say) leaves the rest as it was.
// On any error `memory` is unchanged and `error` says why.
bool parseMemoryText(const std::string& text, Memory& memory, std::string& error);

bool loadMemoryFile(const std::string& path, Memory& memory, std::string& error);
bool saveMemoryFile(const std::string& path, const Memory& memory, std::string& error);

} // namespace zepha::emulator
