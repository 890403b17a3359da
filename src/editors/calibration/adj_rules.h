#pragma once

#include "editors/calibration/adj_block.h"
#include "shell/program_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The calibration editor's rules on the calibration block (layout in shell/adj_block.h): what
// each field shows of the block, and what it stores when the user changes it: its own bytes, or
// its own bits of a shared byte, and nothing else. Every store goes into Adj_Data at once.

namespace zepha::adj {

// The two bands of the power points and the band limits: VHF shows row 0/2/10/12, UHF the next.
constexpr int Vhf = 0;
constexpr int Uhf = 1;

// Lowest and highest frequency in MHz per band; only entries 0 (VHF) and 1 (UHF) are used.
constexpr std::array<int, 5> Adj_Freq_Min = {130, 400, 400, 480, 0};
constexpr std::array<int, 5> Adj_Freq_Max = {180, 520, 470, 520, 0};

// The pages of the window, in the order of its tabs.
enum class Page { High_Power = 0, Low_Power = 1, Squelch = 2, Range = 3 };

// ---- Power points ----

constexpr int Point_Boxes = 15;

// The frequency points of one band's power frame, from the band's bottom one step apart up to its
// top. Boxes 0..boxes-1 are in use; the rest stand disabled, empty and unlabelled.
struct PointLayout {
    std::array<std::string, Point_Boxes> labels; // "130MHZ", ...; empty where unused
    int boxes = 0;
    bool topReached = false; // the last box in use stands at the top frequency
};
PointLayout Point_Layout(int minMhz, int maxMhz, int step);
// Step between VHF points: a fifteenth of the range, rounded up from 0.1 on; 1 for a tiny range.
int Vhf_Step(int minMhz, int maxMhz);
// UHF points stand 10 MHz apart (1 for a tiny range).
int Uhf_Step(int minMhz, int maxMhz);

// The row a power box of the page stores into; -1 on the pages without power boxes.
int Power_Row(Page page, int band);
// The row a squelch threshold box stores into (rows 10 and 11).
int Threshold_Row(int band);

// A power or squelch threshold box: its whole number 0..255 (an empty box is 0), or nothing when
// the text holds a character other than a digit or a number above 255.
std::optional<int> Box_Value(std::string_view text);

// The value of a byte as a box shows it: its digits without blanks.
std::string Box_Text(Int16 value);

// ---- Lists ----

// The lists of the two audio settings sets: set 0 in row 10, set 1 in row 11.
enum class AudioList { Dev_Voice, Dev_Ctcss, Dev_Dcs, Rx_VH, Rx_VL, Ctdcs_Bw, Pre, V_Hpf, V_Lpf };
inline constexpr AudioList Audio_Lists[] = {
    AudioList::Dev_Voice, AudioList::Dev_Ctcss, AudioList::Dev_Dcs,
    AudioList::Rx_VH,     AudioList::Rx_VL,     AudioList::Ctdcs_Bw,
    AudioList::Pre,       AudioList::V_Hpf,     AudioList::V_Lpf};

// Items of a list: numbers with a leading blank (" 0", " 1", ...) or "OFF", "ON".
std::vector<std::string> Audio_List_Items(AudioList list);
// The item that shows the block's value, or -1 when no item does (the list then shows nothing).
int Audio_Item(const AdjTable& a, int set, AudioList list);
// The user chose item `item`: only the bits of that setting change.
void Audio_Store(AdjTable& a, int set, AudioList list, int item);

// Squelch opening values of levels 0..9: items "0".."7", rows 12 (VHF) and 13 (UHF).
constexpr int Squelch_Levels = Thresholds;
constexpr int Squelch_Open_Items = 8;
int Squelch_Open_Item(const AdjTable& a, int band, int level);
void Squelch_Open_Store(AdjTable& a, int band, int level, int item);

// What the (display-only) transmit permission box shows: 0, 1, or 2 (grayed) for any other byte.
int Tx_Allowed_Value(const AdjTable& a, int band);

// ---- Band limits ----

// A limit's two bytes for display: the three nibbles in decimal, joined ("136"; a nibble above 9
// gives a longer text).
std::string Band_Lim_Text(Int16 hundreds, Int16 tensUnits);
// The whole MHz of a limit box's leading number (0..999) as its two bytes: "136" and "0136" are
// 0x01, 0x36; "99" is 0x00, 0x99.
std::array<Byte, 2> Band_Lim_Bytes(std::string_view text);

// Typing into a limit box: a digit while the box would then hold no more than three characters,
// and any control key (Backspace...).
bool Limit_Key_Accepted(int key, int lengthAfterKey);

// The largest limit two bytes hold: three digits.
constexpr int Limit_Most_Mhz = 999;

enum class LimitFault {
    None,
    Low_Below_Min,
    Low_Above_High,
    Low_Above_Max, // more digits than a limit holds, beside an upper box that shows even more
    High_Above_Max,
    High_Below_Low
};
// The check of leaving a lower or upper box of band b, given the texts of both boxes of the band.
// A box's value is its leading number (a pasted "0150" or "150x" is 150). A lower limit must not
// lie below the band's minimum nor above the upper box's value; an upper limit not above the
// band's maximum nor below the lower box's value. The other box may show what the radio brought,
// outside the band: the limit is checked against it as it stands.
LimitFault Check_Low(int band, std::string_view low, std::string_view high);
LimitFault Check_High(int band, std::string_view low, std::string_view high);
// A box that passed, as it is stored and then shown: "150" for "0150" or "150.7".
std::string Limit_Stored_Text(std::string_view text);
std::string Limit_Fault_Text(LimitFault fault, bool chinese);
// The text a box takes after its check failed: the band's minimum or maximum.
std::string Limit_Fallback(int band, bool upper);

// The four limit boxes as the window holds them, index by band.
struct LimitTexts {
    std::array<std::string, 2> low;
    std::array<std::string, 2> high;
};
// Stores the one limit box the user left, once its check passed: its two bytes only. A box whose
// text is still what its bytes show keeps them, even where they are no limit a box can hold (a
// nibble above 9, bits above the hundreds digit).
void Store_Limit(AdjTable& a, int band, bool upper, std::string_view text);

// ---- Power-on text and version ----

// Stores one line of the power-on message (first byte `firstCol` of row 14): the text without
// the blanks at its ends, cut to six characters, centred in six bytes of blanks.
void Pon_Store_Line(AdjTable& a, int firstCol, std::string_view text);
// Six codes of row `row` from `firstCol` as text: the characters of the codes (unknown codes
// give none), without leading blanks, and with at most one blank at the end.
std::string Pon_Text(const AdjTable& a, int row, int firstCol);

// ---- The whole block ----

// Default: Adj_Def rebuilt and copied whole into Adj_Data, the version row included.
void Restore_Defaults(ProgramState& s);

} // namespace zepha::adj
