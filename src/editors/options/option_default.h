#pragma once

#include "shell/program_state.h"

namespace zepha {

// Writes the factory option bytes and the two default VFO records into the image. Option bytes
// without a named default keep what the image holds, so bytes read from the radio survive; so
// do VFO bytes 0..7 and 27. The band limits follow the bands the default records name.
void Option_Default(ProgramState& s);

} // namespace zepha
