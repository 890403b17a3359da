#pragma once

// Where the radio's memory areas sit in Mem_Image. Row r, columns 0..15, holds the radio bytes at
// addresses r*16 .. r*16+15. Ranges are inclusive.

namespace zepha::memmap {

constexpr int Row_Bytes = 16;

struct RowRange {
    int first;
    int last;
    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int r) const { return r >= first && r <= last; }
};

constexpr int rowOf(int address) {
    return address / Row_Bytes;
}
constexpr int colOf(int address) {
    return address % Row_Bytes;
}

// Channels: 128 records, channel n in row n (radio 0x0000-0x07FF).
constexpr int Chann_Count = 128;
constexpr RowRange Chann_Rows{0, 127};
// Channel names: channel n in row 256 + n (radio 0x1000-0x17FF).
constexpr RowRange Name_Rows{256, 383};
// DTMF block (radio 0x0B00-0x0CBF) and the rows the DTMF defaults rewrite (to 0x0CFF).
constexpr RowRange Dtmf_Rows{176, 203};
constexpr RowRange Dtmf_Default_Rows{176, 207};
// Target row of the calibration write's first frame; set to 255 after a whole-radio read.
constexpr int Prelude_Row = 207;
// The 64-byte option block (radio 0x0E20-0x0E5F): option byte i in row 226 + i / 16.
constexpr RowRange Option_Rows{226, 229};
constexpr int Option_Bytes = 64;
constexpr int Option_Address = 0x0E20;
// Current channel of side A (byte 6) and side B (byte 7) (radio 0x0E70).
constexpr int Cur_Chann_Row = 231;
// The two VFO records: side A rows 240-241 (0x0F00), side B rows 242-243 (0x0F20).
constexpr RowRange Vfo_Rows{240, 243};
constexpr int Vfo_A_Row = 240;
constexpr int Vfo_B_Row = 242;

// Rows that hold radio bytes and start blank (0xFF); rows after them stay 0.
constexpr RowRange Image_Radio_Rows{0, 495};
constexpr int Blank_Byte = 255;

// Whole-radio read: radio 0x0000-0x17FF, 96 blocks of 64 bytes.
constexpr RowRange Whole_Read_Rows{0, 383};
constexpr int Whole_Read_Blocks = 96;
// Whole-radio write: these ranges, in this order, one frame per row.
constexpr RowRange Whole_Write_Ranges[] = {
    {0, 128}, {160, 206}, {224, 232}, {240, 244}, {256, 384}};

// Data files.
constexpr int Chann_File_Rows = 481; // rows 0-480
constexpr int Menu_File_Rows = 496;  // rows 0-495

// The calibration block (radio 0x1F00-0x1FFF) lives in Adj_Data, never in the image.
constexpr int Adj_Address = 0x1F00;
constexpr int Adj_Rows = 16;

} // namespace zepha::memmap
