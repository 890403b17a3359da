/*
 * Checks the pick-list items that the option and VFO lists offer in Chinese and English against
 * fixed expectations. The fixture starts each test from the state initStartupState leaves. Its two
 * items helpers set the language flag and then fetch either an option list or a VFO list, so each
 * fetch picks its own language. The tests compare whole lists, list counts, the computed offset
 * texts, and the tone items against the state's own Tone_List.
 */
#include "app/startup.h"
#include "editors/options/option_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zepha {
namespace {

class OptionLists : public ::testing::Test {
protected:
    // Every test gets a freshly initialised state, so a language flag set by one test never
    // carries into the next.
    void SetUp() override { initStartupState(s); }

    std::vector<std::string> items(OptionList l, bool chinese) {
        // Lang_Chn is -1 for Chinese and 0 for English; because every fetch sets it first, the
        // language calls can come in any order.
        s.Lang_Chn = chinese ? -1 : 0;
        return Option_List_Items(s, l);
    }
    std::vector<std::string> items(VfoList l, bool chinese) {
        s.Lang_Chn = chinese ? -1 : 0;
        return Vfo_List_Items(s, l);
    }

    ProgramState s;
};

using Items = std::vector<std::string>;

// "first" to "last" in steps of step, as decimal numbers; after the items in front.
Items numbers(int first, int last, int step = 1, Items front = {}) {
    // For example, numbers(15, 600, 15) gives 15, 30, … 600, forty items, and numbers(1, 10, 1,
    // {"OFF"}) gives OFF then 1 to 10, eleven items; if first is above last, only the front items
    // come back.
    for (int n = first; n <= last; n += step)
        front.push_back(std::to_string(n));
    return front;
}

// Every item of every list in both languages: item n is what the radio means by value n.
TEST_F(OptionLists, EveryListHoldsItsItemsInBothLanguages) {
    const struct {
        const char* name;
        Items zh, en;
    } options[] = {
        {"tot", numbers(15, 600, 15), numbers(15, 600, 15)},
        {"sql", numbers(0, 9), numbers(0, 9)},
        {"vox", numbers(1, 10, 1, {"关"}), numbers(1, 10, 1, {"OFF"})},
        {"abr", numbers(1, 5, 1, {"关"}), numbers(1, 5, 1, {"OFF"})},
        {"voice", {"关闭", "英语", "中文"}, {"OFF", "English", "Chinese"}},
        {"dtmfst",
         {"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"},
         {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
          "KB DTMFST + Send ANI DTMFST"}},
        {"sc_rev", {"时间", "载波", "搜索"}, {"TO", "CO", "SE"}},
        {"ptt_id", {"关", "按下发码", "松开发码", "两者均发"}, {"OFF", "BOT", "EOT", "BOTH"}},
        {"ptt_lt", numbers(0, 30), numbers(0, 30)},
        {"MDF_A",
         {"信道号", "信道名称+信道号", "频率+信道号"},
         {"Channel", "Channel+Name", "Channel+Frequency"}},
        {"MDF_B",
         {"信道号", "信道名称+信道号", "频率+信道号"},
         {"Channel", "Channel+Name", "Channel+Frequency"}},
        {"save",
         {"关", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6"},
         {"OFF", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6"}},
        {"Tdr_ab", {"关", "A 段", "B 段"}, {"OFF", "A Band", "B Band"}},
        {"AL_Mode", {"现场", "发射报警音", "发射报警码"}, {"SITE", "TONE", "CODE"}},
    };
    const OptionList optionLists[] = {
        OptionList::Combo_tot,    OptionList::Combo_sql,     OptionList::Combo_vox,
        OptionList::Combo_abr,    OptionList::Combo_voice,   OptionList::Combo_dtmfst,
        OptionList::Combo_sc_rev, OptionList::Combo_ptt_id,  OptionList::Combo_ptt_lt,
        OptionList::Combo_MDF_A,  OptionList::Combo_MDF_B,   OptionList::Combo_save,
        OptionList::Combo_Tdr_ab, OptionList::Combo_AL_Mode,
    };
    // The two tables are paired by index, so an entry added to one and not the other stops the
    // build instead of comparing the wrong lists.
    static_assert(std::size(options) == std::size(optionLists));
    for (std::size_t i = 0; i < std::size(options); ++i) {
        SCOPED_TRACE(options[i].name);
        EXPECT_EQ(items(optionLists[i], true), options[i].zh);
        EXPECT_EQ(items(optionLists[i], false), options[i].en);
        // The count is what the radio's byte ranges over: a wrong count shifts every clamp.
        EXPECT_EQ(Option_List_Count(optionLists[i]), static_cast<int>(options[i].en.size()));
    }

    // The step texts have no translation, so one list serves both languages.
    const Items steps{"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
    const struct {
        VfoList l;
        Items zh, en;
    } vfo[] = {
        {VfoList::Band, {"VHF", "UHF"}, {"VHF", "UHF"}},
        {VfoList::Step, steps, steps},
        {VfoList::Sft_D, {"关", "加频", "减频"}, {"OFF", "+", "-"}},
        {VfoList::S_Info, numbers(1, 15), numbers(1, 15)},
        {VfoList::Spmute,
         {"哑音", "哑音与可选信令", "哑音或可选信令"},
         {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}},
        {VfoList::Optsig, {"关", "DTMF"}, {"OFF", "DTMF"}},
        {VfoList::Txp, {"高功率", "低功率"}, {"HIGH", "LOW"}},
        {VfoList::Wn, {"宽带", "窄带"}, {"WIDE", "NARROR"}},
    };
    for (const auto& c : vfo) {
        // The trace names each case by its first English item, such as "VHF" for the band list.
        SCOPED_TRACE(c.en.front());
        EXPECT_EQ(items(c.l, true), c.zh);
        EXPECT_EQ(items(c.l, false), c.en);
    }
}

TEST_F(OptionLists, VfoListCountsMatchTheirItems) {
    // Unlike the table above, this also covers the tone and offset lists, whose items are
    // generated rather than spelled out, and checks both languages against one count.
    for (auto l : {VfoList::Band, VfoList::Rx_Tone, VfoList::Tx_Tone, VfoList::Offset,
                   VfoList::Step, VfoList::Sft_D, VfoList::S_Info, VfoList::Spmute, VfoList::Optsig,
                   VfoList::Txp, VfoList::Wn})
        for (bool zh : {false, true})
            EXPECT_EQ(static_cast<int>(items(l, zh).size()), Vfo_List_Count(l))
                << static_cast<int>(l);
}

TEST_F(OptionLists, OffsetItems) {
    const struct {
        int i;
        const char* text;
    } cases[] = {{0, "00.000MHZ"},   {1, "00.050MHZ"},   {12, "00.600MHZ"},  {20, "01.000MHZ"},
                 {200, "10.000MHZ"}, {247, "12.350MHZ"}, {1999, "99.950MHZ"}};
    for (const auto& c : cases)
        EXPECT_EQ(Offset_Item_Text(c.i), c.text);
    // Item i is i x 50 kHz: two digits of MHz, a point, three of kHz, "MHZ"; alike in both
    // languages.
    for (bool zh : {false, true}) {
        const auto list = items(VfoList::Offset, zh);
        ASSERT_EQ(list.size(), 2000u);
        for (int i = 0; i < 2000; ++i) {
            char text[32];
            // Item i stands for i x 50 kHz, split into MHz and kHz: i = 247 gives 12350 kHz,
            // printed as 12 and 350, so "12.350MHZ"; i = 1999 gives "99.950MHZ".
            std::snprintf(text, sizeof text, "%02d.%03dMHZ", i * 50 / 1000, i * 50 % 1000);
            ASSERT_EQ(list[static_cast<std::size_t>(i)], text) << i;
        }
    }
}

TEST_F(OptionLists, ToneItems) {
    const auto en = items(VfoList::Rx_Tone, false);
    const auto zh = items(VfoList::Tx_Tone, true);
    // 2211 items are the word for off plus the 2210 tone entries that follow it.
    ASSERT_EQ(en.size(), 2211u);
    ASSERT_EQ(zh.size(), 2211u);
    EXPECT_EQ(en[0], "OFF");
    EXPECT_EQ(zh[0], "关");
    EXPECT_EQ(en[1], "60.0");
    EXPECT_EQ(en[286], "88.5");
    EXPECT_EQ(en[2000], "259.9");
    EXPECT_EQ(en[2001], "D023N");
    EXPECT_EQ(en[2105], "D754N");
    EXPECT_EQ(en[2106], "D023I");
    EXPECT_EQ(en[2210], "D754I");
    // After the word for off, the pick list's items 1 to 2210 as they stand, in both languages.
    for (std::size_t i = 1; i < en.size(); ++i) {
        // Only item 0 differs between the languages; every later item must match the startup
        // state's Tone_List entry at the same index, so both lists share one numbering with it.
        ASSERT_EQ(en[i], s.Tone_List[i]) << i;
        ASSERT_EQ(zh[i], s.Tone_List[i]) << i;
    }
}

} // namespace
} // namespace zepha
