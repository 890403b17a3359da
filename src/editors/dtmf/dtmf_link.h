#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <vector>

// The DTMF editor's own transfer, which no control of the window offers: the DTMF rows normally
// travel with the whole-radio transfer and the channel data file.

namespace zepha::dtmf {

// Radio 0x0B00-0x0CBF read in seven 64-byte blocks into image rows 176-203. Eight-byte entry, one
// byte every 20 ms, one retry after 1500 ms, failure report A.
link::LinkProfile dtmfLinkProfile();

// The 29 frames of a write of image rows 176-204 (radio 0x0B00-0x0CCF) as they are now: one row
// more than the read fetches.
std::vector<link::WriteFrame> dtmfWritePlan(const MemImage& image);

// The seven replies into image rows 176-203; rows after the block stay as they are.
void unpackDtmfRead(const RxTable& replies, ProgramState& s);

} // namespace zepha::dtmf
