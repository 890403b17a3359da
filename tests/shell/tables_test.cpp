/*
 * Checks the tone tables and texts built at start-up against reference data written out in this
 * file. It covers the padded short table Tone_Name, the Tone_List pick list, and decodeToneCode
 * for two-byte tone codes. It also covers the 15 five-tone standards from Init_5Tone_Table with
 * their name lookups, Get_Tone_Rows unpacking received frames, and Set_Language_Text switching
 * texts on Lang_Chn. CTCSS values are whole tenths of a hertz throughout, so 670 is 67.0 Hz.
 */
#include "app/startup.h"
#include "shell/five_tone.h"
#include "shell/language_text.h"
#include "shell/tone_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zepha {
namespace {

// Strips leading and trailing spaces only. An empty or all-blank string gives an empty string.
std::string trim(const std::string& t) {
    auto b = t.find_first_not_of(' ');
    return b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(' ') - b + 1);
}

class Tables : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }
    ProgramState s;
};

// The radio's 50 CTCSS tones and 105 DCS codes, in order, as the radio's manual lists them.
const char* const Standard_Tones[50] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};
// The 105 DCS codes as octal text. Both the short table and the pick list use each code twice,
// normal (N) and inverted (I).
const char* const Dcs_Octal[105] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
    "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// Every item of the short table, with the blanks each one is stored with.
TEST_F(Tables, ToneNameHoldsEveryToneInOrder) {
    // OFF, the 50 tones, and then 105 normal and 105 inverted DCS codes make 261 items.
    std::vector<std::string> names{"OFF"};
    names.insert(names.end(), std::begin(Standard_Tones), std::end(Standard_Tones));
    for (const char* polarity : {"N", "I"})
        for (const char* code : Dcs_Octal)
            names.push_back(std::string("D") + code + polarity);
    ASSERT_EQ(names.size(), 261u);
    // Leading and trailing blanks by item: {last item of the range, leading, trailing}.
    const struct {
        // Each item uses the first range whose last is not below it. For example, item 10 falls in
        // {12, 2, 4} and is stored as two blanks, 91.5, then four blanks.
        int last, lead, trail;
    } padding[] = {{0, 3, 6}, {9, 3, 4}, {12, 2, 4}, {99, 2, 3}, {260, 1, 3}};
    std::size_t range = 0;
    for (int i = 0; i <= 260; ++i) {
        // i grows by one and every range holds at least one item, so advancing one range at a time
        // is enough.
        if (i > padding[range].last)
            ++range;
        const std::string expected =
            std::string(static_cast<std::size_t>(padding[range].lead), ' ') +
            names[static_cast<std::size_t>(i)] +
            std::string(static_cast<std::size_t>(padding[range].trail), ' ');
        EXPECT_EQ(s.Tone_Name[static_cast<std::size_t>(i)], expected) << "item " << i;
    }
    // The table runs on to item 2300, and every item after the last DCS code is empty.
    for (int i = 261; i <= 2300; ++i)
        ASSERT_EQ(s.Tone_Name[static_cast<std::size_t>(i)], "") << "item " << i;
}

// The pick list: OFF, 60.0 to 259.9 Hz by tenths, then the DCS codes, normal then inverted.
TEST_F(Tables, ToneListHoldsEveryItemInOrder) {
    EXPECT_EQ(s.Tone_List[0], "OFF");
    for (int k = 1; k <= 2000; ++k) {
        // Item k is 59.9 Hz plus k tenths: k = 1 gives 60.0, k = 401 gives 100.0, and k = 2000
        // gives 259.9.
        const int tenths = 599 + k;
        const std::string expected =
            std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        ASSERT_EQ(s.Tone_List[static_cast<std::size_t>(k)], expected) << "item " << k;
    }
    // Normal codes fill items 2001..2105 and inverted codes fill 2106..2210. So item 2094 is the
    // 94th code, 645, normal.
    for (int n = 1; n <= 105; ++n) {
        const std::string code = Dcs_Octal[n - 1];
        EXPECT_EQ(s.Tone_List[static_cast<std::size_t>(2000 + n)], "D" + code + "N") << n;
        EXPECT_EQ(s.Tone_List[static_cast<std::size_t>(2105 + n)], "D" + code + "I") << n;
    }
    // Every item after 2210, up to 2300, is empty.
    for (int i = 2211; i <= 2300; ++i)
        ASSERT_EQ(s.Tone_List[static_cast<std::size_t>(i)], "") << "item " << i;
    // Spot values as written out by hand.
    EXPECT_EQ(s.Tone_List[401], "100.0");
    EXPECT_EQ(s.Tone_List[1942], "254.1");
    EXPECT_EQ(s.Tone_List[2094], "D645N");
}

