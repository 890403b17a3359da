#pragma once

#include "editors/two_tone/two_tone_block.h"
#include "shell/program_state.h"

// What Default sets in the two-tone editor, as the bytes of its staged rows.

namespace zepha::two_tone {

// `rows` with what Default sets, each field stored as its control stores it: the encode codes
// 1, 2, 3, 12, 13, 14 and 15 and the decode codes 1, 2, 14 and 15 (the other codes keep
// theirs), the three encode times, the tones of every decode code (those of codes 1, 2, 14 and
// 15, none for the others) and the reset time. A response is stored as its text in the language
// of the moment names it. The bytes no field holds keep what `rows` holds.
Tone2Stage Default_2tone(const ProgramState& s, Tone2Stage rows);

} // namespace zepha::two_tone
