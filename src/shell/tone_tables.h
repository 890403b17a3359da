#pragma once

#include "shell/program_state.h"

#include <string>

namespace zepha {

// Tone_List layout: item 0 "OFF"; item v - 599 the CTCSS value v in tenths of a hertz
// (600..2599); item 2000 + n the DCS code that Tone_Name item 50 + n names (n 1..210).
constexpr int Tone_List_Ctcss_Offset = 599;
constexpr int Tone_List_Ctcss_Count = 2000;
constexpr int Tone_List_Dcs_Base = 2000;
constexpr int Tone_List_Last = 2210;
constexpr int Tone_Name_Dcs_Base = 50;
constexpr int Tone_Name_Last = 260;
constexpr int Dcs_Code_Count = 105;

// The 50 CTCSS tones (tenths of a hertz) and the 105 DCS codes (octal digits) the radio offers.
extern const int Ctcss_Tones[50];
extern const int Dcs_Codes[Dcs_Code_Count];

// Fills Tone_Name items 0..260 and Tone_List items 0..2210.
void Init_Tone_Table(ProgramState& s);

// What the two bytes of a Tone_Code name, for every editor that shows one.
struct ToneCode {
    enum class Kind {
        Off,
        Ctcss, // value: tenths of a hertz, also outside the list
        Dcs,   // value: the code's number 1..254; only 1..210 name a code of the list
    };
    Kind kind;
    int value = 0;
    bool operator==(const ToneCode&) const = default;
};

// lo, hi: the low and high byte (0..255). OFF: both 0, or either 0xFF. The one exception is a
// low byte of 0xFF under a high byte that together make a CTCSS item of Tone_List: that is the
// tone (76.7 Hz is stored as 0xFF 0x02, and seven more items end in 0xFF). Else a high byte of
// 0 names a DCS code and any other a CTCSS value.
ToneCode decodeToneCode(int lo, int hi);

// A value in tenths of a hertz written with one decimal: 670 -> "67.0".
std::string ctcssText(int tenths);

} // namespace zepha
