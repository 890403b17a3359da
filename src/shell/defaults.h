#pragma once

#include "shell/program_state.h"

#include <string>

namespace zepha {

// Writes the factory DTMF block into image rows 176..207 (rows 204..207 blank).
void Dtmf_Default(ProgramState& s);

// Before a whole-radio write: points the current channel of both sides (row 231, bytes 6 and 7)
// at channels present in the image, and switches to frequency mode when there is none.
void Fix_Cur_Chann(ProgramState& s);

// Builds the default calibration block in Adj_Def, rows 0..14 (row 15 is left alone).
void Adj_Default(ProgramState& s);

// Power-on message characters: "0".."9", "A".."Z", "+", "-" and the blank as their ASCII codes;
// a lower-case letter as its capital; anything else (also "" or two characters) as 0x0B.
Byte Char_To_Code(const std::string& ch);
// The one-character text of a power-on message code; the empty text for any other code.
std::string Code_To_Char(Byte code);

constexpr Byte Pon_Unknown = 0x0B;

} // namespace zepha