TEST(ToneCodes, DecodeRule) {
    using K = ToneCode::Kind;
    // lo and hi are the two stored bytes. In these cases, a high byte of 0xFF or an all-zero pair
    // means off, and a high byte of 0 with a low byte of 1..254 is a DCS number. Any other pair
    // reads as hi * 256 + lo tenths of a hertz, so 0x9E, 0x02 is 670.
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
    // A low byte of 0xFF keeps the pair only if it lands in the list's 600..2599 tenths. So 0xFF,
    // 0x02 is 767 and stays a tone, while 0xFF, 0x01 is 511 and is off.
    for (const auto& c : cases)
        EXPECT_EQ(decodeToneCode(c.lo, c.hi), c.code) << c.lo << "," << c.hi;
}

TEST_F(Tables, EveryCtcssItemOfTheListDecodesAsItself) {
    for (int k = 1; k <= 2000; ++k) {
        const int v = 599 + k;
        // The low byte comes first: k = 1 gives v = 600, sent as 0x58 and 0x02.
        const ToneCode t = decodeToneCode(v % 256, v / 256);
        ASSERT_EQ(t, (ToneCode{ToneCode::Kind::Ctcss, v})) << k;
        // ctcssText formats a tenths value the same way as the pick list.
        ASSERT_EQ(ctcssText(t.value), s.Tone_List[static_cast<std::size_t>(k)]);
    }
}

