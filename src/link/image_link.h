#pragma once

#include "link/link_profile.h"
#include "shell/program_state.h"

#include <cstdint>
#include <vector>

// The own transfer of an editor whose rows live in Mem_Image (options, DTMF): the eight-byte
// entry, one byte every 20 ms, one retry after 1500 ms, failure report A. A read fetches 64-byte
// blocks from the area's base into the image rows from the base's row on; a write sends the rows
// from the base's row to the last one, each to its own address.

namespace zepha::link {

struct ImageArea {
    std::uint16_t base;
    int readBlocks;   // 64-byte blocks from base
    int lastWriteRow; // image row; the write starts at the row of base
};

// Without an unpack: the editor names its own.
LinkProfile imageLinkProfile(const ImageArea& area);

// A frame for each row as it is now; frame c shows the share of the frames before it and names
// the row just answered.
std::vector<WriteFrame> imageWritePlan(const ImageArea& area, const MemImage& image);

// The read's replies into the image rows from the base's row; the rows after them stay.
void unpackImageRead(const ImageArea& area, const RxTable& replies, MemImage& image);

} // namespace zepha::link
