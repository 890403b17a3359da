#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <vector>

namespace zepha {

// Before a whole-radio write: points the current channel of both sides (row 231, bytes 6 and 7)
// at channels present in the image, and switches to frequency mode when there is none.
void Fix_Cur_Chann(ProgramState& s);

} // namespace zepha

namespace zepha::link {

// The whole-radio read: radio 0x0000-0x17FF in 96 blocks into Mem_Image rows 0-383.
LinkProfile wholeReadProfile();
// The whole-radio write: the rows of Whole_Write_Ranges, one frame each.
LinkProfile wholeWriteProfile();

// The frames of a whole-radio write of `image` as it is now (319 frames).
std::vector<WriteFrame> wholeWritePlan(const MemImage& image);

// Puts the 96 replies into Mem_Image rows 0-383, then blanks Mem_Prelude (row 207); the channel
// count follows the option block read.
void unpackWholeRead(const RxTable& replies, ProgramState& s);

} // namespace zepha::link
