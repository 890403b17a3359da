#include "app/startup.h"
#include "editors/five_tone/five_tone_block.h"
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
    Tone5Stage pack(const FiveToneData& d) const {
        Tone5Stage t;
        Pack_5tone(s, d, t);
        return t;
    }
    FiveToneData defaults() const {
        FiveToneData d;
        Default_5tone(s, d);
        return d;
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
    const std::pair<const char32_t*, int> chars[] = {
        {U"0", 0},   {U"9", 9},   {U"A", 10},  {U"F", 15},
        {U"G", 255}, {U"a", 255}, {U" ", 255}, {U"", 255},
    };
    for (const auto& [text, value] : chars)
        EXPECT_EQ(Digit_Char2No(text), value);
    const std::pair<int, const char*> shown[] = {
        {0, "0"}, {15, "F"}, {16, " "}, {255, " "}, {-1, " "}};
    for (const auto& [value, text] : shown)
        EXPECT_EQ(Digit_No2Char(value), text) << value;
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

TEST_F(FiveToneBlock, PackedEncodeRowAndItsTranspondRow) {
    FiveToneData d;
    d.enc[0] = {"12345", "34567", "56789", "01234", "CCIR1"};
    const Tone5Stage t = pack(d);
    EXPECT_EQ(row(t, 80), (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    EXPECT_EQ(row(t, 96), (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
    // An empty code: no digits and no standard, its transpond row the same.
    EXPECT_EQ(row(t, 81), std::vector<int>(16, 255));
    EXPECT_EQ(row(t, 97), std::vector<int>(16, 255));
}

TEST_F(FiveToneBlock, DefaultsPacked) {
    const Tone5Stage t = pack(defaults());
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
    Pack_5tone(s, defaults(), t);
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
    const FiveToneData d = defaults();
    const Tone5Stage first = pack(d);
    // The shared work rows are also the two-tone editor's: what it leaves there goes nowhere.
    s.Tone_Rows.fill(77);
    EXPECT_EQ(pack(d), first);
    Tone5Stage again = first;
    Pack_5tone(s, d, again);
    EXPECT_EQ(again, first);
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
    FiveToneData d;
    Unpack_Stage(s, t, d);
    EXPECT_EQ(d.std[0], (std::array<std::string, 3>{"2550", " ", "0"}));
    EXPECT_EQ(d.enc[0][4], "");
    EXPECT_EQ(d.dec[0][0], "");
    EXPECT_EQ(d.encTimes, (std::array<int, 4>{100, 40, 20, 0}));
    EXPECT_EQ(d.resetTime, 79);
    EXPECT_EQ(d.backTime, 20);
    EXPECT_EQ(std::pair(d.back, d.bcl), std::pair(1, 1));
    EXPECT_EQ(d.dec[2][2], "3.Monitor");
    EXPECT_EQ(d.dec[2][4], "");

    // Untouched, the settings go back as they came; stored as they show, the reply bytes go back
    // as 1 and 2.
    Tone5Stage back = t;
    Pack_5tone(s, d, back);
    EXPECT_EQ(std::vector<int>({back(143, 0), back(143, 1), back(143, 2), back(143, 3)}),
              std::vector<int>({90, 7, 1, 30}));
    d.edited = FiveToneEdits();
    Pack_5tone(s, d, back);
    EXPECT_EQ(std::vector<int>({back(143, 0), back(143, 1), back(143, 2), back(143, 3)}),
              std::vector<int>({79, 1, 2, 20}));
}

// A field the user changed writes its own bytes, and the copies of them the other rows carry;
// every other byte stays as the rows held it, also where the window cannot show it as it is.
// Only the tone tables are written whatever the rows held.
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
    FiveToneData shown;
    Unpack_Stage(s, read, shown);
    ASSERT_EQ(shown.enc[0][0].substr(0, 2), " 2");
    ASSERT_EQ(shown.dec[0][0], "");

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
        std::function<void(FiveToneData&)> change;
        Bytes bytes;
    } cases[] = {
        {"nothing", [](FiveToneData&) {}, {}},
        {"standard 3, period 150 ms",
         [](FiveToneData& d) {
             d.std[2][0] = "150";
             d.edited.std[2][0] = true;
         },
         {{66, 0, 15}}},
        {"standard 15, repeat digit emptied",
         [](FiveToneData& d) {
             d.std[14][2] = "";
             d.edited.std[14][2] = true;
         },
         {{78, 2, 255}}},
        {"encode code 1, frame 1: its own row only",
         [](FiveToneData& d) {
             d.enc[0][0] = "FEDCB";
             d.edited.enc[0][0] = true;
         },
         code({80}, 0)},
        {"encode code 2, frame 3: and its transpond row's copy",
         [](FiveToneData& d) {
             d.enc[1][2] = "FEDCB";
             d.edited.enc[1][2] = true;
         },
         code({81, 97}, 10)},
        {"encode code 4, transpond code",
         [](FiveToneData& d) {
             d.enc[3][3] = "FEDCB";
             d.edited.enc[3][3] = true;
         },
         code({99}, 0)},
        {"encode code 5, standard EIA: and its transpond row's copy",
         [](FiveToneData& d) {
             d.enc[4][4] = "EIA";
             d.edited.enc[4][4] = true;
         },
         {{84, 15, 10}, {100, 15, 10}}},
        {"delay 2, 70 ms: and the decode section's copy",
         [](FiveToneData& d) {
             d.encTimes[1] = 7;
             d.edited.encTimes[1] = true;
         },
         {{111, 1, 7}, {127, 1, 7}}},
        {"decode code 1, standard ZVEI1: and its function row's copy",
         [](FiveToneData& d) {
             d.dec[0][0] = "ZVEI1";
             d.edited.dec[0][0] = true;
         },
         {{112, 15, 3}, {128, 15, 3}}},
        {"decode code 2, frame 2",
         [](FiveToneData& d) {
             d.dec[1][3] = "FEDCB";
             d.edited.dec[1][3] = true;
         },
         code({113}, 5)},
        {"decode code 3, frame 3: its last digit also in its function row",
         [](FiveToneData& d) {
             d.dec[2][5] = "FEDCB";
             d.edited.dec[2][5] = true;
         },
         [&] {
             Bytes b = code({114}, 10);
             b.emplace_back(130, 14, 11);
             return b;
         }()},
        {"decode code 6, function after frame 2",
         [&](FiveToneData& d) {
             d.dec[5][4] = s.Call_Type_Name[6];
             d.edited.dec[5][4] = true;
         },
         {{133, 6, 6}}},
        {"decode code 7, transpond code",
         [](FiveToneData& d) {
             d.dec[6][7] = "FEDCB";
             d.edited.dec[6][7] = true;
         },
         code({134}, 0)},
        {"decode code 8, CTRL after frame 3 cleared",
         [](FiveToneData& d) { d.Dec_Action_Table[7][4] &= ~Act_Ctrl; },
         {{135, 12, 0xF8}}},
        {"reset 300 ms, reply when free",
         [](FiveToneData& d) {
             d.resetTime = 2;
             d.bcl = 0;
             d.edited.resetTime = d.edited.bcl = true;
         },
         {{143, 0, 2}, {143, 2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FiveToneData d = shown;
        c.change(d);
        Tone5Stage want = tables;
        for (const auto& [r, b, v] : c.bytes)
            want(r, b) = static_cast<Int16>(v);
        Tone5Stage got = read;
        Pack_5tone(s, d, got);
        for (int r = 0; r < Stage_Rows; ++r)
            EXPECT_EQ(row(got, r), row(want, r)) << "row " << r;
    }
}

TEST_F(FiveToneBlock, FunctionCellsInTheCurrentLanguage) {
    Tone5Stage t;
    t(Func_Row_First, Func_Call_Type) = 3;
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    FiveToneData d;
    Unpack_Stage(s, t, d);
    EXPECT_EQ(d.dec[0][2], "3.监听");
    EXPECT_EQ(defaults().dec[0][2], "1.主叫");
    EXPECT_EQ(Dec_Frame_Caption(3, true), "4 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(Dec_Frame_Caption(14, false), "Execute after Code 15 Decode Succeeded ");
}

TEST_F(FiveToneBlock, DefaultsKeepCodesThatHaveNone) {
    FiveToneData d;
    d.enc[4] = {"11111", "", "", "", "EEA"};
    d.dec[4][0] = "EIA";
    d.Dec_Action_Table[4] = {1, 2, 3, 4, 5, 6};
    d.Dec_Action_Table[0] = {0, 31, 0, 0, 0, 0};
    d.back = 1;
    d.std[2][0] = "200";
    Default_5tone(s, d);
    EXPECT_EQ(d.enc[4][0], "11111");
    EXPECT_EQ(d.dec[4][0], "EIA");
    EXPECT_EQ(d.Dec_Action_Table[4], (std::array<Int16, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.Dec_Action_Table[0], (std::array<Int16, 6>{3, 31, 0, 0, 0, 0}));
    EXPECT_EQ(d.back, 1);
    EXPECT_EQ(d.std[2][0], "70");
    EXPECT_EQ(d.enc[14], (std::array<std::string, 5>{"23456", "45678", "67890", "12345", "MODAT"}));
    EXPECT_EQ(d.dec[14], (std::array<std::string, 8>{"MODAT", "23456", "1.Primary Caller ID",
                                                     "45678", "2.Secondary Caller ID", "67890",
                                                     "0.Open Speak", "12345"}));
}

TEST_F(FiveToneBlock, PackUnpackPackIsStable) {
    // Untouched, the rows pack back as they came (but for the tone tables); every field stored as
    // it shows packs the same a second time.
    for (const Tone5Stage& first :
         {pack(defaults()), stageOf([](int r, int c) { return (r * 37 + c * 11) % 256; })}) {
        FiveToneData d;
        Unpack_Stage(s, first, d);
        Tone5Stage untouched = first;
        Pack_5tone(s, d, untouched);
        for (int r = Std_Row_First; r < Stage_Rows; ++r)
            ASSERT_EQ(row(untouched, r), row(first, r)) << r;
        d.edited = FiveToneEdits();
        Tone5Stage once = first;
        Pack_5tone(s, d, once);
        FiveToneData d2;
        Unpack_Stage(s, once, d2);
        d2.edited = FiveToneEdits();
        Tone5Stage twice = once;
        Pack_5tone(s, d2, twice);
        EXPECT_EQ(twice, once);
    }
    // The defaults as shown from their rows store those rows again.
    const Tone5Stage a = pack(defaults());
    FiveToneData d;
    Unpack_Stage(s, a, d);
    d.edited = FiveToneEdits();
    EXPECT_EQ(pack(d), a);
}

TEST_F(FiveToneBlock, ReadRepliesUnpackLikeTheirRows) {
    const Tone5Stage want = stageOf([](int r, int c) { return (r * 5 + c * 3 + 1) % 256; });
    RxTable rx;
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < 64; ++i)
            rx(2 + k, 5 + i) = want(Std_Row_First + 4 * k + i / 16, i % 16);
    FiveToneData fromReplies;
    Tone5Stage read = stageOf([](int, int) { return 9; });
    Unpack_Rx(s, rx, read, fromReplies);
    FiveToneData fromRows;
    Unpack_Stage(s, want, fromRows);
    EXPECT_EQ(fromReplies.std, fromRows.std);
    EXPECT_EQ(fromReplies.enc, fromRows.enc);
    EXPECT_EQ(fromReplies.dec, fromRows.dec);
    EXPECT_EQ(fromReplies.Dec_Action_Table, fromRows.Dec_Action_Table);
    // The rows read from 0x2400 on; the tone tables are never read.
    for (int r = 0; r < Stage_Rows; ++r)
        ASSERT_EQ(row(read, r), r < Std_Row_First ? std::vector<int>(16, 9) : row(want, r)) << r;
    EXPECT_EQ(fromReplies.resetTime, fromRows.resetTime);
    // The last section is left in the shared work rows.
    EXPECT_EQ(s.Tone_Rows(15, 3), want(143, 3));
}

TEST_F(FiveToneBlock, Lists) {
    const std::vector<std::string> p = Period_List();
    EXPECT_EQ(p.size(), 19u);
    EXPECT_EQ(p.front(), "20");
    EXPECT_EQ(p.back(), "200");
    EXPECT_EQ(Digit_List().size(), 16u);
    EXPECT_EQ(Delay_List()[40], "400");
    EXPECT_EQ(Delay_List().back(), "1000");
    EXPECT_EQ(Reset_List()[59], "6000");
    EXPECT_EQ(Reset_List().size(), 80u);
    EXPECT_EQ(Back_List()[5], "1000");
    EXPECT_EQ(Back_List().back(), "2500");
    EXPECT_EQ(Std_Names()[8], "PDZVEI");
    EXPECT_EQ(Dec_Picker_Items(s, 1).size(), 15u);
    EXPECT_EQ(Dec_Picker_Items(s, 5)[3], "3.Monitor");
}

} // namespace
} // namespace zepha
