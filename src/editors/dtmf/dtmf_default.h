#pragma once

#include "shell/program_state.h"

namespace zepha {

// Writes the factory DTMF block into image rows 176..207 (rows 204..207 blank).
void Dtmf_Default(ProgramState& s);

} // namespace zepha
