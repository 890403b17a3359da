#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <vector>

namespace zepha {

// Before a whole-radio write: points the current channel of both sides (row 231, bytes 6 and 7)
// at channels present in the image, and switches to frequency mode when there is none.
void Fix_Cur_Chann(ProgramState& s);

// After a data file is loaded into the image, and before a write to the radio: a channel shown
// as empty (its first record byte 0xFF, or no byte value) is made empty, its record and its name
// row all 0xFF, whatever else an old channel left there. Channels 0 .. Chann_Total - 1 (clamped
// to 1..128), the ones the channel editor shows; no other byte changes. A read keeps what the
// radio gave until it is written back; a save writes the image as it is.
void Clear_Empty_Channs(ProgramState& s);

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
