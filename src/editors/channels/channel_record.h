#pragma once

#include "shell/program_state.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The channel record (16 bytes, image row n for channel n):
//    0..3   receive frequency: 8 BCD digits in 10 Hz units, least significant byte first;
//           byte 0 = 0xFF marks an empty channel and nothing else of it is read
//    4..7   transmit frequency, the same way; byte 4 = 0xFF: no transmit frequency
//    8, 9   receive tone, low byte first;  10, 11 transmit tone, low byte first
//           (written 0xFF 0xFF for off; read by decodeToneCode: off also for 0 0 and a 0xFF
//            byte that is not the low byte of a CTCSS item of the tone list; high byte 0: DCS
//            code 1..210 of the tone list; any other high byte: CTCSS in tenths of a hertz)
//   12      high nibble band (0 VHF, 1 UHF), low nibble signalling code 0..14
//   13      reserved: 0 in a new channel, never read
//   14      bit 0 power (0 HIGH, 1 LOW); writes set the low nibble and keep the high one
//   15      bits 0-1 PTT-ID, bit 2 scan add, bit 3 busy lock, bit 6 wide; 4, 5 and 7 kept
// The name row (image row 256 + n): bytes 0..5 the name as ASCII digits and capitals, 0xFF
// where there is none; byte 0 = 0xFF: no name. Bytes 6..15 are 0xFF.

namespace zepha::chann {

constexpr int Record_Bytes = 16;
constexpr int Name_Row_Base = 256;

constexpr int Rx_Freq = 0;
constexpr int Tx_Freq = 4;
constexpr int Freq_Bytes = 4;
constexpr int Rx_Tone = 8;
constexpr int Tx_Tone = 10;
constexpr int Band_Sig = 12;
constexpr int Reserved = 13;
constexpr int Power = 14;
constexpr int Flags = 15;

constexpr int Empty_Byte = 0xFF;
constexpr int Band_Shift = 4;
constexpr int Sig_Mask = 0x0F;
constexpr int Sig_Last = 14;
constexpr int Power_Mask = 0x0F;
constexpr int Low_Power_Bit = 0x01;
constexpr int Ptt_Id_Mask = 0x03;
constexpr int Scan_Add_Bit = 0x04;
constexpr int Busy_Lock_Bit = 0x08;
constexpr int Wide_Bit = 0x40;
constexpr int Default_Flags = Wide_Bit | Scan_Add_Bit;

constexpr int Name_Chars = 6;

// Grid columns of a channel row.
constexpr int Col_Number = 0;
constexpr int Col_Band = 1;
constexpr int Col_Rx_Freq = 2;
constexpr int Col_Tx_Freq = 3;
constexpr int Col_Rx_Tone = 4;
constexpr int Col_Tx_Tone = 5;
constexpr int Col_Power = 6;
constexpr int Col_Bandwidth = 7;
constexpr int Col_Ptt_Id = 8;
constexpr int Col_Busy_Lock = 9;
constexpr int Col_Scan_Add = 10;
constexpr int Col_Sig_Code = 11;
constexpr int Col_Name = 12;
constexpr int Col_Count = 13;

} // namespace zepha::chann

namespace zepha {

// The texts of one grid row, indexed by column. Column 0 (the channel number) belongs to the
// window; nothing here reads or writes it.
using ChannCells = std::array<std::string, chann::Col_Count>;

// Every function taking a grid row r works on channel n = r - 1 (record row n, name row
// 256 + n); a row outside 1..128 is ignored. A cell of the image that holds no byte value
// (below 0 or above 255) reads as 0xFF, so it shows what the field shows for its largest value.

// A packed frequency (storage order, least significant byte first) as the grid shows it:
// "145.01250", "66.50000". Digits above 9 weigh 10..15 in their place; a value outside 0..255
// reads as 0xFF.
std::string Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3);

