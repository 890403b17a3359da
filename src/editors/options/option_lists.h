#pragma once

#include "editors/options/option_block.h"
#include "shell/program_state.h"

#include <string>
#include <vector>

// The lists of choices of the options window. Item n of a list is what the radio means by
// value n, so the order of the items is part of the data format.

namespace zepha {

constexpr int Offset_Item_Count = 2000; // 0 .. 99.950 MHz in 50 kHz steps
constexpr int Offset_Step_kHz = 50;
constexpr int Tone_Item_Count = 2211; // off, 2000 CTCSS tones, 210 DCS codes

int Option_List_Count(OptionList l);
// The items in the language of Lang_Chn.
std::vector<std::string> Option_List_Items(const ProgramState& s, OptionList l);
// The option offset of the byte the list feeds.
Int16 ProgramState::*Option_List_Offset(OptionList l);

int Vfo_List_Count(VfoList l);
// The items in the language of Lang_Chn; the tone lists take their tones from Tone_List.
std::vector<std::string> Vfo_List_Items(const ProgramState& s, VfoList l);

// Offset item i (i x 50 kHz): "00.000MHZ", "00.050MHZ", "12.350MHZ", "99.950MHZ".
std::string Offset_Item_Text(int i);

} // namespace zepha
