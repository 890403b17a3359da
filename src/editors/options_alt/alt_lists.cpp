/*
 * Defines the choice lists: for each AltList, def gives either fixed English and Chinese string
 * tables or a numeric spec, plus the item a fresh window selects. The tone and offset lists are
 * generated apart, tones from the program state's Tone_Name and offsets from a 50 kHz step.
 * altListCount, altListItems and altListDefault each dispatch on the list, sending those two to
 * their generators and every other list to def. altToneIndex reverses altToneItem by exact text,
 * so a tone list shows and reads back the same strings.
 */
#include "editors/options_alt/alt_lists.h"

#include "editors/options/option_items.h"

#include "shell/list_def.h"
#include "shell/text.h"

#include <cstdio>

namespace zepha::alt {

namespace {

using namespace option_items;

// The band names serve both languages, so the same table fills .en and .cn.
constexpr const char* Tdr_Ab[] = {"A Band", "B Band"};
constexpr const char* Voice_Cn[] = {"关", "英语", "中文"};
constexpr const char* Dtmfst_Cn[] = {"全部关闭", "发射时按键侧音", "发射身份码侧音",
                                     "发射时按键侧音+发射身份码侧音"};
constexpr const char* Ptt_Id_Cn[] = {"关", "按下发射", "松开发射", "两者均发"};
constexpr const char* Save_En[] = {"OFF", "1:1", "1:2", "1:3", "1:4"};
constexpr const char* Save_Cn[] = {"关", "1:1", "1:2", "1:3", "1:4"};
constexpr const char* Pf1_En[] = {"OFF", "Scan", "FM Radio"};
constexpr const char* Pf1_Cn[] = {"关", "扫描", "收音"};
constexpr const char* Pf2_En[] = {"OFF", "Alarm"};
constexpr const char* Pf2_Cn[] = {"关", "报警"};
constexpr const char* Led_En[] = {"OFF", "Blue", "Orange", "Purple"};
constexpr const char* Led_Cn[] = {"关", "蓝色", "橙色", "紫色"};

// The tone and offset lists are built apart; their defs give only the default.
ListDef def(AltList l) {
    switch (l) {
    case AltList::Tot:
        return {.numbers = {15, 15, 40}, .defaultItem = 3}; // seconds
    case AltList::Sql_Le:
        return {.numbers = {0, 1, 10}, .defaultItem = 5};
    case AltList::Voice:
        return {.en = Voice_En, .cn = Voice_Cn, .defaultItem = 1};
    case AltList::MDF_A:
        return {.en = Mdf_En, .cn = Mdf_Cn, .defaultItem = 2};
    case AltList::MDF_B:
        return {.en = Mdf_En, .cn = Mdf_Cn, .defaultItem = 1};
    case AltList::Dtmfst:
        return {.en = Dtmfst_En, .cn = Dtmfst_Cn, .defaultItem = 1};
    case AltList::Vox:
        return {.en = Off_En, .cn = Off_En, .numbers = {1, 1, 10}};
    case AltList::Abr:
        return {.en = Off_En, .cn = Off_En, .numbers = {1, 1, 5}, .defaultItem = 3};
    case AltList::Ring:
        return {.en = Off_En, .cn = Off_En, .numbers = {1, 1, 10}, .defaultItem = 5};
    case AltList::Sc_Rev:
        return {.en = Sc_Rev_En, .cn = Sc_Rev_Cn};
    case AltList::Ptt_Id:
        return {.en = Ptt_Id_En, .cn = Ptt_Id_Cn};
    case AltList::Ptt_Lt:
        return {.numbers = {0, 1, 31}, .defaultItem = 10};
    case AltList::Save:
        return {.en = Save_En, .cn = Save_Cn, .defaultItem = 3};
    case AltList::Tdr_Ab:
        return {.en = Tdr_Ab, .cn = Tdr_Ab};
    case AltList::Pf1:
        return {.en = Pf1_En, .cn = Pf1_Cn, .defaultItem = 2};
    case AltList::Pf2:
        return {.en = Pf2_En, .cn = Pf2_Cn, .defaultItem = 1};
    case AltList::Wt_Led:
        return {.en = Led_En, .cn = Led_Cn, .defaultItem = 3};
    case AltList::Rx_Led:
        return {.en = Led_En, .cn = Led_Cn, .defaultItem = 1};
    case AltList::Tx_Led:
        return {.en = Led_En, .cn = Led_Cn, .defaultItem = 2};
    case AltList::Txp:
        return {.en = Txp_En, .cn = Txp_En};
    case AltList::Wn:
        return {.en = Wn_En, .cn = Wn_En};
    case AltList::Sft_D:
        return {.en = Sft_D_En, .cn = Sft_D_En};
    case AltList::Scr:
        return {.en = Off_En, .cn = Off_En, .numbers = {1, 1, 8}};
    case AltList::Step:
        return {.en = Step, .cn = Step, .defaultItem = 3};
    case AltList::Optsig:
        return {.en = Optsig_En, .cn = Optsig_En};
    case AltList::Spmute:
        return {.en = Spmute_En, .cn = Spmute_En};
    case AltList::S_Info:
        return {.numbers = {1, 1, 15}};
    case AltList::Offset:
        // Item 12 is 12 x 50 kHz = 600 kHz, the text "00.600".
        return {.defaultItem = 12}; // 00.600
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        break;
    }
    return {};
}

} // namespace

// The tone and offset defs hold no items, so their counts come from the constants rather than def.
int altListCount(AltList l) {
    switch (l) {
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        return Tone_Item_Count;
    case AltList::Offset:
        return Offset_Item_Count;
    default:
        return def(l).count();
    }
}

// Tone items depend on the program state's Tone_Name, and the other lists' text on s.chinese(), so
// the items are rebuilt on each call rather than held.
std::vector<std::string> altListItems(const ProgramState& s, AltList l) {
    std::vector<std::string> out;
    switch (l) {
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        for (int i = 0; i < Tone_Item_Count; ++i)
            out.push_back(altToneItem(s, i));
        return out;
    case AltList::Offset:
        for (int i = 0; i < Offset_Item_Count; ++i)
            out.push_back(altOffsetItem(i));
        return out;
    default:
        break;
    }
    return def(l).items(s.chinese());
}

int altListDefault(AltList l) {
    return def(l).defaultItem;
}

// v is in kHz and splits into whole MHz and thousandths: i = 247 gives v = 12350, printed as
// "12.350".
std::string altOffsetItem(int i) {
    const int v = i * Offset_Step_kHz;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%03d", v / 1000, v % 1000);
    return buf;
}

std::string altToneItem(const ProgramState& s, int i) {
    // An index outside the list gives empty text, so the loop in altToneIndex never reads past
    // Tone_Name.
    if (i < 0 || i >= Tone_Item_Count)
        return {};
    return std::string(trimBlanks(s.Tone_Name[static_cast<std::size_t>(i)]));
}

// The scan compares against the trimmed names, so text must match a name without its blanks; the
// first equal item wins, and -1 means the list holds no such tone.
int altToneIndex(const ProgramState& s, const std::string& text) {
    for (int i = 0; i < Tone_Item_Count; ++i)
        if (altToneItem(s, i) == text)
            return i;
    return -1;
}

} // namespace zepha::alt