// Decodes record n into cells 1..11. An empty record (byte 0 = 0xFF, or no byte value) shows
// cells 1..12 empty, whatever else its bytes hold. A band nibble other than 0 and 1 shows an
// empty cell 1. Showing changes nothing of the image, and what it shows depends on the image
// alone.
void Disp_Chann(const ProgramState& s, int r, ChannCells& cells);

// Disp_Chann, then the name into cell 12 (empty for an empty record): the row as the grid shows
// it.
void Disp_Chann_Row(const ProgramState& s, int r, ChannCells& cells);

// The text cell (r, col) shows, for col 1..12. Column 0 and a column outside the row give "".
std::string Chann_Cell(const ProgramState& s, int r, int col);

// Channel n is empty: record byte 0 is 0xFF or no byte value.
bool Chann_Is_Empty(const ProgramState& s, int r);

// Stores a cell's text into its field of channel n, the way the editor stores a cell the user
// changed: a list column the position of the text in its pick list (Chann_Encode_Choice; a text
// not in the list stores nothing); a frequency column Chann_Encode_Freq (the caller checks the
// limits), where no text empties the channel (receive) or its transmit frequency (transmit); the
// name column Chann_Encode_Name. Column 0 stores nothing.
void Store_Chann_Cell(ProgramState& s, int r, int col, const std::string& text);

// Gives channel n the settings of a new channel (record bytes 8..15, name row, cells 4..12);
// the band follows cell 1. Frequencies (bytes 0..7, cells 1..3) are not touched.
void Chann_Set_Default(ProgramState& s, int r, ChannCells& cells);

// Makes channel n a new channel in its empty record: record and name row all 0xFF first (no
// transmit frequency, no tone, no name of a channel deleted there), then Chann_Set_Default.
// Cells 2 and 3 are emptied; the caller then stores the receive frequency.
void Chann_New(ProgramState& s, int r, ChannCells& cells);

// Empties record and name row (all 0xFF) and blanks cell 1 and cells 4..12. Cells 2 and 3 are
// the caller's to empty.
void Chann_Clear(ProgramState& s, int r, ChannCells& cells);

// Empties record and name row and blanks cells 2..12; cell 1 keeps its band.
void Chann_Clear_Keep_Band(ProgramState& s, int r, ChannCells& cells);

// The items of a list column's pick list (band, tones, power, bandwidth, PTT-ID, busy lock, scan
// add, signalling code); position k in it is what Chann_Encode_Choice takes. Empty for the
// other columns.
std::vector<std::string> Chann_Col_List(const ProgramState& s, int col);

// Writes position k of a list column's pick list into record n. A k outside the list, or a
// column without list, writes nothing.
void Chann_Encode_Choice(ProgramState& s, int r, int col, int k);

// The range a frequency typed into a row's cells is accepted in, both limits included: the band
// the row's band cell names (its text without blanks), VHF for a row without one. Opening a
// cell's editor also makes it the program's range of a typed frequency (setRowBandRange).
MhzRange Chann_Typed_Range(std::string_view band);

// Stores a typed frequency (checked against the limits by the caller) in the receive or transmit
// bytes, snapped to the channel raster; text becomes its nine-character form.
void Chann_Encode_Freq(ProgramState& s, int r, int col, std::string& text);

// No transmit frequency: bytes 4..7 := 0xFF.
void Chann_Encode_No_Tx_Freq(ProgramState& s, int r);

// The name cell's text from what was typed: blanks trimmed, cut to 6 characters, in capitals,
// trimmed again. Chann_Name_Too_Long: more than 6 characters between the outer blanks.
std::string Chann_Name_Cell(const std::string& typed);
bool Chann_Name_Too_Long(const std::string& typed);

// Writes a name cell's text into name row n, bytes 0..5: a digit or capital letter as its ASCII
// code at its own position, 0xFF at any other position (no shifting). Bytes 6..15 are kept.
void Chann_Encode_Name(ProgramState& s, int r, const std::string& name);

} // namespace zepha