// The 15 standards: name, then the tone of each digit 0..9, A..F in hertz.
const struct {
    const char* name;
    // Tones of digits 0..9, then A..F. A value of 0.0 marks a digit the standard does not have,
    // and that digit's bytes are zero.
    const char* hz[16];
} Five_Tone_Standards[15] = {
    {"CCIR1",
     {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0",
      "1860.0", "2400.0", "930.0", "2247.0", "991.0", "2110.0", "1055.0"}},
    {"CCIR2",
     {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0",
      "1860.0", "2400.0", "930.0", "2247.0", "991.0", "2110.0", "1055.0"}},
    {"PCCIR",
     {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0",
      "1860.0", "1050.0", "930.0", "2400.0", "991.0", "2110.0", "0.0"}},
    {"ZVEI1",
     {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0",
      "2200.0", "2800.0", "810.0", "970.0", "885.0", "2600.0", "680.0"}},
    {"ZVEI2",
     {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0",
      "2200.0", "885.0", "810.0", "740.0", "680.0", "970.0", "2600.0"}},
    {"ZVEI3",
     {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0",
      "2000.0", "885.0", "0.0", "0.0", "0.0", "2400.0", "0.0"}},
    {"PZVEI",
     {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0", "2000.0",
      "2200.0", "970.0", "810.0", "2800.0", "885.0", "2600.0", "680.0"}},
    {"DZVEI",
     {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0",
      "2000.0", "825.0", "740.0", "2600.0", "885.0", "2400.0", "680.0"}},
    {"PDZVEI",
     {"2200.0", "970.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0", "1670.0", "1830.0",
      "2000.0", "825.0", "886.0", "2600.0", "856.0", "2400.0", "0.0"}},
    {"EEA",
     {"1981.0", "1124.0", "1197.0", "1275.0", "1358.0", "1446.0", "1540.0", "1640.0", "1747.0",
      "1860.0", "1055.0", "930.0", "2400.0", "991.0", "2110.0", "2247.0"}},
    {"EIA",
     {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0",
      "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}},
    {"EURO",
     {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8",
      "0.0", "0.0", "0.0", "0.0", "1062.9", "0.0"}},
    {"CCITT",
     {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1633.0", "1800.0",
      "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}},
    {"NATEL",
     {"1633.0", "631.0", "697.0", "770.0", "852.0", "941.0", "1040.0", "1209.0", "1336.0", "1477.0",
      "1995.0", "571.0", "2205.0", "2437.0", "1805.0", "2694.0"}},
    {"MODAT",
     {"657.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5",
      "1987.5", "0.0", "0.0", "0.0", "0.0", "487.5", "0.0"}},
};

// Every cell of every standard: its text (three blanks, the frequency, blanks up to 11
// characters), the whole hertz as low and high byte, and the period in ticks of 0.000434028 ms.
TEST_F(Tables, FiveToneTableHoldsEveryStandard) {
    Init_5Tone_Table(s);
    for (int st = 0; st < 15; ++st) {
        const auto& standard = Five_Tone_Standards[st];
        EXPECT_EQ(Get_5Tone_Std_Name(st), standard.name);
        std::string name = standard.name;
        // Get_5Tone_Std trims the string it is given (see StandardByName), so a named copy is
        // passed.
        EXPECT_EQ(Get_5Tone_Std(name), st);
        for (int d = 0; d < 16; ++d) {
            SCOPED_TRACE(std::string(standard.name) + " digit " + std::to_string(d));
            const std::string hz = standard.hz[d];
            std::string text = "   " + hz;
            // Three blanks plus 1981.0 make nine characters, so two blanks pad the text to 11.
            text.resize(11, ' ');
            EXPECT_EQ(s.Tone5_Freq(st, d), text);
            // stoi keeps only the whole hertz, so 979.8 stores 979 and 487.5 stores 487.
            const int whole = std::stoi(hz);
            EXPECT_EQ(s.Tone5_Hz_L(st, d), whole % 256);
            EXPECT_EQ(s.Tone5_Hz_H(st, d), whole / 256);
            const double f = std::stod(hz);
            // Worked example: 1000 / 1981 / 0.000434028 is about 1163.06, floored to 1163, stored
            // as 0x8B then 0x04. A 0.0 cell gives a period of 0 instead of dividing by zero.
            const int period = f == 0 ? 0 : static_cast<int>(std::floor(1000 / f / 0.000434028));
            EXPECT_EQ(s.Tone5_Period_L(st, d), period % 256);
            EXPECT_EQ(s.Tone5_Period_H(st, d), period / 256);
        }
    }
    // Index 15 lies past the 15 standards and has empty text.
    for (int d = 0; d < 16; ++d)
        EXPECT_EQ(s.Tone5_Freq(15, d), "") << d;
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
    // Hand-worked bytes that confirm the formula used in the test above.
    for (const auto& c : cases) {
        EXPECT_EQ(s.Tone5_Hz_L(c.st, c.digit), c.hzL) << c.st << "/" << c.digit;
        EXPECT_EQ(s.Tone5_Hz_H(c.st, c.digit), c.hzH);
        EXPECT_EQ(s.Tone5_Period_L(c.st, c.digit), c.perL);
        EXPECT_EQ(s.Tone5_Period_H(c.st, c.digit), c.perH);
    }
    for (int d = 0; d < 16; ++d)
        EXPECT_EQ(s.Tone5_Hz_L(15, d), 0);
}

// The lookup trims its argument in place and then needs an exact, case-sensitive name. No match
// gives 255, and a prefix such as ZVEI does not count. Out-of-range indices give an empty name.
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
    // block comes in as the first frame row and goes out as the last row read: 2 + 3.
    EXPECT_EQ(block, 5);
    // Frame q (row 2 + q) fills rows 4q to 4q + 3, sixteen data bytes (from column 5) a row.
    for (int q = 0; q < 4; ++q)
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 16; ++i)
                ASSERT_EQ(s.Tone_Rows(4 * q + j, i), rx(2 + q, 5 + 16 * j + i))
                    << "frame " << q << " byte " << 16 * j + i;
    // The last tone byte comes from frame row 5, column 5 + 48 + 15 = 68.
    EXPECT_EQ(s.Tone_Rows(15, 15), rx(5, 68));
}

// s is default-constructed with only Soft_Ver set, so these are the texts for the Lang_Chn it
// starts with. About_Version is "Version " followed by Soft_Ver.
TEST(LanguageText, FollowsLangChn) {
    ProgramState s;
    s.Soft_Ver = "Ver13.04.11";
    Set_Language_Text(s);
    EXPECT_EQ(s.Call_Type_Name[4], "4.Inspection ");
    EXPECT_EQ(s.Resp_Name[3], "3.Alert+Transpond");
    EXPECT_EQ(s.About_SysInfo_Caption, "System Information(&S)...");
    EXPECT_EQ(s.About_Version, "Version Ver13.04.11");
    EXPECT_NE(s.About_Title.find("HMRX42"), std::string::npos);
    // Call types 0..8 have names, while 9 and -1 give an empty string.
    EXPECT_EQ(Get_Call_Type_Name(s, 8), "8.Revive");
    EXPECT_EQ(Get_Call_Type_Name(s, 9), "");
    EXPECT_EQ(Get_Call_Type_Name(s, -1), "");

    // Lang_Chn = -1 switches every text to the other language, including the call-type lookup.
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
