/*
 * Builds the item lists of the options window's combo boxes and names the option byte each option
 * list feeds. optionDef and vfoDef give each list a ListDef, which holds either an English and a
 * Chinese word array or a number range. The public functions count a list or render its items in
 * the program's language through that def. The VFO tone and offset lists bypass the defs and are
 * generated here, because they run to thousands of items. Item n is stored as value n, so
 * reordering any array changes what is written to the radio.
 */
#include "editors/options/option_lists.h"

#include "editors/options/option_items.h"

#include "shell/list_def.h"
#include "shell/text.h"
#include "shell/tone_tables.h"

#include <cstdio>

namespace zepha {

namespace {

using namespace option_items;

// Chinese counterpart of option_items' Off_En; it is used both as the off item of some number
// lists and as item 0 of the tone lists.
constexpr const char* Off_Cn[] = {"关"};

constexpr const char* Voice_Cn[] = {"关闭", "英语", "中文"};
constexpr const char* Dtmfst_Cn[] = {"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"};
constexpr const char* Ptt_Id_Cn[] = {"关", "按下发码", "松开发码", "两者均发"};
// Save_Cn and Save_En differ only in item 0, so both hold the same count and values stay aligned
// between languages.
constexpr const char* Save_Cn[] = {"关", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6"};
constexpr const char* Save_En[] = {"OFF", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6"};
constexpr const char* Tdr_Ab_Cn[] = {"关", "A 段", "B 段"};
constexpr const char* Tdr_Ab_En[] = {"OFF", "A Band", "B Band"};
constexpr const char* Al_Mode_Cn[] = {"现场", "发射报警音", "发射报警码"};
constexpr const char* Al_Mode_En[] = {"SITE", "TONE", "CODE"};

constexpr const char* Band_Items[] = {"VHF", "UHF"};
constexpr const char* Sft_D_Cn[] = {"关", "加频", "减频"};
constexpr const char* Spmute_Cn[] = {"哑音", "哑音与可选信令", "哑音或可选信令"};
constexpr const char* Optsig_Cn[] = {"关", "DTMF"};
constexpr const char* Txp_Cn[] = {"高功率", "低功率"};
constexpr const char* Wn_Cn[] = {"宽带", "窄带"};

// A ListDef for each option list. MDF_A and MDF_B share one def, so both display lists hold
// identical items.
ListDef optionDef(OptionList l) {
    switch (l) {
    case OptionList::Combo_tot:
        return {.numbers = {15, 15, 40}}; // seconds; no item for off
    case OptionList::Combo_sql:
        return {.numbers = {0, 1, 10}};
    case OptionList::Combo_vox:
        return {.en = Off_En, .cn = Off_Cn, .numbers = {1, 1, 10}};
    case OptionList::Combo_abr:
        return {.en = Off_En, .cn = Off_Cn, .numbers = {1, 1, 5}};
    case OptionList::Combo_voice:
        return {.en = Voice_En, .cn = Voice_Cn};
    case OptionList::Combo_dtmfst:
        return {.en = Dtmfst_En, .cn = Dtmfst_Cn};
    case OptionList::Combo_sc_rev:
        return {.en = Sc_Rev_En, .cn = Sc_Rev_Cn};
    case OptionList::Combo_ptt_id:
        return {.en = Ptt_Id_En, .cn = Ptt_Id_Cn};
    case OptionList::Combo_ptt_lt:
        return {.numbers = {0, 1, 31}};
    case OptionList::Combo_MDF_A:
    case OptionList::Combo_MDF_B:
        return {.en = Mdf_En, .cn = Mdf_Cn};
    case OptionList::Combo_save:
        return {.en = Save_En, .cn = Save_Cn};
    case OptionList::Combo_Tdr_ab:
        return {.en = Tdr_Ab_En, .cn = Tdr_Ab_Cn};
    case OptionList::Combo_AL_Mode:
        return {.en = Al_Mode_En, .cn = Al_Mode_Cn};
    }
    // This is reached only for a value outside the enum, which gets an empty def.
    return {};
}

// The tone and offset lists are built apart; their defs are empty.
ListDef vfoDef(VfoList l) {
    switch (l) {
    case VfoList::Band:
        // Band names are the same in both languages.
        return {.en = Band_Items, .cn = Band_Items};
    case VfoList::Step:
        return {.en = Step, .cn = Step};
    case VfoList::Sft_D:
        return {.en = Sft_D_En, .cn = Sft_D_Cn};
    case VfoList::S_Info:
        return {.numbers = {1, 1, 15}}; // signal code value 0 reads "1"
    case VfoList::Spmute:
        return {.en = Spmute_En, .cn = Spmute_Cn};
    case VfoList::Optsig:
        return {.en = Optsig_En, .cn = Optsig_Cn};
    case VfoList::Txp:
        return {.en = Txp_En, .cn = Txp_Cn};
    case VfoList::Wn:
        return {.en = Wn_En, .cn = Wn_Cn};
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone:
    case VfoList::Offset:
        // Tone and offset lists get the empty def here; Vfo_List_Count and Vfo_List_Items deal
        // with them before they would reach vfoDef.
        break;
    }
    return {};
}

} // namespace

int Option_List_Count(OptionList l) {
    return optionDef(l).count();
}

std::vector<std::string> Option_List_Items(const ProgramState& s, OptionList l) {
    return optionDef(l).items(s.chinese());
}

// Returns a pointer to member, so callers apply it to the state they hold, as in
// s.*Option_List_Offset(l), to get the byte number. A value outside the enum falls back to the
// time-out timer's offset.
Int16 ProgramState::*Option_List_Offset(OptionList l) {
    using S = ProgramState;
    switch (l) {
    case OptionList::Combo_tot:
        return &S::Opt_Offset_tot;
    case OptionList::Combo_sql:
        return &S::Opt_Offset_sql;
    case OptionList::Combo_vox:
        return &S::Opt_Offset_vox;
    case OptionList::Combo_abr:
        return &S::Opt_Offset_abr;
    case OptionList::Combo_voice:
        return &S::Opt_Offset_voice;
    case OptionList::Combo_dtmfst:
        return &S::Opt_Offset_dtmfst;
    case OptionList::Combo_sc_rev:
        return &S::Opt_Offset_sc_rev;
    case OptionList::Combo_ptt_id:
        return &S::Opt_Offset_ptt_id;
    case OptionList::Combo_ptt_lt:
        return &S::Opt_Offset_ptt_lt;
    case OptionList::Combo_MDF_A:
        return &S::Opt_Offset_MDF_A;
    case OptionList::Combo_MDF_B:
        return &S::Opt_Offset_MDF_B;
    case OptionList::Combo_save:
        return &S::Opt_Offset_save;
    case OptionList::Combo_Tdr_ab:
        return &S::Opt_Offset_Tdr_ab;
    case OptionList::Combo_AL_Mode:
        return &S::Opt_Offset_AL_Mode;
    }
    return &S::Opt_Offset_tot;
}

int Vfo_List_Count(VfoList l) {
    switch (l) {
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone:
        // The tone lists need no def; their count is the fixed Tone_Item_Count.
        return Tone_Item_Count;
    case VfoList::Offset:
        return Offset_Item_Count;
    default:
        return vfoDef(l).count();
    }
}

std::vector<std::string> Vfo_List_Items(const ProgramState& s, VfoList l) {
    std::vector<std::string> out;
    switch (l) {
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone:
        // Item 0 is the off word in the shown language. Items 1 to Tone_List_Last come from
        // Tone_List with blanks trimmed, so list position i matches Tone_List index i.
        out.emplace_back(s.chinese() ? Off_Cn[0] : Off_En[0]);
        for (int i = 1; i <= Tone_List_Last; ++i)
            out.emplace_back(trimBlanks(s.Tone_List[static_cast<std::size_t>(i)]));
        return out;
    case VfoList::Offset:
        // Builds each offset item from its index alone; no table is read.
        for (int i = 0; i < Offset_Item_Count; ++i)
            out.push_back(Offset_Item_Text(i));
        return out;
    default:
        return vfoDef(l).items(s.chinese());
    }
}

// v is the offset in kHz. The whole MHz are padded to two digits and the kHz to three: i = 1 gives
// 50 and "00.050MHZ", i = 247 gives 12350 and "12.350MHZ", i = 1999 gives 99950 and "99.950MHZ".
std::string Offset_Item_Text(int i) {
    const int v = i * Offset_Step_kHz;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%03dMHZ", v / 1000, v % 1000);
    return buf;
}

} // namespace zepha
