#pragma once

#include "shell/program_state.h"

namespace zepha {

// Gives each named option offset its byte number in the 64-byte option block.
void Init_Option_Offsets(ProgramState& s);

// Chann_Total := the channel count the image's option block holds, when it holds one of 1 to
// 128 (a whole-radio read or a file brought the image); any other byte leaves it as it was.
void Chann_Total_From_Image(ProgramState& s);

// Writes the factory option bytes into the image. Option bytes without a named default keep
// what the image holds, so bytes read from the radio survive.
void Option_Block_Default(ProgramState& s);

} // namespace zepha
