#pragma once

#include "shell/program_state.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The FM broadcast channels and the band limits kept beside them, as the radio holds them.
//
// Channel n (1..16) at radio 0x3000 + 16 (n - 1), 16 bytes:
//   0-7   receive frequency, one decimal digit a byte, most significant first:
//         hundreds, tens, units of MHz, then 100 kHz .. 10 Hz (88.9 MHz: 0 8 8 9 0 0 0 0)
//   8-15  station name, one character code a byte, placed by its length (below); 0xFF where
//         the name has no character; 14 and 15 always 0xFF
// An empty channel is eight 0 bytes and eight 0xFF; a record whose frequency digits add up to
// 0 reads as empty.
//
// Band limits at radio 0x3F80, whole MHz as three digit bytes each (136: 1 3 6):
//   0-2 band A lower, 3-5 band A upper, 6-8 band B lower, 9-11 band B upper; 12-15 are not the
//   editor's and go back to the radio as they came.

namespace zepha::fm {

constexpr int Channel_Count = 16;
constexpr int Row_Bytes = 16;

constexpr std::uint16_t Chann_Address = 0x3000;
constexpr std::uint16_t Limit_Address = 0x3F80;
// The row or block that would follow the channels if the limits lay right behind them: the
// transfer sends what it would address there to the limits instead.
constexpr std::uint16_t Gap_Address = 0x3100;

constexpr int Rec_Freq = 0;
constexpr int Freq_Digit_Count = 8;
constexpr int Rec_Name = 8;
constexpr int Name_Chars = 6;
// The character codes a name byte holds and shows again: a blank, a code above 127 and every
// character the radio has no single byte for are none of them.
constexpr bool Name_Code_Held(int code) {
    return code >= 33 && code <= 127;
}

constexpr int Limit_Digit_Count = 3;
constexpr int Limit_Count = 4; // band A lower and upper, band B lower and upper
constexpr int Limit_Bytes = Limit_Count * Limit_Digit_Count;

constexpr Int16 Empty_Name_Byte = 0xFF;

// The staging rows the editor sends and files: rows 0-15 the channel records, row 16 the band
// limits. Only the editor's encoding writes them.
constexpr int Limit_Row = Channel_Count;
using FmStage = Table<Int16, Channel_Count + 1, Row_Bytes>;
using StageRow = std::array<Int16, Row_Bytes>;

// Every channel empty, the limits 0, the radio's own limit bytes 0xFF.
FmStage emptyStage();
// The default stations (88.90000 PASKO on channel 1, 90.40000 CCTV1 on 2, and seven more on the
// even channels), every other channel empty, and the whole limit row 0; a window opens with them
// and the program's bands as its limits (FM_Load_Stage).
FmStage defaultStage();
StageRow stageRow(const FmStage& stage, int row);

// The four band-limit boxes, in the order of their bytes.
enum class LimitBox { A_Low, A_High, B_Low, B_High };
using LimitTexts = std::array<std::string, Limit_Count>;

// The frequency text of eight digit bytes, five decimals: 88.90000, 108.00000. A value that
// writes in fewer than 2 or more than 3 whole digits keeps its own short or long form.
std::string Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3, int m_freq4, int m_freq5,
                     int m_freq6, int m_freq7);

// Three digit bytes of a whole number of MHz (held to 0..999).
std::array<Int16, Limit_Digit_Count> Band_Lim_Digits(int mhz);

// A channel as the grid shows it: frequency and station name cells.
struct FmCells {
    std::string freq;
    std::string name;
    bool operator==(const FmCells&) const = default;
};

// ---- Fields of the staging rows ----
//
// The window shows each field from the rows the last read or file load gave and stores a field
// back only when the user changed what shows it; the bytes no field holds, and every field the
// user left alone, go back as they came. A cell's or box's text is taken without its outer
// blanks.

// Channel `ch` (0..15): the frequency and name cells as the grid shows them (decodeRecord).
std::string Freq_Cell(const FmStage& rows, int ch);
std::string Name_Cell(const FmStage& rows, int ch);
// The frequency cell stored. Empty deletes the channel, its name with it (the empty record). A
// frequency given to a record that shows no channel makes a whole new one, its name from `name`
// (the row's name cell): bytes behind it that the window never showed do not become its name.
// Otherwise the name's bytes stay as they are.
void Store_Freq(FmStage& rows, int ch, const std::string& freq, const std::string& name);
// The name cell stored, placed by its length, where the record holds a channel: a name has
// nothing to belong to otherwise.
void Store_Name(FmStage& rows, int ch, const std::string& name);

// A band-limit box as it shows its limit (limitText; empty for 0 MHz, no limit), and the box's
// text stored as the three digit bytes of its whole MHz (rounded half to even, held to 0..999).
std::string Limit_Box(const FmStage& rows, LimitBox box);
void Store_Limit(FmStage& rows, LimitBox box, const std::string& text);
// Whether the box's three digit bytes are all 0: what a file saved before any read once held
// where the window had no limit to give.
bool Limit_Is_Zero(const FmStage& rows, LimitBox box);

// The record of a channel as the grid shows it. Name bytes other than codes 33..127 drop out.
FmCells decodeRecord(std::span<const Int16, Row_Bytes> record);

// A band-limit box's text from its three digit bytes: 136.00000. Empty when a byte is not a
// digit (an erased block): the box shows nothing rather than a limit the radio never had.
std::string limitText(Int16 hundreds, Int16 tens, Int16 units);
LimitTexts decodeLimits(std::span<const Int16, Limit_Bytes> bytes);

// A stage row as the window's row label shows it: each value after one blank.
std::string stageRowText(const FmStage& stage, int row);

} // namespace zepha::fm
