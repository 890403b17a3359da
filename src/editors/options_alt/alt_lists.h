#pragma once

#include "shell/program_state.h"

#include <string>
#include <vector>

// The lists of choices of the alternative option editors. Item n of a list is what the radio
// means by value n, so the order of the items is part of the data format; the offset items are
// also read back as text.

namespace zepha::alt {

enum class AltList {
    // Option block
    Tot,
    Sql_Le,
    Voice,
    MDF_A,
    MDF_B,
    Dtmfst,
    Vox,
    Abr,
    Ring,
    Sc_Rev,
    Ptt_Id,
    Ptt_Lt,
    Save,
    Tdr_Ab,
    Pf1,
    Pf2,
    Wt_Led,
    Rx_Led,
    Tx_Led,
    // A VFO record (each side has its own list of each)
    Txp,
    Rx_Tone,
    Tx_Tone,
    Wn,
    Sft_D,
    Offset,
    Scr,
    Step,
    Optsig,
    Spmute,
    S_Info,
};

constexpr int Offset_Item_Count = 2000; // 0 .. 99.950 MHz in 50 kHz steps
constexpr int Offset_Step_kHz = 50;
constexpr int Tone_Item_Count = 261; // the Tone_Name items: OFF, 50 CTCSS, 210 DCS
constexpr int Tone_Dcs_First = 51;

int altListCount(AltList l);
// The items in the language of Lang_Chn; the tone lists are Tone_Name without its blanks.
std::vector<std::string> altListItems(const ProgramState& s, AltList l);
// The item a fresh window selects.
int altListDefault(AltList l);

// Offset item i (i x 50 kHz): "00.000", "00.050", "12.350", "99.950".
std::string altOffsetItem(int i);
// Tone item i, as the tone lists show it.
std::string altToneItem(const ProgramState& s, int i);
// The tone item with exactly this text; -1 when there is none.
int altToneIndex(const ProgramState& s, const std::string& text);

} // namespace zepha::alt
