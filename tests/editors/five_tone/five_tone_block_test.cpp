#include "app/startup.h"
#include "editors/five_tone/five_tone_block.h"
#include "editors/five_tone/five_tone_default.h"
#include "shell/five_tone.h"
#include "shell/language_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace five_tone;

class FiveToneBlock : public ::testing::Test {
protected:
    void SetUp() override {
        initStartupState(s);
        Init_5Tone_Table(s);
    }

    static std::vector<int> row(const Tone5Stage& t, int r) {
        std::vector<int> v;
        for (int c = 0; c < 16; ++c)
            v.push_back(t(r, c));
        return v;
    }
    template <class F> static Tone5Stage stageOf(F b) {
        Tone5Stage t;
        for (int r = 0; r < Stage_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                t(r, c) = static_cast<Int16>(b(r, c));
        return t;
    }
    // Every field stored as `shown` shows it, as a pack of a window whose every control the
    // user changed.
    void storeEvery(Tone5Stage& into, const Tone5Stage& shown) const {
        for (int st = 0; st < Standards; ++st)
            for (int col = 1; col <= Std_Cols; ++col)
                Store_Std_Cell(into, st, col, Std_Cell(shown, st, col));
        for (int code = 0; code < Codes; ++code) {
            for (int col = 1; col <= Enc_Cols; ++col)
                Store_Enc_Cell(into, code, col, Enc_Cell(shown, code, col));
            for (int col = 1; col <= Dec_Cols; ++col)
                Store_Dec_Cell(into, code, col, Dec_Cell(s, shown, code, col));
        }
        for (int i = 0; i < 4; ++i)
            Store_Enc_Time(into, i, Enc_Time_Item(shown, i));
        Store_Dec_Action_Records(into, Dec_Action_Records(shown));
        Store_Reset(into, Reset_Item(shown));
        Store_Back(into, Back_Value(shown));
        Store_Bcl(into, Bcl_Value(shown));
        Store_Back_Time(into, Back_Time_Item(shown));
    }
    // What a window with nothing read packs over `rows` after Default: the empty window's
    // fields (every code empty, its masks and the reply boxes clear), then the defaults over them.
    Tone5Stage defaultsPacked(Tone5Stage rows = {}) const {
        for (int code = 0; code < Codes; ++code) {
            for (int col = 1; col <= Enc_Cols; ++col)
                Store_Enc_Cell(rows, code, col, "");
            for (int col = 1; col <= Dec_Cols; ++col)
                Store_Dec_Cell(rows, code, col, "");
        }
        Store_Dec_Action_Records(rows, ActionTable{});
        Store_Back(rows, 0);
        Store_Bcl(rows, 0);
        return Default_5tone(s, rows);
    }

    ProgramState s;
};

TEST_F(FiveToneBlock, DigitsOfACodeAndBack) {
    const struct {
        const char* cell;
        std::array<int, 5> bytes;
        const char* shown; // the bytes read back
    } cases[] = {
        {"12345", {1, 2, 3, 4, 5}, "12345"},
        {"12", {1, 2, 255, 255, 255}, "12   "},
        {" 12", {1, 2, 255, 255, 255}, "12   "},
        {"ABCDEF", {10, 11, 12, 13, 14}, "ABCDE"}, // the sixth is ignored
        {"abcde", {255, 255, 255, 255, 255}, "     "},
        {"1 2 3", {1, 255, 2, 255, 3}, "1 2 3"},
        {"", {255, 255, 255, 255, 255}, "     "},
        {"中12", {255, 1, 2, 255, 255}, " 12  "}, // one character, one position
    };
    for (const auto& c : cases) {
        const auto digits = Code2Digits(c.cell);
        std::array<int, 5> got{};
        std::array<Int16, 5> back{};
        for (std::size_t i = 0; i < 5; ++i) {
            got[i] = digits[i];
            back[i] = digits[i];
        }
        EXPECT_EQ(got, c.bytes) << c.cell;
        EXPECT_EQ(Code_Digits2Str(back), c.shown) << c.cell;
    }
    // Every digit both ways: "0" to "9" are 0 to 9, "A" to "F" 10 to 15.
    const std::pair<const char32_t*, int> digits[] = {
        {U"0", 0},  {U"1", 1},  {U"2", 2},  {U"3", 3},  {U"4", 4},  {U"5", 5},
        {U"6", 6},  {U"7", 7},  {U"8", 8},  {U"9", 9},  {U"A", 10}, {U"B", 11},
        {U"C", 12}, {U"D", 13}, {U"E", 14}, {U"F", 15},
    };
    for (const auto& [text, value] : digits) {
        EXPECT_EQ(Digit_Char2No(text), value);
        const std::u32string ch = text;
        EXPECT_EQ(Digit_No2Char(value), std::string(ch.begin(), ch.end())) << value;
    }
    for (const char32_t* text : {U"G", U"a", U"f", U" ", U""})
        EXPECT_EQ(Digit_Char2No(text), 255);
    for (int value : {16, 254, 255, -1})
        EXPECT_EQ(Digit_No2Char(value), " ") << value;
}

TEST_F(FiveToneBlock, FunctionCellsAndPeriods) {
    const std::pair<const char*, int> functions[] = {
        {"3.Monitor", 3}, {"3.监听", 3}, {" 8.Revive", 8}, {"", 255}, {"  ", 255}, {"x", 0},
    };
    for (const auto& [cell, value] : functions)
        EXPECT_EQ(Call_Type_Text2No(cell), value) << cell;
    const std::pair<const char*, int> periods[] = {
        {"100", 10}, {"70", 7}, {"75", 7}, {"2550", 255}, {"9990", 255}, {"", 0}, {"0", 0},
    };
    for (const auto& [cell, byte] : periods)
        EXPECT_EQ(Period_Byte(cell), byte) << cell;
    EXPECT_EQ(Period_Text(10), "100");
    EXPECT_EQ(Period_Text(255), "2550");
}

TEST_F(FiveToneBlock, CodeBoxChecks) {
    const struct {
        const char* text;
        CodeCheck enc, dec;
        CodeLeave leave;
    } cases[] = {
        {"12345", {false, 0}, {false, 0}, CodeLeave::Store},
        {"1", {false, 0}, {false, 0}, CodeLeave::Length_Fault}, // no fault for digits to come
        {"123", {false, 0}, {false, 0}, CodeLeave::Length_Fault},
        {"abcde", {false, 5}, {false, 5}, CodeLeave::Store}, // warned, but taken
        {"ab", {false, 0}, {false, 2}, CodeLeave::Length_Fault},
        {"1234 ", {false, 0}, {false, 0}, CodeLeave::Length_Fault},
        {"12 45", {false, 1}, {false, 1}, CodeLeave::Store},
        {"123456", {true, 0}, {true, 0}, CodeLeave::Length_Fault},
        {" 12345", {true, 0}, {true, 0}, CodeLeave::Store}, // six characters, five once trimmed
        {"", {false, 0}, {false, 0}, CodeLeave::Keep},
        {"     ", {false, 0}, {false, 0}, CodeLeave::Keep},
        {"中2345", {false, 1}, {false, 1}, CodeLeave::Store},
    };
    for (const auto& c : cases) {
        const CodeCheck enc = Check_Enc_Text(c.text);
        const CodeCheck dec = Check_Dec_Text(c.text);
        EXPECT_EQ(std::pair(enc.tooLong, enc.badChars), std::pair(c.enc.tooLong, c.enc.badChars))
            << "'" << c.text << "'";
        EXPECT_EQ(std::pair(dec.tooLong, dec.badChars), std::pair(c.dec.tooLong, c.dec.badChars))
            << "'" << c.text << "'";
        EXPECT_EQ(Code_Leave(c.text), c.leave) << "'" << c.text << "'";
    }
}

TEST_F(FiveToneBlock, StoredEncodeRowAndItsTranspondRow) {
    Tone5Stage t;
    const std::array<const char*, Enc_Cols> cells = {"12345", "34567", "56789", "01234", "CCIR1"};
    for (int col = 1; col <= Enc_Cols; ++col) {
        Store_Enc_Cell(t, 0, col, cells[static_cast<std::size_t>(col - 1)]);
        Store_Enc_Cell(t, 1, col, "");
    }
    EXPECT_EQ(row(t, 80), (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(row(t, 96), (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    // An empty code: no digits and no standard, its transpond row the same.
    EXPECT_EQ(row(t, 81), std::vector<int>(16, 255));
    EXPECT_EQ(row(t, 97), std::vector<int>(16, 255));
}

TEST_F(FiveToneBlock, DefaultsPacked) {
    const Tone5Stage t = defaultsPacked();
    // Tone tables from the five-tone tables: CCIR1 digit 0 is 1981 Hz with period 1163.
    EXPECT_EQ(std::vector<int>({t(0, 0), t(16, 0), t(32, 0), t(48, 0)}),
              std::vector<int>({0xBD, 0x07, 0x8B, 0x04}));
    EXPECT_EQ(row(t, 15), std::vector<int>(16, 0));
    // Standards: CCIR1 100 ms, EIA 30 ms; group A, repeat E.
    EXPECT_EQ(row(t, 64), (std::vector<int>{10, 10, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t(74, 0), 3);
    EXPECT_EQ(t(94, 15), 14) << "MODAT";
    // Delays and their filler; decode settings: reset 6000 ms, reply delay 1000 ms, no replies.
    const std::vector<int> delays = {40, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(row(t, 111), delays);
    EXPECT_EQ(row(t, 127), delays);
    EXPECT_EQ(row(t, 95), std::vector<int>(16, 0));
    EXPECT_EQ(row(t, 143), (std::vector<int>{59, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Decode code 1: CCIR1; functions 1, 2, 0; DISP and LED after frame 1. Its last two bytes are
    // those of its code row.
    EXPECT_EQ(row(t, 112), (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(row(t, 128), (std::vector<int>{0, 1, 2, 3, 4, 1, 2, 0, 3, 0, 0, 0, 0, 0, 9, 0}));
    EXPECT_EQ(row(t, 142), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 0, 12, 0, 0, 0, 0, 0, 0, 14}));
    EXPECT_EQ(row(t, 129), (std::vector<int>{255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0,
                                             0, 255, 255}));
}

TEST_F(FiveToneBlock, PackingKeepsTheBytesThatAreNotTheEditors) {
    Tone5Stage t = stageOf([](int r, int c) { return (r * 7 + c) % 256; });
    const Tone5Stage before = t;
    t = defaultsPacked(t);
    const struct {
        int firstRow, lastRow, firstCol;
    } kept[] = {
        {64, 78, 3},                               // after a standard's period and digits
        {79, 79, 0},   {95, 95, 0}, {111, 111, 4}, // after the delays
        {127, 127, 4},                             // after their copy
        {143, 143, 4},                             // after the decode settings
    };
    for (const auto& k : kept)
        for (int r = k.firstRow; r <= k.lastRow; ++r)
            for (int c = k.firstCol; c < 16; ++c)
                ASSERT_EQ(t(r, c), before(r, c)) << r << "," << c;
    // The delays' copy is the delays.
    EXPECT_EQ(std::vector<int>({t(127, 0), t(127, 1), t(127, 2), t(127, 3)}),
              std::vector<int>({40, 20, 20, 0}));
}

TEST_F(FiveToneBlock, PackingTwiceGivesTheSameRowsWhateverTheWorkRowsHold) {
    const Tone5Stage first = defaultsPacked();
    // The shared work rows are also the two-tone editor's: what it leaves there goes nowhere.
    s.Tone_Rows.fill(77);
    EXPECT_EQ(defaultsPacked(), first);
    EXPECT_EQ(defaultsPacked(first), first);
}

TEST_F(FiveToneBlock, ReceivedValuesOutOfRangeShowTheLastItemOrNothing) {
    Tone5Stage t;
    for (int n = 0; n < Codes; ++n) {
        t(Enc_Row_First + n, Code_Std) = 15;
        t(Dec_Row_First + n, Code_Std) = 255;
    }
    t(Std_Row_First, Std_Period) = 255;
    t(Std_Row_First, Std_Group) = 16;
    t(Enc_Times_Row, 0) = 150;
    t(Enc_Times_Row, 1) = 40;
    t(Enc_Times_Row, 2) = 20;
    t(Enc_Times_Row, 3) = 0;
    t(Dec_Settings_Row, Set_Reset) = 90;
    t(Dec_Settings_Row, Set_Back) = 7;
    t(Dec_Settings_Row, Set_Bcl) = 1;
    t(Dec_Settings_Row, Set_Back_Time) = 30;
    t(Func_Row_First + 2, Func_Call_Type) = 3;
    t(Func_Row_First + 2, Func_Call_Type + 1) = 9;
    EXPECT_EQ((std::array<std::string, 3>{Std_Cell(t, 0, 1), Std_Cell(t, 0, 2), Std_Cell(t, 0, 3)}),
              (std::array<std::string, 3>{"2550", " ", "0"}));
    EXPECT_EQ(Enc_Cell(t, 0, 5), "");
    EXPECT_EQ(Dec_Cell(s, t, 0, 1), "");
    EXPECT_EQ((std::array<int, 4>{Enc_Time_Item(t, 0), Enc_Time_Item(t, 1), Enc_Time_Item(t, 2),
                                  Enc_Time_Item(t, 3)}),
              (std::array<int, 4>{100, 40, 20, 0}));
    EXPECT_EQ(Reset_Item(t), 79);
    EXPECT_EQ(Back_Time_Item(t), 20);
    EXPECT_EQ(std::pair(Back_Value(t), Bcl_Value(t)), std::pair(1, 1));
    EXPECT_EQ(Dec_Cell(s, t, 2, 3), "3.Monitor");
    EXPECT_EQ(Dec_Cell(s, t, 2, 5), "");

    // Stored as they show, the settings go back as the lists' last items, the reply bytes as 1
    // and 2.
    Tone5Stage back = t;
    storeEvery(back, t);
    EXPECT_EQ(std::vector<int>({back(143, 0), back(143, 1), back(143, 2), back(143, 3)}),
              std::vector<int>({79, 1, 2, 20}));
}

// A field stored writes its own bytes, and the copies of them the other rows carry; every other
// byte stays as the rows held it, also where the window cannot show it as it is. Only the tone
// tables are written whatever the rows held, and the masks as the action table holds them.
TEST_F(FiveToneBlock, APackWritesOnlyTheChangedField) {
    // Digits above 15 (a frame code 200, 2, ...), standards, call types and list positions
    // beyond their lists, masks with bits no box shows, copies that are not copies.
    const Tone5Stage read = stageOf([](int r, int c) {
        if (r < Std_Row_First)
            return 0x33;
        if (r == Enc_Times_Row || r == Dec_Times_Row || r == Dec_Settings_Row)
            return c < 4 ? 200 + c + r % 16 : 0x90 + c;
        if (r >= Func_Row_First && c >= Func_Masks && c < Func_Masks + Mask_Cols)
            return 0xF0 + c;
        return c == 0 ? 200 : c == 1 ? 2 : 0x20 + (r + c) % 0x60;
    });
    ASSERT_EQ(Enc_Cell(read, 0, 1).substr(0, 2), " 2");
    ASSERT_EQ(Dec_Cell(s, read, 0, 1), "");

    Tone5Stage tables = read;
    for (int st = 0; st < 16; ++st)
        for (int digit = 0; digit < 16; ++digit) {
            tables(Hz_Lo_Row_First + st, digit) = s.Tone5_Hz_L(st, digit);
            tables(Hz_Hi_Row_First + st, digit) = s.Tone5_Hz_H(st, digit);
            tables(Period_Lo_Row_First + st, digit) = s.Tone5_Period_L(st, digit);
            tables(Period_Hi_Row_First + st, digit) = s.Tone5_Period_H(st, digit);
        }
    const std::vector<int> frame = {15, 14, 13, 12, 11};  // "FEDCB"
    using Bytes = std::vector<std::tuple<int, int, int>>; // row, byte, value
    auto code = [&](std::initializer_list<int> rowsAt, int at) {
        Bytes b;
        for (int r : rowsAt)
            for (int i = 0; i < 5; ++i)
                b.emplace_back(r, at + i, frame[static_cast<std::size_t>(i)]);
        return b;
    };
    const struct {
        const char* what;
        std::function<void(Tone5Stage&)> store;
        Bytes bytes;
    } cases[] = {
        {"nothing", [](Tone5Stage&) {}, {}},
        {"standard 3, period 150 ms",
         [](Tone5Stage& t) { Store_Std_Cell(t, 2, 1, "150"); },
         {{66, 0, 15}}},
        {"standard 15, repeat digit emptied",
         [](Tone5Stage& t) { Store_Std_Cell(t, 14, 3, ""); },
         {{78, 2, 255}}},
        {"encode code 1, frame 1: its own row only",
         [](Tone5Stage& t) { Store_Enc_Cell(t, 0, 1, "FEDCB"); }, code({80}, 0)},
        {"encode code 2, frame 3: and its transpond row's copy",
         [](Tone5Stage& t) { Store_Enc_Cell(t, 1, 3, "FEDCB"); }, code({81, 97}, 10)},
        {"encode code 4, transpond code", [](Tone5Stage& t) { Store_Enc_Cell(t, 3, 4, "FEDCB"); },
         code({99}, 0)},
        {"encode code 5, standard EIA: and its transpond row's copy",
         [](Tone5Stage& t) { Store_Enc_Cell(t, 4, 5, "EIA"); },
         {{84, 15, 10}, {100, 15, 10}}},
        {"delay 2, 70 ms: and the decode section's copy",
         [](Tone5Stage& t) { Store_Enc_Time(t, 1, 7); },
         {{111, 1, 7}, {127, 1, 7}}},
        {"decode code 1, standard ZVEI1: and its function row's copy",
         [](Tone5Stage& t) { Store_Dec_Cell(t, 0, 1, "ZVEI1"); },
         {{112, 15, 3}, {128, 15, 3}}},
        {"decode code 2, frame 2", [](Tone5Stage& t) { Store_Dec_Cell(t, 1, 4, "FEDCB"); },
         code({113}, 5)},
        {"decode code 3, frame 3: its last digit also in its function row",
         [](Tone5Stage& t) { Store_Dec_Cell(t, 2, 6, "FEDCB"); },
         [&] {
             Bytes b = code({114}, 10);
             b.emplace_back(130, 14, 11);
             return b;
         }()},
        {"decode code 6, function after frame 2",
         [&](Tone5Stage& t) { Store_Dec_Cell(t, 5, 5, s.Call_Type_Name[6]); },
         {{133, 6, 6}}},
        {"decode code 7, transpond code", [](Tone5Stage& t) { Store_Dec_Cell(t, 6, 8, "FEDCB"); },
         code({134}, 0)},
        {"decode code 8, CTRL after frame 3 cleared",
         [](Tone5Stage& t) {
             ActionTable table = Dec_Action_Records(t);
             Store_Action_Box(table, 7, 4, Act_Ctrl, 0);
             Store_Dec_Action_Records(t, table);
         },
         {{135, 12, 0xF8}}},
        {"reset 300 ms, reply when free",
         [](Tone5Stage& t) {
             Store_Reset(t, 2);
             Store_Bcl(t, 0);
         },
         {{143, 0, 2}, {143, 2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tone5Stage want = tables;
        for (const auto& [r, b, v] : c.bytes)
            want(r, b) = static_cast<Int16>(v);
        // As the window packs: the tone tables, the masks, then the field changed.
        Tone5Stage got = read;
        Store_Tone_Tables(s, got);
        Store_Dec_Action_Records(got, Dec_Action_Records(read));
        c.store(got);
        for (int r = 0; r < Stage_Rows; ++r)
            EXPECT_EQ(row(got, r), row(want, r)) << "row " << r;
    }
}

TEST_F(FiveToneBlock, ActionBoxesShowAndStoreTheirOwnBit) {
    ActionTable t{};
    t[3] = {0x0B, 0x1F, 0, 0, 0, 0x100};
    EXPECT_EQ(Action_Box(t, 3, 0, Act_Led), 1);
    EXPECT_EQ(Action_Box(t, 3, 0, Act_Ctrl), 0);
    EXPECT_EQ(Action_Box(t, 3, 1, 16), 1);
    EXPECT_EQ(Action_Box(t, 2, 0, Act_Led), 0) << "another code";
    Store_Action_Box(t, 3, 0, Act_Ctrl, 1);
    Store_Action_Box(t, 3, 1, 1, 0);
    Store_Action_Box(t, 3, 5, 16, 1);
    EXPECT_EQ(t[3], (std::array<Int16, 6>{0x0F, 0x1E, 0, 0, 0, 0x110}));
    EXPECT_EQ(t[2], (std::array<Int16, 6>{}));
    // In the rows each mask is a byte.
    Tone5Stage rows;
    Store_Dec_Action_Records(rows, t);
    EXPECT_EQ(row(rows, Func_Row_First + 3),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0x0F, 0x1E, 0, 0, 0, 0x10, 0, 0}));
    EXPECT_EQ(Dec_Action_Records(rows)[3], (std::array<Int16, 6>{0x0F, 0x1E, 0, 0, 0, 0x10}));
}

TEST_F(FiveToneBlock, FunctionCellsInTheCurrentLanguage) {
    Tone5Stage t;
    t(Func_Row_First, Func_Call_Type) = 3;
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    EXPECT_EQ(Dec_Cell(s, t, 0, 3), "3.监听");
    EXPECT_EQ(Dec_Cell(s, Default_5tone(s, {}), 0, 3), "1.主叫");
    EXPECT_EQ(Dec_Frame_Caption(3, true), "4 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(Dec_Frame_Caption(14, false), "Execute after Code 15 Decode Succeeded ");
}

TEST_F(FiveToneBlock, StoringWhatIsShownIsStable) {
    // Packed with nothing changed, the rows go back as they came (but for the tone tables); every
    // field stored as it shows stores the same a second time.
    for (const Tone5Stage& first :
         {defaultsPacked(), stageOf([](int r, int c) { return (r * 37 + c * 11) % 256; })}) {
        Tone5Stage untouched = first;
        Store_Tone_Tables(s, untouched);
        Store_Dec_Action_Records(untouched, Dec_Action_Records(first));
        for (int r = Std_Row_First; r < Stage_Rows; ++r)
            ASSERT_EQ(row(untouched, r), row(first, r)) << r;
        Tone5Stage once = first;
        storeEvery(once, first);
        Tone5Stage twice = once;
        storeEvery(twice, once);
        EXPECT_EQ(twice, once);
    }
    // The defaults as shown from their rows store those rows again, over rows of 0.
    const Tone5Stage a = defaultsPacked();
    Tone5Stage again;
    Store_Tone_Tables(s, again);
    storeEvery(again, a);
    EXPECT_EQ(again, a);
}

TEST_F(FiveToneBlock, ReadRepliesGiveTheirRows) {
    const Tone5Stage want = stageOf([](int r, int c) { return (r * 5 + c * 3 + 1) % 256; });
    RxTable rx;
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < 64; ++i)
            rx(2 + k, 5 + i) = want(Std_Row_First + 4 * k + i / 16, i % 16);
    Tone5Stage read = stageOf([](int, int) { return 9; });
    Rows_From_Replies(s, rx, read);
    // The rows read from 0x2400 on; the tone tables are never read.
    for (int r = 0; r < Stage_Rows; ++r)
        ASSERT_EQ(row(read, r), r < Std_Row_First ? std::vector<int>(16, 9) : row(want, r)) << r;
    // The last section is left in the shared work rows.
    EXPECT_EQ(s.Tone_Rows(15, 3), want(143, 3));
}

TEST_F(FiveToneBlock, Lists) {
    // Each list from its first item to its last in its steps, as text without blanks.
    auto steps = [](int first, int step, int last) {
        std::vector<std::string> items;
        for (int v = first; v <= last; v += step)
            items.push_back(std::to_string(v));
        return items;
    };
    const struct {
        const char* name;
        std::vector<std::string> items;
        std::vector<std::string> want;
        std::size_t count;
    } cases[] = {
        {"period", Period_List(), steps(20, 10, 200), 19},
        {"digit",
         Digit_List(),
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"},
         16},
        {"delay", Delay_List(), steps(0, 10, 1000), 101},
        {"reset", Reset_List(), steps(100, 100, 8000), 80},
        {"reply delay", Back_List(), steps(500, 100, 2500), 21},
        {"standard",
         Std_Names(),
         {"CCIR1", "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "EEA",
          "EIA", "EURO", "CCITT", "NATEL", "MODAT"},
         15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.want.size(), c.count);
        EXPECT_EQ(c.items, c.want);
    }
}

// The decode grid's in-cell list: the standards beside the codes, the nine functions of the
// language in force beside each frame.
TEST_F(FiveToneBlock, DecodePickerItems) {
    const std::vector<std::string> functions = {"0.Open Speak",
                                                "1.Primary Caller ID",
                                                "2.Secondary Caller ID",
                                                "3.Monitor",
                                                "4.Inspection ",
                                                "5.Emergency",
                                                "6.Stun",
                                                "7.Kill",
                                                "8.Revive"};
    EXPECT_EQ(Dec_Picker_Items(s, 1), Std_Names());
    for (int col : {3, 5, 7})
        EXPECT_EQ(Dec_Picker_Items(s, col), functions) << "column " << col;
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    EXPECT_EQ(Dec_Picker_Items(s, 5),
              (std::vector<std::string>{"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查", "5.报警",
                                        "6.遥晕", "7.遥毙", "8.开机"}));
}

} // namespace
} // namespace zepha
