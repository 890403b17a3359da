#include "app/startup.h"
#include "editors/options/option_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha {
namespace {

class OptionLists : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    std::vector<std::string> items(OptionList l, bool chinese) {
        s.Lang_Chn = chinese ? -1 : 0;
        return Option_List_Items(s, l);
    }
    std::vector<std::string> items(VfoList l, bool chinese) {
        s.Lang_Chn = chinese ? -1 : 0;
        return Vfo_List_Items(s, l);
    }

    ProgramState s;
};

// A list's first and last items in both languages; the count is what the radio's bytes range
// over, so a wrong count shifts every clamp.
TEST_F(OptionLists, OptionListsInBothLanguages) {
    const struct {
        OptionList l;
        int count;
        const char* firstZh;
        const char* firstEn;
        const char* last;
    } cases[] = {
        {OptionList::Combo_tot, 40, "15", "15", "600"},
        {OptionList::Combo_sql, 10, "0", "0", "9"},
        {OptionList::Combo_vox, 11, "关", "OFF", "10"},
        {OptionList::Combo_abr, 6, "关", "OFF", "5"},
        {OptionList::Combo_ptt_lt, 31, "0", "0", "30"},
        {OptionList::Combo_save, 7, "关", "OFF", "1:6"},
        {OptionList::Combo_Tdr_ab, 3, "关", "OFF", nullptr},
        {OptionList::Combo_voice, 3, "关闭", "OFF", nullptr},
        {OptionList::Combo_dtmfst, 4, "关闭", "OFF All ", nullptr},
        {OptionList::Combo_sc_rev, 3, "时间", "TO", nullptr},
        {OptionList::Combo_ptt_id, 4, "关", "OFF", nullptr},
        {OptionList::Combo_MDF_A, 3, "信道号", "Channel", nullptr},
        {OptionList::Combo_MDF_B, 3, "信道号", "Channel", nullptr},
        {OptionList::Combo_AL_Mode, 3, "现场", "SITE", nullptr},
    };
    for (const auto& c : cases) {
        const auto zh = items(c.l, true);
        const auto en = items(c.l, false);
        SCOPED_TRACE(c.firstEn);
        EXPECT_EQ(Option_List_Count(c.l), c.count);
        ASSERT_EQ(static_cast<int>(zh.size()), c.count);
        ASSERT_EQ(static_cast<int>(en.size()), c.count);
        EXPECT_EQ(zh.front(), c.firstZh);
        EXPECT_EQ(en.front(), c.firstEn);
        if (c.last) {
            EXPECT_EQ(zh.back(), c.last);
            EXPECT_EQ(en.back(), c.last);
        }
    }
}

TEST_F(OptionLists, WordListsInOrder) {
    EXPECT_EQ(items(OptionList::Combo_dtmfst, false),
              (std::vector<std::string>{"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
                                        "KB DTMFST + Send ANI DTMFST"}));
    EXPECT_EQ(
        items(OptionList::Combo_dtmfst, true),
        (std::vector<std::string>{"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"}));
    EXPECT_EQ(items(OptionList::Combo_ptt_id, true),
              (std::vector<std::string>{"关", "按下发码", "松开发码", "两者均发"}));
    EXPECT_EQ(items(OptionList::Combo_MDF_A, false),
              (std::vector<std::string>{"Channel", "Channel+Name", "Channel+Frequency"}));
    EXPECT_EQ(items(OptionList::Combo_Tdr_ab, true),
              (std::vector<std::string>{"关", "A 段", "B 段"}));
    EXPECT_EQ(items(OptionList::Combo_vox, true)[1], "1");
    EXPECT_EQ(items(OptionList::Combo_tot, false)[3], "60");

    EXPECT_EQ(
        items(VfoList::Step, true),
        (std::vector<std::string>{"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"}));
    EXPECT_EQ(items(VfoList::Sft_D, false), (std::vector<std::string>{"OFF", "+", "-"}));
    EXPECT_EQ(items(VfoList::Sft_D, true), (std::vector<std::string>{"关", "加频", "减频"}));
    EXPECT_EQ(items(VfoList::Spmute, false),
              (std::vector<std::string>{"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"}));
    EXPECT_EQ(items(VfoList::Optsig, true), (std::vector<std::string>{"关", "DTMF"}));
    EXPECT_EQ(items(VfoList::Txp, true), (std::vector<std::string>{"高功率", "低功率"}));
    EXPECT_EQ(items(VfoList::Wn, false), (std::vector<std::string>{"WIDE", "NARROR"}));
    EXPECT_EQ(items(VfoList::Band, true), (std::vector<std::string>{"VHF", "UHF"}));
    const auto sig = items(VfoList::S_Info, false);
    ASSERT_EQ(sig.size(), 15u);
    EXPECT_EQ(sig.front(), "1");
    EXPECT_EQ(sig.back(), "15");
}

TEST_F(OptionLists, VfoListCountsMatchTheirItems) {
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
    const auto list = items(VfoList::Offset, false);
    ASSERT_EQ(list.size(), 2000u);
    for (const auto& c : cases) {
        EXPECT_EQ(Offset_Item_Text(c.i), c.text);
        EXPECT_EQ(list[static_cast<std::size_t>(c.i)], c.text);
    }
}

TEST_F(OptionLists, ToneItems) {
    const auto en = items(VfoList::Rx_Tone, false);
    const auto zh = items(VfoList::Tx_Tone, true);
    ASSERT_EQ(en.size(), 2211u);
    EXPECT_EQ(en[0], "OFF");
    EXPECT_EQ(zh[0], "关");
    EXPECT_EQ(en[1], "60.0");
    EXPECT_EQ(en[286], "88.5");
    EXPECT_EQ(en[2000], "259.9");
    EXPECT_EQ(en[2001], "D023N");
    EXPECT_EQ(en[2105], "D754N");
    EXPECT_EQ(en[2106], "D023I");
    EXPECT_EQ(en[2210], "D754I");
    for (std::size_t i = 1; i < en.size(); ++i) {
        ASSERT_EQ(en[i], zh[i]) << i;
        ASSERT_TRUE(en[i].front() != ' ' && en[i].back() != ' ') << i;
    }
}

} // namespace
} // namespace zepha
