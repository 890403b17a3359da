#pragma once

#include "shell/program_state.h"

namespace zepha {

// Writes the factory option bytes (into Option_Data and the image) and the two default VFO
// records. Option bytes without a named default keep their values, so bytes read from the radio
// survive; so do VFO bytes 0..7 and 27.
void Option_Default(ProgramState& s);

} // namespace zepha
