#include "app/startup.h"
#include "editors/two_tone/two_tone_block.h"
#include "shell/language_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace two_tone;

class TwoToneBlock : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    static std::vector<int> row(const Tone2Stage& t, int r) {
        std::vector<int> v;
        for (int c = 0; c < 16; ++c)
            v.push_back(t(r, c));
        return v;
    }
    // A stage whose every byte is b(r, c).
    template <class F> static Tone2Stage stageOf(F b) {
        Tone2Stage t;
        for (int r = 0; r < Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                t(r, c) = static_cast<Int16>(b(r, c));
        return t;
    }

    ProgramState s;
};

TEST_F(TwoToneBlock, StoredToneAndItsPeriod) {
    const struct {
        const char* box;
        int lo, hi, periodLo, periodHi;
    } cases[] = {
        {"1000.0", 0xE8, 0x03, 0x00, 0x09}, // period 2304
        {" 300.0", 0x2C, 0x01, 0x00, 0x1E}, // 7680
        {"3000.0", 0xB8, 0x0B, 0x00, 0x03}, // 768
        {"1000.6", 0xE9, 0x03, 0xFF, 0x08}, // whole hertz half up; period 2303 from 1000.6
    };
    for (const auto& c : cases) {
        ByteTable16 t;
        Store_Dec_Tones(t, 4, {"", c.box, "", ""}, s.Tone2_Ratio);
        EXPECT_EQ(std::vector<int>({t(4, 2), t(4, 3), t(4, 10), t(4, 11)}),
                  std::vector<int>({c.lo, c.hi, c.periodLo, c.periodHi}))
            << c.box;
        EXPECT_EQ(t(4, 0) + t(4, 8) + t(3, 2) + t(5, 2), 0) << "only tone B of code 5";
    }
}

TEST_F(TwoToneBlock, DefaultTonesOfCodeOneAndTheirPeriods) {
    TwoToneData d;
    Default_2tone(s, d);
    auto word = [&](int c) { return d.Dec_Tone_Table(0, c + 1) * 256 + d.Dec_Tone_Table(0, c); };
    EXPECT_EQ(std::vector<int>({word(0), word(2), word(4), word(6)}),
              std::vector<int>({1981, 1124, 1197, 1275}));
    EXPECT_EQ(std::vector<int>({word(8), word(10), word(12), word(14)}),
              std::vector<int>({1163, 2050, 1925, 1807}));
}

TEST_F(TwoToneBlock, BlankBoxLeavesItsToneAndAnUnholdablePeriodIsNotStored) {
    ByteTable16 t;
    for (int c = 0; c < 16; ++c)
        t(2, c) = static_cast<Int16>(10 + c);
    const ByteTable16 before = t;
    // "5.0" comes from a tone of 5 Hz read from the radio: its period needs more than two bytes.
    Store_Dec_Tones(t, 2, {"", "  ", "5.0", ""}, s.Tone2_Ratio);
    EXPECT_EQ(t, before);
}

TEST_F(TwoToneBlock, ShownTones) {
    ByteTable16 t;
    auto put = [&](int i, int v) {
        t(1, 2 * i) = static_cast<Int16>(v & 0xFF);
        t(1, 2 * i + 1) = static_cast<Int16>(v >> 8);
    };
    put(0, 1981);
    put(1, 0);
    put(2, 65535); // shown as it is
    put(3, 299);
    EXPECT_EQ(Show_Dec_Tones(t, 1), (std::array<std::string, 4>{"1981.0", "", "65535.0", "299.0"}));
}

TEST_F(TwoToneBlock, TypedTones) {
    using R = ToneEntry::Result;
    const struct {
        const char* typed;
        R enc;
        const char* encText;
        R dec;
        const char* decText;
    } cases[] = {
        {"1000.4", R::Store, " 1000.0", R::Store, " 1000.0"},
        {"1000.5", R::Store, " 1001.0", R::Store, " 1000.0"}, // half up / half to even
        {"1001.5", R::Store, " 1002.0", R::Store, " 1002.0"},
        {"2999.6", R::Store, " 3000.0", R::Store, " 3000.0"},
        {"  300", R::Store, " 300.0", R::Store, " 300.0"},
        {"3000.1", R::Range_Fault, "", R::Range_Fault, ""},
        {"299.9", R::Range_Fault, "", R::Range_Fault, ""},
        {"abc", R::Range_Fault, "", R::Range_Fault, ""},
        {"", R::Unchanged, "", R::Unchanged, ""},
        {"   ", R::Unchanged, "", R::Unchanged, ""},
    };
    for (const auto& c : cases) {
        const ToneEntry e = Enc_Tone_Entry(c.typed);
        EXPECT_EQ(e.result, c.enc) << c.typed;
        EXPECT_EQ(e.text, c.encText) << c.typed;
        const ToneEntry d = Dec_Tone_Entry(c.typed);
        EXPECT_EQ(d.result, c.dec) << c.typed;
        EXPECT_EQ(d.text, c.decText) << c.typed;
    }
}

