#pragma once

// The 256-byte calibration block (radio 0x1F00..0x1FFF), cell (r, c) = byte 16r + c:
//   rows 0..3   transmit power per frequency point: high VHF, high UHF, low VHF, low UHF
//   rows 4..9   the RF chip's start-up register table: byte 0 the count N, then N entries of
//               register, value high byte, value low byte (96 bytes, read in row order)
//   rows 10/11  VHF/UHF: 0..9 squelch thresholds, 10 voice deviation, 11 CTCSS deviation,
//               12 DCS deviation, 13 rx levels (two nibbles), 14 (+ bit 7 of 15) CTCSS/DCS
//               bandwidth, 15 bits 0-1 high-pass, bit 3 pre-emphasis, bits 4-5 low-pass
//   rows 12/13  VHF/UHF: 0..9 squelch open levels, 10 transmit allowed, 11-12 lower and 13-14
//               upper band limit (hundreds digit, packed tens and units)
//   row 14      power-on message: 0..5 line 1, 6..11 line 2
//   row 15      firmware version, never written to the radio

namespace zepha::adj {

constexpr int Power_High_Vhf_Row = 0;
constexpr int Power_High_Uhf_Row = 1;
constexpr int Power_Low_Vhf_Row = 2;
constexpr int Power_Low_Uhf_Row = 3;
constexpr int Register_First_Row = 4;
constexpr int Register_Table_Bytes = 96;
constexpr int Audio_Vhf_Row = 10;
constexpr int Audio_Uhf_Row = 11;
constexpr int Squelch_Vhf_Row = 12;
constexpr int Squelch_Uhf_Row = 13;
constexpr int Pon_Row = 14;
constexpr int Version_Row = 15;

constexpr int Thresholds = 10; // columns 0..9 of rows 10..13
constexpr int Dev_Voice_Col = 10;
constexpr int Dev_Ctcss_Col = 11;
constexpr int Dev_Dcs_Col = 12;
constexpr int Rx_Levels_Col = 13;
constexpr int Ctdcs_Bw_Col = 14;
constexpr int Audio_Flags_Col = 15;
// Bits of the audio flags byte; bits 6 and 2 are carried unchanged.
constexpr int Hpf_Bits = 0x03;   // voice high-pass filter: both set for on
constexpr int Pre_Bit = 0x08;    // pre-emphasis (row 10), de-emphasis (row 11)
constexpr int Lpf_Bits = 0x30;   // voice low-pass filter: both set for on
constexpr int Bw_Low_Bit = 0x80; // low bit of the CTCSS/DCS detection bandwidth index
constexpr int Tx_Allowed_Col = 10;
constexpr int Limit_Low_Col = 11;
constexpr int Limit_High_Col = 13;
constexpr int Pon_Line_Len = 6;
constexpr int Pon_Line2_Col = 6;

} // namespace zepha::adj
