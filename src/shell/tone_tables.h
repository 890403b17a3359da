#pragma once

#include "shell/program_state.h"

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

} // namespace zepha
