#pragma once

#include "link/data_file.h"
#include "link/link_profile.h"
#include "shell/program_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The calibration block's own transfer and its calibration file.

namespace zepha::adj {

// Where the block lives in the radio, and where the prelude of a write goes.
constexpr std::uint16_t Adj_Base_Address = 0x1F00;
constexpr std::uint16_t Prelude_Address = 0x0CF0;
constexpr int Read_Blocks = 4;
// Rows 0..14 are written; row 15, the firmware version, never goes to the radio.
constexpr int Write_Rows = 15;

// The radio's access code at the start of the prelude; the four bytes after it are zeros.
constexpr std::array<Byte, 12> Adj_Access_Code = {0x43, 0x41, 0x4C, 0x49, 0x42, 0x52,
                                                  0x41, 0x54, 0x45, 0x2D, 0x30, 0x31};
std::array<Byte, 16> Adj_Prelude();

// Radio 0x1F00-0x1FFF read in four 64-byte blocks; a write sends the prelude and then rows
// 0..14. Eight-byte entry as one frame, one byte every 10 ms, a second's reply watch, three
// retries 2000 ms apart, the failure in status panel 2 only.
link::LinkProfile adjLinkProfile();

// The prelude frame and the 15 row frames as the block is now.
std::vector<link::WriteFrame> adjWritePlan(const AdjTable& block);

// The four replies into all 16 rows of Adj_Data, the version row included.
void unpackAdjRead(const RxTable& replies, ProgramState& s);

// The calibration file: 16 lines of 16 values, rows 0..15.
std::optional<DataFileError> saveAdjFile(const ProgramState& s, const std::string& path);
// Reads the file whole first; Adj_Data changes only when the file is a calibration file and all
// 256 values are good.
std::optional<DataFileError> loadAdjFile(ProgramState& s, const std::string& path);

} // namespace zepha::adj
