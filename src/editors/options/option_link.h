#pragma once

#include "link/data_file.h"
#include "link/link_profile.h"
#include "shell/program_state.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The options editor's own transfer and option file. The window reaches neither from a control;
// the options normally travel with the whole-radio transfer and the channel data file.

namespace zepha {

// Radio 0x0E00-0x0F3F: five 64-byte blocks read, image rows 224-244 written one frame each.
// Eight-byte entry, one byte every 20 ms, one retry after 1500 ms, failure report A.
link::LinkProfile optionLinkProfile();

// The 21 frames of a write of image rows 224-244 as they are now, each to its own address.
std::vector<link::WriteFrame> optionWritePlan(const MemImage& image);

// The five replies into image rows 224-243.
void unpackOptionRead(const RxTable& replies, ProgramState& s);

// The radio's band A from the identification frame (one above the last whole MHz): the radio's
// band A and the alternative option editors' range (setIdentifiedBands), and the band side A's
// frequency is checked against. Returns the status panel text of the band, " 136-- 174 MHZ".
std::string optionIdentified(std::span<const Byte> ident, ProgramState& s);

// The option data file: image rows 0-495, one line of 16 values each.
std::optional<DataFileError> saveMenuFile(const ProgramState& s, const std::string& path);
// Reads the file whole first; the image changes only when every value is good and the file is
// an option data file. The channel count follows the option block loaded.
std::optional<DataFileError> loadMenuFile(ProgramState& s, const std::string& path);

} // namespace zepha
