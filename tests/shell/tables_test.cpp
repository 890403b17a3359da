#include "app/startup.h"
#include "shell/five_tone.h"
#include "shell/language_text.h"
#include "shell/tone_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace zepha {
namespace {

std::string trim(const std::string& t) {
    auto b = t.find_first_not_of(' ');
    return b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
}

class Tables : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }
    ProgramState s;
};

TEST_F(Tables, ToneListItems) {
    const std::pair<int, const char*> cases[] = {
        {0, "OFF"},      {1, "60.0"},     {2, "60.1"},     {401, "100.0"},
        {2000, "259.9"}, {2001, "D023N"}, {2105, "D754N"}, {2106, "D023I"},
        {2210, "D754I"}, {1942, "254.1"}, {2211, ""},      {2300, ""},
    };
    for (const auto& [item, text] : cases)
        EXPECT_EQ(s.Tone_List[static_cast<std::size_t>(item)], text) << item;
}

TEST_F(Tables, ToneNamePaddingByItem) {
    const std::pair<int, const char*> cases[] = {
        {0, "   OFF      "}, {1, "   67.0    "}, {9, "   88.5    "}, {10, "  91.5    "},
        {12, "  97.4    "},  {13, "  100.0   "}, {50, "  254.1   "}, {51, "  D023N   "},
        {99, "  D266N   "},  {100, " D271N   "}, {155, " D754N   "}, {156, " D023I   "},
        {260, " D754I   "},  {261, ""},
    };
    for (const auto& [item, text] : cases)
        EXPECT_EQ(s.Tone_Name[static_cast<std::size_t>(item)], text) << item;
}

TEST_F(Tables, ToneIndexRelations) {
    // DCS: Tone_List item 2000 + n names the same code as Tone_Name item 50 + n.
    for (int n = 1; n <= 210; ++n)
        EXPECT_EQ(s.Tone_List[static_cast<std::size_t>(2000 + n)],
                  trim(s.Tone_Name[static_cast<std::size_t>(50 + n)]))
            << n;
    // CTCSS: value v in tenths of a hertz is Tone_List item v - 599; every standard tone is in it.
    for (int i = 1; i <= 50; ++i) {
        const int v = Ctcss_Tones[i - 1];
        EXPECT_EQ(s.Tone_List[static_cast<std::size_t>(v - 599)],
                  trim(s.Tone_Name[static_cast<std::size_t>(i)]));
    }
    // 645 sits between 632 and 654.
    EXPECT_EQ(s.Tone_List[2000 + 93], "D632N");
    EXPECT_EQ(s.Tone_List[2000 + 94], "D645N");
    EXPECT_EQ(s.Tone_List[2000 + 95], "D654N");
}

TEST(ToneCodes, DecodeRule) {
    using K = ToneCode::Kind;
    const struct {
        int lo, hi;
        ToneCode code;
    } cases[] = {
        {0x00, 0x00, {K::Off}},
        {0xFF, 0xFF, {K::Off}},
        {0xFF, 0x00, {K::Off}},
        {0x00, 0xFF, {K::Off}},
        {0x9E, 0xFF, {K::Off}},
        {0x9E, 0x02, {K::Ctcss, 670}},
        {0x57, 0x02, {K::Ctcss, 599}}, // below the list, still a number of tenths
        {0x00, 0x80, {K::Ctcss, 32768}},
        {0x01, 0x00, {K::Dcs, 1}},
        {0xD2, 0x00, {K::Dcs, 210}},
        {0xFE, 0x00, {K::Dcs, 254}},
        // A low byte of 0xFF is a tone only where the pair makes a CTCSS item of the list.
        {0xFF, 0x02, {K::Ctcss, 767}},
        {0xFF, 0x09, {K::Ctcss, 2559}},
        {0xFF, 0x01, {K::Off}}, // 51.1 Hz
        {0xFF, 0x0A, {K::Off}}, // 281.5 Hz
        {0xFF, 0x0B, {K::Off}},
        {0xFF, 0x7F, {K::Off}},
        {0xFF, 0x80, {K::Off}},
        {0xFF, 0xFE, {K::Off}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeToneCode(c.lo, c.hi), c.code) << c.lo << "," << c.hi;
}

TEST_F(Tables, EveryCtcssItemOfTheListDecodesAsItself) {
    for (int k = 1; k <= 2000; ++k) {
        const int v = 599 + k;
        const ToneCode t = decodeToneCode(v % 256, v / 256);
        ASSERT_EQ(t, (ToneCode{ToneCode::Kind::Ctcss, v})) << k;
        ASSERT_EQ(ctcssText(t.value), s.Tone_List[static_cast<std::size_t>(k)]);
    }
}

TEST_F(Tables, FiveToneTexts) {
    Init_5Tone_Table(s);
    EXPECT_EQ(s.Tone5_Freq(0, 0), "   1981.0  ");
    EXPECT_EQ(s.Tone5_Freq(0, 11), "   930.0   ");
    EXPECT_EQ(s.Tone5_Freq(5, 11), "   0.0     ");
    EXPECT_EQ(s.Tone5_Freq(11, 0), "   979.8   ");
    EXPECT_EQ(s.Tone5_Freq(15, 0), "");
}

TEST_F(Tables, FiveToneBytes) {
    Init_5Tone_Table(s);
    const struct {
        int st, digit;
        int hzL, hzH, perL, perH;
    } cases[] = {
        {0, 0, 0xBD, 0x07, 0x8B, 0x04},                         // 1981 Hz: period 1163
        {11, 0, 0xD3, 0x03, 2351 % 256, 2351 / 256},            // 979.8 Hz: whole part 979
        {5, 11, 0, 0, 0, 0},                                    // ZVEI3 has no digit B
        {14, 14, 487 % 256, 487 / 256, 4726 % 256, 4726 / 256}, // 487.5 Hz
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.Tone5_Hz_L(c.st, c.digit), c.hzL) << c.st << "/" << c.digit;
        EXPECT_EQ(s.Tone5_Hz_H(c.st, c.digit), c.hzH);
        EXPECT_EQ(s.Tone5_Period_L(c.st, c.digit), c.perL);
        EXPECT_EQ(s.Tone5_Period_H(c.st, c.digit), c.perH);
    }
    for (int d = 0; d < 16; ++d)
        EXPECT_EQ(s.Tone5_Hz_L(15, d), 0);
}

