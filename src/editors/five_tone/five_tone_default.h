#pragma once

#include "editors/five_tone/five_tone_block.h"
#include "shell/program_state.h"

// What Default sets in the five-tone editor, as the bytes of its staged rows.

namespace zepha::five_tone {

// `rows` with what Default sets, each field stored as its control stores it: the program's tone
// tables (as they stand in `s`), the whole standards grid, codes 1 and 15 of both code grids,
// the four encode delays, the four action boxes of frame 1 of decode codes 1 and 15, the reset
// time and the reply delay. A function is stored as its text in the language of the moment names
// it. Codes 2 to 14, the other boxes, the reply boxes and the bytes no field holds keep what
// `rows` holds.
Tone5Stage Default_5tone(const ProgramState& s, Tone5Stage rows);

} // namespace zepha::five_tone
