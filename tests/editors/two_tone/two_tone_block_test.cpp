/*
 * Tests how the two-tone block converts between the stage rows of sixteen bytes and the strings
 * the window shows. Tones are whole hertz stored low byte first. Decode tones carry a two-byte
 * period. Durations and reset times are list indices, and each decode entry is a pair, response
 * and alert byte. The fixture's helpers build a stage from a byte formula and store every field
 * back exactly as it shows. With them, the tests check which bytes a store writes, how
 * out-of-range bytes are shown, and that showing then storing settles after one pass. Each test
 * starts from the start-up state `s`, whose language texts name the responses.
 */
#include "editors/two_tone/two_tone_block.h"
#include "editors/two_tone/two_tone_default.h"
#include "two_tone_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace two_tone;

class TwoToneBlock : public TwoToneCore {
protected:
    // A stage whose every byte is b(r, c).
    template <class F> static Tone2Stage stageOf(F b) {
        // The stage is filled from the formula alone, so the result does not depend on what a
        // default-built stage holds.
        Tone2Stage t;
        for (int r = 0; r < Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                t(r, c) = static_cast<Int16>(b(r, c));
        return t;
    }

    // Every field stored as `shown` shows it, as a pack of a window whose every control the
    // user changed.
    void storeEvery(Tone2Stage& into, const Tone2Stage& shown) const {
        // Stores the encode tones, then the decode entries, then the encode times, the decode tone
        // records and the reset time. Decode cells are read through `s`, so response names come in
        // the current language.
        for (int code = 0; code < Codes; ++code) {
            for (int t = 0; t < 2; ++t)
                Store_Enc_Cell(into, code, t, Enc_Cell(shown, code, t));
            for (int col = 1; col <= Dec_Cols; ++col)
                Store_Dec_Cell(into, code, col, Dec_Cell(s, shown, code, col));
        }
        // Three encode times: the first two durations and the gap, which is row 15 bytes 0-2.
        for (int i = 0; i < 3; ++i)
            Store_Enc_Time(into, i, Enc_Time_Item(shown, i));
        // The decode tones travel as one table, read out whole and written back whole.
        Store_Dec_Tone_Records(into, Dec_Tone_Records(shown));
        Store_Reset(into, Reset_Item(shown));
    }
};

// Each expected period is consistent with 1000 / f / 0.000434028, as worked in two_tone_rows.h.
// For 1000.6 Hz that is 2302.6, rounded to 2303 = 0x08FF, even though the stored tone is 1001 Hz.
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
        // Only box B of decode code 5 (index 4) holds text; the three blank boxes must leave their
        // tones alone.
        Store_Dec_Tones(t, 4, {"", c.box, "", ""}, s.Tone2_Ratio);
        EXPECT_EQ(std::vector<int>({t(4, 2), t(4, 3), t(4, 10), t(4, 11)}),
                  std::vector<int>({c.lo, c.hi, c.periodLo, c.periodHi}))
            << c.box;
        // Tone A, tone A's period, and tone B of codes 4 and 6 stay zero, so the store touched
        // only its own two tone bytes and two period bytes.
        EXPECT_EQ(t(4, 0) + t(4, 8) + t(3, 2) + t(5, 2), 0) << "only tone B of code 5";
    }
}

// Row 2 is seeded with 10..25 so that any write at all shows as a difference.
TEST_F(TwoToneBlock, BlankBoxLeavesItsToneAndAnUnholdablePeriodIsNotStored) {
    ByteTable16 t;
    for (int c = 0; c < 16; ++c)
        t(2, c) = static_cast<Int16>(10 + c);
    const ByteTable16 before = t;
    // "5.0" comes from a tone of 5 Hz read from the radio: its period needs more than two bytes.
    Store_Dec_Tones(t, 2, {"", "  ", "5.0", ""}, s.Tone2_Ratio);
    // 5 Hz gives a period of about 460800 ticks, beyond 65535, so neither the tone nor its period
    // is written.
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
    // Show_Dec_Tones applies no 300-3000 Hz range, unlike Enc_Cell; 299 is also shown. Only 0
    // shows as an empty box.
    put(2, 65535); // shown as it is
    put(3, 299);
    EXPECT_EQ(Show_Dec_Tones(t, 1), (std::array<std::string, 4>{"1981.0", "", "65535.0", "299.0"}));
}

// Encode entries round halves up and decode entries round halves to even, so 1000.5 differs (1001
// against 1000) but 1001.5 does not. The range check is on the typed value: 2999.6 passes and
// rounds to 3000, while 3000.1 is refused even though it would round to 3000.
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

