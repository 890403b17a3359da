#pragma once

// The 32-byte VFO record (side A at radio 0x0F00, side B at 0x0F20, two image rows each), as the
// options editor and the alternative option editors both read and write it:
//    0..7   not used, carried
//    8..15  current frequency, one decimal digit a byte, hundreds of MHz first (10 Hz last)
//   16..21  repeater offset, one decimal digit a byte, in kHz, most significant first
//   22..23  receive tone, low byte first;  24..25 transmit tone, low byte first
//   26      band: 0 VHF, 1 UHF;            27 not used, carried
//   28      upper nibble shift direction (0 off, 1 +, 2 -), lower nibble signal code 0..14
//   29      upper nibble squelch mode, lower nibble optional signalling
//   30      upper nibble tuning step index, lower nibble scrambler (the alternative editors
//           show it; the options editor keeps it)
//   31      bit 7 low power, bit 6 narrow bandwidth, bits 0..5 kept
// Bytes 0..7, 26 (for the alternative editors) and 27 belong to no control of theirs.

namespace zepha::vfo {

constexpr int Record_Bytes = 32;
constexpr int Freq = 8;
constexpr int Freq_Digits = 8;
constexpr int Offset = 16;
constexpr int Offset_Digits = 6;
constexpr int Rx_Tone = 22;
constexpr int Tx_Tone = 24;
constexpr int Band = 26;
constexpr int Shift_Signal = 28;
constexpr int Sql_Mode_Optsig = 29;
constexpr int Step = 30;
constexpr int Power_Bandwidth = 31;

constexpr int Low_Power_Bit = 0x80;
constexpr int Narrow_Bit = 0x40;

// Bytes 28..30 hold two values each, (upper << 4) + lower.
constexpr int Nibble_Shift = 4;
constexpr int Lower_Nibble = 0x0F;
constexpr int Upper_Nibble = 0xF0;

constexpr int Band_Vhf = 0;
constexpr int Band_Uhf = 1;

} // namespace zepha::vfo
