#pragma once

#include "editors/options/option_block.h"
#include "editors/options/vfo_record.h"
#include "shell/program_state.h"

#include <cstdint>

// The staging rows of the alternative option editors: 16 rows of 16 bytes that each window keeps
// for itself (never the image), and the bytes of the radio's option block and VFO records as
// these windows edit them.
//
// Two layouts. After a read, row r holds radio 0x0E20 + 16 r for r 0..7 and 0x0EE0 + 16 (r - 8)
// for r 8..15, so the VFO records stand in rows 10-11 (side A, 0x0F00) and 12-13 (side B,
// 0x0F20). The stored layout (for a write and the option file) holds the option bytes in rows
// 0-3 and the VFO records in rows 6-7 (side A) and 8-9 (side B); a read leaves 0 in its other
// rows, a file load what the file holds in rows 4, 5, 10 and 11.
//
// Option bytes (option byte i in row i / 16, column i % 16). The byte numbers of the shared
// fields come from the option offsets of the program state (Init_Option_Offsets); these windows
// add their own fields at bytes 33..40:
//   33 ring time (list)        34 compander (check)      35 ANI (check)
//   36 side key (list)         37 top key (list)
//   38, 39, 40 backlight colour while waiting, receiving, transmitting (lists)
// The transmit limits use the shared offsets
// Opt_Offset_Tx_Lo_H .. Opt_Offset_Tx_Hi_L (bytes 57..60). Every other byte (byte 31, the alarm
// mode the options editor shows, among them) belongs to no control here and keeps what the last
// read or file load gave.
//
// The VFO records are laid out as vfo_record.h names them, and byte 42 holds the flag bits that
// option_block.h names (opt::Flag_*).
// Tone code: OFF 0x00 0x00 (0xFF in either byte also reads OFF); CTCSS in tenths of a hertz;
// DCS as the tone list's index - 50 in the low byte, 0 in the high byte.

namespace zepha::alt {

constexpr int Stage_Rows = 16;
constexpr int Row_Bytes = 16;
using AltStage = Table<Int16, Stage_Rows, Row_Bytes>;

constexpr std::uint16_t Base_Address = 0x0E20;
constexpr int Option_Bytes = 64;
constexpr int Option_Rows = Option_Bytes / Row_Bytes;

// Where the VFO records stand in each layout.
constexpr int Read_Vfo_A_Row = 10;
constexpr int Read_Vfo_B_Row = 12;
constexpr int Store_Vfo_A_Row = 6;
constexpr int Store_Vfo_B_Row = 8;

// The option bytes of this window's own fields.
constexpr int Opt_Ring = 33;
constexpr int Opt_Comp = 34;
constexpr int Opt_Ani = 35;
constexpr int Opt_Pf1 = 36;
constexpr int Opt_Pf2 = 37;
constexpr int Opt_Wt_Led = 38;
constexpr int Opt_Rx_Led = 39;
constexpr int Opt_Tx_Led = 40;

// The option file: stage rows 0..11, 16 values a line.
constexpr int File_Rows = 12;
constexpr int File_Values = File_Rows * Row_Bytes;

} // namespace zepha::alt
