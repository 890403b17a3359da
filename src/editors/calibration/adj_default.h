#pragma once

#include "shell/program_state.h"

#include <string>

namespace zepha {

// Builds the default calibration block in Adj_Def, rows 0..14 (row 15 is left alone).
void Adj_Default(ProgramState& s);

// Power-on message characters: "0".."9", "A".."Z", "+", "-" and the blank as their ASCII codes;
// a lower-case letter as its capital; anything else (also "" or two characters) as 0x0B.
Byte Char_To_Code(const std::string& ch);
// The one-character text of a power-on message code; the empty text for any other code.
std::string Code_To_Char(Byte code);

constexpr Byte Pon_Unknown = 0x0B;

} // namespace zepha
