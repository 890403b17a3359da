#pragma once

#include "editors/options_alt/alt_layout.h"
#include "shell/program_state.h"

// What Default sets in the alternative option editors, as the bytes of the stage in its stored
// layout.

namespace zepha::alt {

// `rows` with every field a control of the window shows set to its default, each stored as its
// control stores it: every option list its default item, the 13 check boxes, frequency mode and
// band A, the channel count (Chann_Total), the password 730492, the four limits (Freq_Low and
// Freq_High - 1), and on each side the default frequency and every list's default item. The
// bytes no control has keep what `rows` holds.
AltStage defaultStage(const ProgramState& s, AltStage rows);

} // namespace zepha::alt