TEST(FiveToneLookups, StandardByName) {
    const std::pair<const char*, int> cases[] = {
        {"  ZVEI2 ", 4}, {"CCIR1", 0},  {"MODAT", 14}, {"zvei2", 255},
        {"", 255},       {"ZVEI", 255}, {"PDZVEI", 8},
    };
    for (const auto& [name, expected] : cases) {
        std::string text = name;
        EXPECT_EQ(Get_5Tone_Std(text), expected) << name;
        EXPECT_EQ(text, trim(name));
    }
    for (int i = 0; i < 15; ++i) {
        std::string name = Get_5Tone_Std_Name(i);
        EXPECT_EQ(Get_5Tone_Std(name), i);
    }
    EXPECT_EQ(Get_5Tone_Std_Name(9), "EEA");
    EXPECT_EQ(Get_5Tone_Std_Name(15), "");
    EXPECT_EQ(Get_5Tone_Std_Name(-1), "");
}

TEST(FiveToneLookups, ToneRowsFromFourFrames) {
    ProgramState s;
    RxTable rx;
    for (int r = 0; r < RxTable::rows; ++r)
        for (int c = 0; c < RxTable::cols; ++c)
            rx(r, c) = static_cast<Int16>((r * 71 + c) % 256);
    int block = 2;
    Get_Tone_Rows(s, rx, block);
    EXPECT_EQ(block, 5);
    EXPECT_EQ(s.Tone_Rows(0, 0), rx(2, 5));
    EXPECT_EQ(s.Tone_Rows(3, 15), rx(2, 68));
    EXPECT_EQ(s.Tone_Rows(4, 0), rx(3, 5));
    EXPECT_EQ(s.Tone_Rows(15, 15), rx(5, 68));
}

TEST(LanguageText, FollowsLangChn) {
    ProgramState s;
    s.Soft_Ver = "Ver13.04.11";
    Set_Language_Text(s);
    EXPECT_EQ(s.Call_Type_Name[4], "4.Inspection ");
    EXPECT_EQ(s.Resp_Name[3], "3.Alert+Transpond");
    EXPECT_EQ(s.About_SysInfo_Caption, "System Information(&S)...");
    EXPECT_EQ(s.About_Version, "Version Ver13.04.11");
    EXPECT_NE(s.About_Title.find("HMRX42"), std::string::npos);
    EXPECT_EQ(Get_Call_Type_Name(s, 8), "8.Revive");
    EXPECT_EQ(Get_Call_Type_Name(s, 9), "");
    EXPECT_EQ(Get_Call_Type_Name(s, -1), "");

    s.Lang_Chn = -1;
    Set_Language_Text(s);
    EXPECT_EQ(s.Call_Type_Name[0], "0.通话");
    EXPECT_EQ(s.Resp_Name[3], "3.提醒并回");
    EXPECT_EQ(s.About_Ok_Caption, "确定");
    EXPECT_EQ(s.About_SysInfo_Caption, "系统信息(&S)...");
    EXPECT_EQ(s.About_Desc.substr(0, 4), "    ");
    EXPECT_EQ(Get_Call_Type_Name(s, 6), "6.遥晕");
}

} // namespace
} // namespace zepha