// A leading space is accepted, and 1500 Hz is stored as 0x05DC. Code 15's second tone goes to
// bytes 8-9 of row 14.
TEST_F(TwoToneBlock, StoredEncodeCellsAndEmptyDecodeCells) {
    Tone2Stage t;
    Store_Enc_Cell(t, 0, 0, " 1500.0");
    Store_Enc_Cell(t, 14, 1, "3000.0");
    for (int col = 1; col <= Dec_Cols; ++col)
        Store_Dec_Cell(t, 0, col, "");
    EXPECT_EQ(row(t, 0), std::vector<int>({0xDC, 0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 14), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0xB8, 0x0B, 0, 0, 0, 0, 0, 0}));
    // Empty decode cells store 255 in all twelve entry bytes of row 16 and leave bytes 12-15 as
    // they were.
    EXPECT_EQ(row(t, 16), std::vector<int>({255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 0, 0, 0, 0}));
    // An empty encode cell is no tone, whatever the bytes held.
    t(4, 0) = 0x12;
    t(4, 1) = 0x34;
    Store_Enc_Cell(t, 4, 0, "");
    EXPECT_EQ(std::vector<int>({t(4, 0), t(4, 1)}), std::vector<int>({0, 0}));
}

TEST_F(TwoToneBlock, StoringEveryFieldKeepsTheBytesNoFieldHolds) {
    // The byte formula gives each row a different pattern, so a write into any kept byte is
    // caught.
    Tone2Stage t = stageOf([](int r, int c) { return (r * 7 + c) % 256; });
    const Tone2Stage before = t;
    storeEvery(t, Default_2tone(s, Tone2Stage{}));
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
}

// Encode tones outside 300-3000 Hz, together with 0 and 0xFFFF, show as an empty cell.
TEST_F(TwoToneBlock, ShownFieldsDegradeToEmptyOrFirstItem) {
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
        EXPECT_EQ(Enc_Cell(t, 3, 1), c.text) << c.lo << " " << c.hi;
    }

    Tone2Stage t;
    // Four entries of decode code 3: a known pair with response 7, an unknown pair 12, a missing
    // pair 255, and pair 0 with response 254.
    const int entries[][3] = {{11, 7, 0}, {12, 255, 17}, {255, 3, 16}, {0, 254, 255}};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k)
            t(Dec_Row_First + 2, 3 * j + k) = static_cast<Int16>(entries[j][k]);
    t(Enc_Times_Row, 0) = 150;
    t(Enc_Times_Row, 1) = 100;
    t(Enc_Times_Row, 2) = 255;
    t(Reset_Row, 0) = 200;
    std::vector<std::string> cells;
    for (int col = 1; col <= Dec_Cols; ++col)
        cells.push_back(Dec_Cell(s, t, 2, col));
    // Responses 7 and 254 show as "0.None", while 255 shows empty. Alert 0 shows "0", while alerts
    // 17 and 255 show empty.
    EXPECT_EQ(cells, (std::vector<std::string>{"D-C", "0.None", "0", "", "", "", "",
                                               "3.Alert+Transpond", "16", "A-B", "0.None", ""}));
    // Times beyond the 101-item duration list show as index 100, its last item.
    EXPECT_EQ((std::array<int, 3>{Enc_Time_Item(t, 0), Enc_Time_Item(t, 1), Enc_Time_Item(t, 2)}),
              (std::array<int, 3>{100, 100, 100}));
    // Reset byte 200 shows as 79, the last of the 80 reset items.
    EXPECT_EQ(Reset_Item(t), 79);

    // Every cell stored as it shows: "0" stays 0, an empty alert becomes 255.
    Tone2Stage back = t;
    storeEvery(back, t);
    // Storing what is shown rewrites "0.None" as 0 and every empty cell as 255; bytes 12-15 keep
    // their zeros.
    EXPECT_EQ(row(back, Dec_Row_First + 2),
              std::vector<int>({11, 0, 0, 255, 255, 255, 255, 3, 16, 0, 0, 255, 0, 0, 0, 0}));
}

