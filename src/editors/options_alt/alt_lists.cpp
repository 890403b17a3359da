#include "editors/options_alt/alt_lists.h"

#include "shell/text.h"

#include <cstdio>
#include <span>

namespace zepha::alt {

namespace {

using Words = std::span<const char* const>;

// A list is its words (English and Chinese; the same when only one is given) followed by a run
// of numbers, and the item a fresh window selects.
struct Numbers {
    int first = 0;
    int step = 1;
    int count = 0;
};

struct ListDef {
    Words en;
    Words zh;
    Numbers numbers;
    int defaultItem = 0;
};

constexpr const char* Off[] = {"OFF"};
constexpr const char* Tdr_Ab[] = {"A Band", "B Band"};
constexpr const char* Voice_En[] = {"OFF", "English", "Chinese"};
constexpr const char* Voice_Zh[] = {"关", "英语", "中文"};
constexpr const char* Mdf_En[] = {"Channel", "Channel+Name", "Channel+Frequency"};
constexpr const char* Mdf_Zh[] = {"信道号", "信道名称+信道号", "频率+信道号"};
constexpr const char* Dtmfst_En[] = {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
                                     "KB DTMFST + Send ANI DTMFST"};
constexpr const char* Dtmfst_Zh[] = {"全部关闭", "发射时按键侧音", "发射身份码侧音",
                                     "发射时按键侧音+发射身份码侧音"};
constexpr const char* Sc_Rev_En[] = {"TO", "CO", "SE"};
constexpr const char* Sc_Rev_Zh[] = {"时间", "载波", "搜索"};
constexpr const char* Ptt_Id_En[] = {"OFF", "BOT", "EOT", "BOTH"};
constexpr const char* Ptt_Id_Zh[] = {"关", "按下发射", "松开发射", "两者均发"};
constexpr const char* Save_En[] = {"OFF", "1:1", "1:2", "1:3", "1:4"};
constexpr const char* Save_Zh[] = {"关", "1:1", "1:2", "1:3", "1:4"};
constexpr const char* Pf1_En[] = {"OFF", "Scan", "FM Radio"};
constexpr const char* Pf1_Zh[] = {"关", "扫描", "收音"};
constexpr const char* Pf2_En[] = {"OFF", "Alarm"};
constexpr const char* Pf2_Zh[] = {"关", "报警"};
constexpr const char* Led_En[] = {"OFF", "Blue", "Orange", "Purple"};
constexpr const char* Led_Zh[] = {"关", "蓝色", "橙色", "紫色"};

constexpr const char* Txp[] = {"HIGH", "LOW"};
constexpr const char* Wn[] = {"WIDE", "NARROR"};
constexpr const char* Sft_D[] = {"OFF", "+", "-"};
constexpr const char* Step[] = {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
constexpr const char* Optsig[] = {"OFF", "DTMF"};
constexpr const char* Spmute[] = {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"};

// The tone and offset lists are built apart; their defs give only the default.
ListDef def(AltList l) {
    switch (l) {
    case AltList::Tot:
        return {{}, {}, {15, 15, 40}, 3}; // seconds
    case AltList::Sql_Le:
        return {{}, {}, {0, 1, 10}, 5};
    case AltList::Voice:
        return {Voice_En, Voice_Zh, {}, 1};
    case AltList::MDF_A:
        return {Mdf_En, Mdf_Zh, {}, 2};
    case AltList::MDF_B:
        return {Mdf_En, Mdf_Zh, {}, 1};
    case AltList::Dtmfst:
        return {Dtmfst_En, Dtmfst_Zh, {}, 1};
    case AltList::Vox:
        return {Off, Off, {1, 1, 10}, 0};
    case AltList::Abr:
        return {Off, Off, {1, 1, 5}, 3};
    case AltList::Ring:
        return {Off, Off, {1, 1, 10}, 5};
    case AltList::Sc_Rev:
        return {Sc_Rev_En, Sc_Rev_Zh, {}, 0};
    case AltList::Ptt_Id:
        return {Ptt_Id_En, Ptt_Id_Zh, {}, 0};
    case AltList::Ptt_Lt:
        return {{}, {}, {0, 1, 31}, 10};
    case AltList::Save:
        return {Save_En, Save_Zh, {}, 3};
    case AltList::Tdr_Ab:
        return {Tdr_Ab, Tdr_Ab, {}, 0};
    case AltList::Pf1:
        return {Pf1_En, Pf1_Zh, {}, 2};
    case AltList::Pf2:
        return {Pf2_En, Pf2_Zh, {}, 1};
    case AltList::Wt_Led:
        return {Led_En, Led_Zh, {}, 3};
    case AltList::Rx_Led:
        return {Led_En, Led_Zh, {}, 1};
    case AltList::Tx_Led:
        return {Led_En, Led_Zh, {}, 2};
    case AltList::Txp:
        return {Txp, Txp, {}, 0};
    case AltList::Wn:
        return {Wn, Wn, {}, 0};
    case AltList::Sft_D:
        return {Sft_D, Sft_D, {}, 0};
    case AltList::Scr:
        return {Off, Off, {1, 1, 8}, 0};
    case AltList::Step:
        return {Step, Step, {}, 3};
    case AltList::Optsig:
        return {Optsig, Optsig, {}, 0};
    case AltList::Spmute:
        return {Spmute, Spmute, {}, 0};
    case AltList::S_Info:
        return {{}, {}, {1, 1, 15}, 0};
    case AltList::Offset:
        return {{}, {}, {}, 12}; // 00.600
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        break;
    }
    return {};
}

} // namespace

int altListCount(AltList l) {
    switch (l) {
    case AltList::Rx_Tone:
    case AltList::Tx_Tone:
        return Tone_Item_Count;
    case AltList::Offset:
        return Offset_Item_Count;
    default: {
        const ListDef d = def(l);
        return static_cast<int>(d.en.size()) + d.numbers.count;
    }
    }
}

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
    const ListDef d = def(l);
    for (const char* w : s.chinese() ? d.zh : d.en)
        out.emplace_back(w);
    for (int k = 0; k < d.numbers.count; ++k)
        out.push_back(std::to_string(d.numbers.first + k * d.numbers.step));
    return out;
}

int altListDefault(AltList l) {
    return def(l).defaultItem;
}

std::string altOffsetItem(int i) {
    const int v = i * Offset_Step_kHz;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%03d", v / 1000, v % 1000);
    return buf;
}

std::string altToneItem(const ProgramState& s, int i) {
    if (i < 0 || i >= Tone_Item_Count)
        return {};
    return std::string(trimBlanks(s.Tone_Name[static_cast<std::size_t>(i)]));
}

int altToneIndex(const ProgramState& s, const std::string& text) {
    for (int i = 0; i < Tone_Item_Count; ++i)
        if (altToneItem(s, i) == text)
            return i;
    return -1;
}

} // namespace zepha::alt