TEST_F(TwoToneBlock, PackedEncodeCellsAndEmptyDecodeRow) {
    TwoToneData d;
    d.enc[0] = {" 1500.0", ""};
    d.enc[14] = {"", "3000.0"};
    const Tone2Stage t = Pack_2tone(d);
    EXPECT_EQ(row(t, 0), std::vector<int>({0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 14), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0xB8, 0x0B, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 16), std::vector<int>({255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 31), std::vector<int>(16, 0));
}

TEST_F(TwoToneBlock, PackingKeepsTheBytesNoFieldHolds) {
    Tone2Stage t = stageOf([](int r, int c) { return (r * 7 + c) % 256; });
    const Tone2Stage before = t;
    TwoToneData d;
    Default_2tone(s, d);
    Pack_2tone(d, t);
    const struct {
        int firstRow, lastRow, firstCol, lastCol;
    } kept[] = {
        {0, 14, 2, 7},    {0, 14, 10, 15}, // encode codes: around the second tone
        {15, 15, 3, 15},                   // after the encode times
        {16, 30, 12, 15},                  // after the four decode entries
        {31, 31, 0, 15},  {47, 47, 1, 15},
    };
    for (const auto& k : kept)
        for (int r = k.firstRow; r <= k.lastRow; ++r)
            for (int c = k.firstCol; c <= k.lastCol; ++c)
                ASSERT_EQ(t(r, c), before(r, c)) << r << "," << c;
    // An encode code without tones packs as no tone, whatever the bytes held.
    EXPECT_EQ(std::vector<int>({t(4, 0), t(4, 1), t(4, 8), t(4, 9)}),
              std::vector<int>({0, 0, 0, 0}));
}

TEST_F(TwoToneBlock, DefaultsPackToTheirRows) {
    TwoToneData d;
    Default_2tone(s, d);
    const Tone2Stage t = Pack_2tone(d);
    EXPECT_EQ(row(t, 15), std::vector<int>({60, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 47), std::vector<int>({59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Encode code 12: 2200 and 970 Hz.
    EXPECT_EQ(row(t, 11),
              std::vector<int>({0x98, 0x08, 0, 0, 0, 0, 0, 0, 0xCA, 0x03, 0, 0, 0, 0, 0, 0}));
    // Decode code 1: A-B alert+1, B-C transpond 2, C-D both 3, D-A none 4; code 15 reversed.
    EXPECT_EQ(row(t, 16), std::vector<int>({0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 30), std::vector<int>({9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1, 0, 0, 0, 0}));
    // Decode codes 3..13 have no tones.
    for (int r = 34; r <= 44; ++r)
        EXPECT_EQ(row(t, r), std::vector<int>(16, 0)) << r;
    EXPECT_NE(row(t, 45), std::vector<int>(16, 0));
}

TEST_F(TwoToneBlock, DefaultsKeepCellsThatHaveNoDefault) {
    TwoToneData d;
    d.enc[4] = {" 1234.0", " 2345.0"};
    d.dec[4][0] = "B-A";
    d.Dec_Tone_Table(4, 0) = 77;
    d.encTimes = {1, 2, 3};
    Default_2tone(s, d);
    EXPECT_EQ(d.enc[4], (std::array<std::string, 2>{" 1234.0", " 2345.0"}));
    EXPECT_EQ(d.dec[4][0], "B-A");
    EXPECT_EQ(d.Dec_Tone_Table(4, 0), 0);
    EXPECT_EQ(d.encTimes, (std::array<int, 3>{60, 60, 30}));
    EXPECT_EQ(d.dec[0][1], "1.Alert");
}

TEST_F(TwoToneBlock, ResponsesFollowTheLanguage) {
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    TwoToneData d;
    Default_2tone(s, d);
    EXPECT_EQ(d.dec[0][1], "1.提醒");
    EXPECT_EQ(Resp_Text2No(d.dec[0][1]), 1);
}

TEST_F(TwoToneBlock, UnpackedCellsDegradeToEmptyOrFirstItem) {
    const struct {
        int lo, hi;
        const char* text;
    } tones[] = {{0xB8, 0x0B, "3000.0"},
                 {0x2C, 0x01, "300.0"},
                 {0xB9, 0x0B, ""},
                 {0x2B, 0x01, ""},
                 {0, 0, ""},
                 {0xFF, 0xFF, ""}};
    for (const auto& c : tones) {
        Tone2Stage t;
        t(3, 8) = static_cast<Int16>(c.lo);
        t(3, 9) = static_cast<Int16>(c.hi);
        TwoToneData d;
        Unpack_Stage(s, t, d);
        EXPECT_EQ(d.enc[3][1], c.text) << c.lo << " " << c.hi;
    }

    Tone2Stage t;
    const int entries[][3] = {{11, 7, 0}, {12, 255, 17}, {255, 3, 16}, {0, 254, 255}};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k)
            t(Dec_Row_First + 2, 3 * j + k) = static_cast<Int16>(entries[j][k]);
    t(Enc_Times_Row, 0) = 150;
    t(Enc_Times_Row, 1) = 100;
    t(Enc_Times_Row, 2) = 255;
    t(Reset_Row, 0) = 200;
    TwoToneData d;
    Unpack_Stage(s, t, d);
    EXPECT_EQ(d.dec[2],
              (std::array<std::string, 12>{"D-C", "0.None", "0", "", "", "", "",
                                           "3.Alert+Transpond", "16", "A-B", "0.None", ""}));
    EXPECT_EQ(d.encTimes, (std::array<int, 3>{100, 100, 100}));
    EXPECT_EQ(d.resetTime, 79);

    // Packed over the rows they came from with nothing changed: as they came.
    Tone2Stage back = t;
    Pack_2tone(d, back);
    EXPECT_EQ(back, t);
    // Every cell stored as it shows: "0" stays 0, an empty alert becomes 255.
    d.edited = TwoToneEdits();
    Pack_2tone(d, back);
    EXPECT_EQ(row(back, Dec_Row_First + 2),
              std::vector<int>({11, 0, 0, 255, 255, 255, 255, 3, 16, 0, 0, 255, 0, 0, 0, 0}));
}

// A field the user changed writes its own bytes and nothing else; every other byte stays as the
// rows held it, also where the window cannot show it as it is.
TEST_F(TwoToneBlock, APackWritesOnlyTheChangedField) {
    // Tones out of range (0xFFFF, 299, 3001), indices beyond their lists, pairs, responses and
    // alerts beyond theirs, and bytes no field holds.
    const Tone2Stage read = stageOf([](int r, int c) {
        if (r < 15)
            return c < 2 ? 0xFF : c == 8 ? 0x2B : c == 9 ? 0x01 : 0x80 + c; // 0xFFFF, 299
        if (r == 15)
            return c < 3 ? 150 + c : 0x90;
        if (r < 31)
            return c < 12 ? 200 + c : 0xA0;
        if (r < 47)
            return c < 8 ? (c % 2 == 0 ? 0xB9 : 0x0B) : 0x11; // 3001 Hz, periods 0x1111
        return c == 0 ? 200 : 0xC0;
    });
    TwoToneData shown;
    Unpack_Stage(s, read, shown);
    ASSERT_EQ(shown.enc[0], (std::array<std::string, 2>{"", ""}));
    ASSERT_EQ(shown.dec[0][0], "");
    ASSERT_EQ(shown.resetTime, 79);

    const struct {
        const char* what;
        std::function<void(TwoToneData&)> change;
        std::vector<std::tuple<int, int, int>> bytes; // row, byte, value
    } cases[] = {
        {"encode code 3, second tone 1500 Hz",
         [](TwoToneData& d) {
             d.enc[2][1] = " 1500.0";
             d.edited.enc[2][1] = true;
         },
         {{2, 8, 0xDC}, {2, 9, 0x05}}},
        {"encode code 1, first tone emptied",
         [](TwoToneData& d) { d.edited.enc[0][0] = true; },
         {{0, 0, 0}, {0, 1, 0}}},
        {"gap 70 ms",
         [](TwoToneData& d) {
             d.encTimes[2] = 7;
             d.edited.encTimes[2] = true;
         },
         {{15, 2, 7}}},
        {"decode code 2, entry 3 response 2",
         [&](TwoToneData& d) {
             d.dec[1][7] = s.Resp_Name[2];
             d.edited.dec[1][7] = true;
         },
         {{17, 7, 2}}},
        {"decode code 15, entry 4 alert emptied",
         [](TwoToneData& d) { d.edited.dec[14][11] = true; },
         {{30, 11, 255}}},
        {"reset 300 ms",
         [](TwoToneData& d) {
             d.resetTime = 2;
             d.edited.resetTime = true;
         },
         {{47, 0, 2}}},
        {"decode code 4, tone C 1000 Hz (period 2304)",
         [&](TwoToneData& d) { Store_Dec_Tone(d.Dec_Tone_Table, 3, 2, "1000.0", s.Tone2_Ratio); },
         {{35, 4, 0xE8}, {35, 5, 0x03}, {35, 12, 0x00}, {35, 13, 0x09}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoToneData d = shown;
        c.change(d);
        Tone2Stage want = read;
        for (const auto& [r, b, v] : c.bytes)
            want(r, b) = static_cast<Int16>(v);
        Tone2Stage got = read;
        Pack_2tone(d, got);
        for (int r = 0; r < Stage_Rows; ++r)
            EXPECT_EQ(row(got, r), row(want, r)) << "row " << r;
    }
}

TEST_F(TwoToneBlock, PackUnpackPackIsStable) {
    // From the defaults, and from every byte value the stage can hold: untouched, the rows pack
    // back as they came; every field stored as it shows packs the same a second time.
    TwoToneData defaults;
    Default_2tone(s, defaults);
    const Tone2Stage a = Pack_2tone(defaults);
    for (const Tone2Stage& first :
         {a, stageOf([](int r, int c) { return (r * 37 + c * 11) % 256; })}) {
        TwoToneData d;
        Unpack_Stage(s, first, d);
        Tone2Stage untouched = first;
        Pack_2tone(d, untouched);
        EXPECT_EQ(untouched, first);
        d.edited = TwoToneEdits();
        Tone2Stage once = first;
        Pack_2tone(d, once);
        TwoToneData d2;
        Unpack_Stage(s, once, d2);
        d2.edited = TwoToneEdits();
        Tone2Stage twice = once;
        Pack_2tone(d2, twice);
        EXPECT_EQ(twice, once);
    }
    // The defaults as shown from their rows store those rows again.
    TwoToneData d;
    Unpack_Stage(s, a, d);
    d.edited = TwoToneEdits();
    EXPECT_EQ(Pack_2tone(d), a);
}

TEST_F(TwoToneBlock, ReadRepliesUnpackLikeTheirRows) {
    const Tone2Stage want = stageOf([](int r, int c) { return (r * 5 + c * 3 + 1) % 256; });
    RxTable rx;
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < 64; ++i)
            rx(2 + k, 5 + i) = want(4 * k + i / 16, i % 16);
    TwoToneData fromReplies;
    Tone2Stage read;
    Unpack_Rx(s, rx, read, fromReplies);
    EXPECT_EQ(read, want);
    TwoToneData fromRows;
    Unpack_Stage(s, want, fromRows);
    EXPECT_EQ(fromReplies.enc, fromRows.enc);
    EXPECT_EQ(fromReplies.dec, fromRows.dec);
    EXPECT_EQ(fromReplies.encTimes, fromRows.encTimes);
    EXPECT_EQ(fromReplies.Dec_Tone_Table, fromRows.Dec_Tone_Table);
    EXPECT_EQ(fromReplies.Dec_Tone_Table(15, 0), want(47, 0));
    // The last section is left in the shared work rows.
    EXPECT_EQ(s.Tone_Rows(3, 4), want(35, 4));
}

TEST_F(TwoToneBlock, PickerOpensOnTheCellsValue) {
    const struct {
        int col;
        const char* cell;
        int index;
    } cases[] = {
        {1, "D-C", 11},       {4, " A-B ", 0},       {1, "a-b", -1}, {1, "", -1},  {2, "", -1},
        {5, "3.提醒并回", 3}, {8, "2.Transpond", 2}, {3, "16", 15},  {6, "0", -1}, {12, "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dec_Picker_Index(c.col, c.cell), c.index) << c.col << " '" << c.cell << "'";
    EXPECT_EQ(Dec_Picker_Items(s, 7).size(), 12u);
    EXPECT_EQ(Dec_Picker_Items(s, 11).front(), "0.None");
    EXPECT_EQ(Dec_Picker_Items(s, 12).back(), "16");
}

TEST_F(TwoToneBlock, Lists) {
    const std::vector<std::string> d = Duration_List();
    ASSERT_EQ(d.size(), 101u);
    EXPECT_EQ(d[60], "600");
    EXPECT_EQ(d.back(), "1000");
    const std::vector<std::string> r = Reset_List();
    ASSERT_EQ(r.size(), 80u);
    EXPECT_EQ(r.front(), "100");
    EXPECT_EQ(r[59], "6000");
    EXPECT_EQ(r.back(), "8000");
}

} // namespace
} // namespace zepha
