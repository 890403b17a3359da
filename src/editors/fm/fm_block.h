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

// Which fields of a channel the user changed since the window last showed it from data. A
// row the window never filled from data counts as changed: it shows the window's own defaults.
struct RowEdits {
    bool freq = true;
    bool name = true;
};
// Per band-limit box: whether the user changed it since it was filled.
using LimitEdits = std::array<bool, Limit_Count>;

// One channel record packed from `base` (the bytes the last read or file load gave): only the
// fields the user changed are written. A frequency emptied deletes the channel (the empty
// record); a frequency given to a row that showed no channel makes a new one, its name from the
// name cell; a name is placed by its length. A cell's text is taken without its outer blanks.
StageRow packRecord(std::span<const Int16, Row_Bytes> base, const FmCells& cells, RowEdits edits);
// The limit row packed from `base`: the three digit bytes of each changed box, the rest as the
// base holds it (a box left alone goes back as it came, erased or not).
StageRow packLimits(std::span<const Int16, Row_Bytes> base, const LimitTexts& limits,
                    const LimitEdits& edits);

// Packs grid row `row` (1..16) into stage row - 1, and the four boxes into the limit row, each
// from the same rows of `base`.
void Save_FM_Row(FmStage& stage, const FmStage& base, int row, const FmCells& cells, RowEdits edits,
                 const LimitTexts& limits, const LimitEdits& limitEdits);

// The record of a channel as the grid shows it. Name bytes other than codes 33..127 drop out.
FmCells decodeRecord(std::span<const Int16, Row_Bytes> record);

// A band-limit box's text from its three digit bytes: 136.00000. Empty when a byte is not a
// digit (an erased block): the box shows nothing rather than a limit the radio never had.
std::string limitText(Int16 hundreds, Int16 tens, Int16 units);
LimitTexts decodeLimits(std::span<const Int16, Limit_Bytes> bytes);

// A stage row as the window's row label shows it: each value after one blank.
std::string stageRowText(const FmStage& stage, int row);

} // namespace zepha::fm