// A field stored writes its own bytes and nothing else; every other byte stays as the rows held
// it, also where the window cannot show it as it is.
TEST_F(TwoToneBlock, AStoreWritesOnlyItsField) {
    // Tones out of range (0xFFFF, 299, 3001), indices beyond their lists, pairs, responses and
    // alerts beyond theirs, and bytes no field holds.
    const Tone2Stage read = stageOf([](int r, int c) {
        // Encode rows hold 0xFFFF and 299 Hz, which are both shown empty, plus 0x80+c bytes in the
        // unused columns.
        if (r < 15)
            return c < 2 ? 0xFF : c == 8 ? 0x2B : c == 9 ? 0x01 : 0x80 + c; // 0xFFFF, 299
        if (r == 15)
            return c < 3 ? 150 + c : 0x90;
        if (r < 31)
            return c < 12 ? 200 + c : 0xA0;
        // Decode tone rows: 3001 Hz in every tone slot, with 0x1111 in each period slot.
        if (r < 47)
            return c < 8 ? (c % 2 == 0 ? 0xB9 : 0x0B) : 0x11; // 3001 Hz, periods 0x1111
        return c == 0 ? 200 : 0xC0;
    });
    // These preconditions confirm the cases start from fields the window shows empty or clamped.
    ASSERT_EQ(Enc_Cell(read, 0, 0), "");
    ASSERT_EQ(Dec_Cell(s, read, 0, 1), "");
    ASSERT_EQ(Reset_Item(read), 79);

    const struct {
        const char* what;
        std::function<void(Tone2Stage&)> store;
        std::vector<std::tuple<int, int, int>> bytes; // row, byte, value
    } cases[] = {
        {"encode code 3, second tone 1500 Hz",
         [](Tone2Stage& t) { Store_Enc_Cell(t, 2, 1, " 1500.0"); },
         {{2, 8, 0xDC}, {2, 9, 0x05}}},
        {"encode code 1, first tone emptied",
         [](Tone2Stage& t) { Store_Enc_Cell(t, 0, 0, ""); },
         {{0, 0, 0}, {0, 1, 0}}},
        {"gap 70 ms", [](Tone2Stage& t) { Store_Enc_Time(t, 2, 7); }, {{15, 2, 7}}},
        {"decode code 2, entry 3 response 2",
         [&](Tone2Stage& t) { Store_Dec_Cell(t, 1, 8, s.Resp_Name[2]); },
         {{17, 7, 2}}},
        {"decode code 15, entry 4 alert emptied",
         [](Tone2Stage& t) { Store_Dec_Cell(t, 14, 12, ""); },
         {{30, 11, 255}}},
        {"reset 300 ms", [](Tone2Stage& t) { Store_Reset(t, 2); }, {{47, 0, 2}}},
        {"decode code 4, tone C 1000 Hz (period 2304)",
         [&](Tone2Stage& t) {
             // In the record table, row 3 is code 4; in the stage it becomes row 35. Tone C goes
             // to bytes 4-5 and its period to bytes 12-13, where 2304 = 0x0900.
             ByteTable16 table = Dec_Tone_Records(t);
             Store_Dec_Tone(table, 3, 2, "1000.0", s.Tone2_Ratio);
             Store_Dec_Tone_Records(t, table);
         },
         {{35, 4, 0xE8}, {35, 5, 0x03}, {35, 12, 0x00}, {35, 13, 0x09}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tone2Stage want = read;
        // The expected stage is the read one with only the listed bytes changed, so any extra
        // write fails the row comparison.
        for (const auto& [r, b, v] : c.bytes)
            want(r, b) = static_cast<Int16>(v);
        Tone2Stage got = read;
        c.store(got);
        for (int r = 0; r < Stage_Rows; ++r)
            EXPECT_EQ(row(got, r), row(want, r)) << "row " << r;
    }
}

TEST_F(TwoToneBlock, StoringWhatIsShownIsStable) {
    // From the defaults, and from every byte value the stage can hold: every field stored as it
    // shows stores the same a second time.
    const Tone2Stage a = Default_2tone(s, Tone2Stage{});
    // The formula stage holds bytes no field can show as they are, so the first pass may change
    // them; only the second pass must change nothing.
    for (const Tone2Stage& first :
         {a, stageOf([](int r, int c) { return (r * 37 + c * 11) % 256; })}) {
        Tone2Stage once = first;
        storeEvery(once, first);
        Tone2Stage twice = once;
        storeEvery(twice, once);
        EXPECT_EQ(twice, once);
    }
    // The defaults as shown from their rows store those rows again.
    Tone2Stage again = a;
    storeEvery(again, a);
    EXPECT_EQ(again, a);
}

TEST_F(TwoToneBlock, ReadRepliesGiveTheirRows) {
    const Tone2Stage want = stageOf([](int r, int c) { return (r * 5 + c * 3 + 1) % 256; });
    RxTable rx;
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < 64; ++i)
            rx(2 + k, 5 + i) = want(4 * k + i / 16, i % 16);
    EXPECT_EQ(Rows_From_Replies(s, rx), want);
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
    // Reset items step by 100 from 100: 100 + 59 × 100 = 6000, and 100 + 79 × 100 = 8000.
    EXPECT_EQ(r[59], "6000");
    EXPECT_EQ(r.back(), "8000");
}

} // namespace
} // namespace zepha
