#include "app/startup.h"
#include "editors/calibration/adj_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zepha::adj {
namespace {

// A block of marker values, so that a store that touches another byte shows.
AdjTable markedBlock() {
    AdjTable a;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            a(r, c) = static_cast<Int16>((r * 16 + c) * 7 % 256);
    return a;
}

// Every cell other than the listed ones is as in `before`.
void expectOnlyChanged(const AdjTable& before, const AdjTable& after,
                       std::vector<std::pair<int, int>> cells) {
    for (int r = 0; r < 17; ++r)
        for (int c = 0; c < 17; ++c) {
            if (std::find(cells.begin(), cells.end(), std::pair{r, c}) != cells.end())
                continue;
            ASSERT_EQ(after(r, c), before(r, c)) << "cell " << r << ", " << c;
        }
}

std::vector<int> rowBytes(const AdjTable& a, int row, int first, int count) {
    std::vector<int> v;
    for (int c = first; c < first + count; ++c)
        v.push_back(a(row, c));
    return v;
}

TEST(AdjPoints, LabelsRunFromTheBottomOfTheBandToItsTop) {
    // The bands the window lays its points over, VHF and UHF first.
    EXPECT_EQ(Adj_Freq_Min, (std::array<int, 5>{130, 400, 400, 480, 0}));
    EXPECT_EQ(Adj_Freq_Max, (std::array<int, 5>{180, 520, 470, 520, 0}));

    const PointLayout vhf = Point_Layout(130, 180, Vhf_Step(130, 180));
    EXPECT_EQ(Vhf_Step(130, 180), 4);
    EXPECT_EQ(vhf.boxes, 14);
    EXPECT_TRUE(vhf.topReached);
    EXPECT_EQ(std::vector<std::string>(vhf.labels.begin(), vhf.labels.end()),
              (std::vector<std::string>{"130MHZ", "134MHZ", "138MHZ", "142MHZ", "146MHZ", "150MHZ",
                                        "154MHZ", "158MHZ", "162MHZ", "166MHZ", "170MHZ", "174MHZ",
                                        "178MHZ", "180MHZ", ""}));

    const PointLayout uhf = Point_Layout(400, 520, Uhf_Step(400, 520));
    EXPECT_EQ(Uhf_Step(400, 520), 10);
    EXPECT_EQ(uhf.boxes, 13);
    EXPECT_EQ(std::vector<std::string>(uhf.labels.begin(), uhf.labels.end()),
              (std::vector<std::string>{"400MHZ", "410MHZ", "420MHZ", "430MHZ", "440MHZ", "450MHZ",
                                        "460MHZ", "470MHZ", "480MHZ", "490MHZ", "500MHZ", "510MHZ",
                                        "520MHZ", "", ""}));

    // A range too small for a step of its own: 1 MHz apart; a wide one never reaches its top.
    EXPECT_EQ(Vhf_Step(130, 131), 1);
    EXPECT_EQ(Uhf_Step(400, 401), 1);
    const PointLayout wide = Point_Layout(100, 400, 10);
    EXPECT_EQ(wide.boxes, 15);
    EXPECT_FALSE(wide.topReached);
    EXPECT_EQ(wide.labels[14], "240MHZ");
}

TEST(AdjPoints, PowerBoxesReachOnlyThePowerRows) {
    EXPECT_EQ(Power_Row(Page::High_Power, Vhf), 0);
    EXPECT_EQ(Power_Row(Page::High_Power, Uhf), 1);
    EXPECT_EQ(Power_Row(Page::Low_Power, Vhf), 2);
    EXPECT_EQ(Power_Row(Page::Low_Power, Uhf), 3);
    // Never the register table after them.
    EXPECT_EQ(Power_Row(Page::Squelch, Vhf), -1);
    EXPECT_EQ(Power_Row(Page::Range, Uhf), -1);
}

TEST(AdjBoxes, ValueOfAPowerOrThresholdBox) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2", 2},
        {"25", 25},
        {"255", 255},
        {"256", std::nullopt},
        {"", 0},
        {"  ", 0},
        {" 12 ", 12},
        {"0099", 99},
        {"1a", {}},
        {"-1", {}},
        {"1.5", {}},
        {"1 2", {}},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Box_Value(c.text), c.value) << '"' << c.text << '"';
}

// ---- Lists ----

TEST(AdjLists, ItemsOfEachList) {
    // The numbers from 0 to `last`, each after one blank, as the deviation, volume and
    // bandwidth lists hold them.
    auto blankNumbers = [](int last) {
        std::vector<std::string> items;
        for (int v = 0; v <= last; ++v)
            items.push_back(" " + std::to_string(v));
        return items;
    };
    const struct {
        AudioList list;
        std::vector<std::string> items;
    } cases[] = {
        {AudioList::Dev_Voice, blankNumbers(127)},
        {AudioList::Dev_Ctcss, blankNumbers(63)},
        {AudioList::Dev_Dcs, blankNumbers(63)},
        {AudioList::Rx_VH, blankNumbers(15)},
        {AudioList::Rx_VL, blankNumbers(15)},
        {AudioList::Ctdcs_Bw, {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
        {AudioList::Pre, {"OFF", "ON"}},
        {AudioList::V_Hpf, {"OFF", "ON"}},
        {AudioList::V_Lpf, {"OFF", "ON"}},
    };
    ASSERT_EQ(std::size(cases), std::size(Audio_Lists));
    for (const auto& c : cases)
        EXPECT_EQ(Audio_List_Items(c.list), c.items) << static_cast<int>(c.list);
}

TEST(AdjLists, EachListStoresOnlyItsOwnBits) {
    const struct {
        AudioList list;
        int set;
        int item;
        std::vector<std::pair<int, int>> cells; // (column, value) of the audio row
        Int16 byte15 = 0x44;                    // bits 6 and 2 carried, nothing else set
    } cases[] = {
        {AudioList::Dev_Voice, 0, 127, {{10, 127}}},
        {AudioList::Dev_Ctcss, 1, 63, {{11, 63}}},
        {AudioList::Dev_Dcs, 0, 5, {{12, 5}}},
        // Coarse 9 and fine 15 make 0x9F; each nibble alone leaves the other.
        {AudioList::Rx_VH, 0, 9, {{13, 0x93}}},
        {AudioList::Rx_VL, 1, 15, {{13, 0x3F}}},
        // Index 5: 2 into byte 14, bit 7 of byte 15 set, the other bits of 15 as they were.
        {AudioList::Ctdcs_Bw, 0, 5, {{14, 2}, {15, 0xC4}}},
        {AudioList::Ctdcs_Bw, 1, 6, {{14, 3}, {15, 0x44}}},
        {AudioList::Pre, 0, 1, {{15, 0x4C}}},
        {AudioList::V_Hpf, 1, 1, {{15, 0x47}}},
        {AudioList::V_Lpf, 0, 1, {{15, 0x74}}},
        {AudioList::V_Lpf, 0, 0, {{15, 0x44}}, 0x74},
        {AudioList::V_Hpf, 0, 0, {{15, 0xC4}}, 0xC7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "list " << static_cast<int>(c.list) << " item " << c.item);
        AdjTable a = markedBlock();
        const int row = 10 + c.set;
        a(row, 13) = 0x33;
        a(row, 15) = c.byte15;
        const AdjTable before = a;
        Audio_Store(a, c.set, c.list, c.item);
        std::vector<std::pair<int, int>> changed;
        for (const auto& [col, value] : c.cells) {
            EXPECT_EQ(a(row, col), value) << "column " << col;
            changed.emplace_back(row, col);
        }
        expectOnlyChanged(before, a, changed);
        // What is stored reads back as the item chosen.
        EXPECT_EQ(Audio_Item(a, c.set, c.list), c.item);
    }
}

TEST(AdjLists, ShownItemOfStoredBytes) {
    AdjTable a;
    a(10, 14) = 3;    // bandwidth: byte 14 = 3, bit 7 clear: index 6
    a(10, 15) = 0x01; // one high-pass bit alone shows ON
    a(11, 15) = 0x90; // low-pass bit 4 alone shows ON, bit 7 adds 1 to the bandwidth
    a(11, 14) = 1;
    a(11, 13) = 0x9F;
    EXPECT_EQ(Audio_Item(a, 0, AudioList::Ctdcs_Bw), 6);
    EXPECT_EQ(Audio_Item(a, 0, AudioList::V_Hpf), 1);
    EXPECT_EQ(Audio_Item(a, 0, AudioList::V_Lpf), 0);
    EXPECT_EQ(Audio_Item(a, 0, AudioList::Pre), 0);
    EXPECT_EQ(Audio_Item(a, 1, AudioList::V_Lpf), 1);
    EXPECT_EQ(Audio_Item(a, 1, AudioList::Ctdcs_Bw), 3);
    EXPECT_EQ(Audio_Item(a, 1, AudioList::Rx_VH), 9);
    EXPECT_EQ(Audio_Item(a, 1, AudioList::Rx_VL), 15);

    // Values no item shows: the list shows nothing (and so stores nothing).
    a(10, 10) = 128;
    a(10, 11) = 64;
    a(10, 14) = 4; // index 8 and up
    a(12, 3) = 8;
    EXPECT_EQ(Audio_Item(a, 0, AudioList::Dev_Voice), -1);
    EXPECT_EQ(Audio_Item(a, 0, AudioList::Dev_Ctcss), -1);
    EXPECT_EQ(Audio_Item(a, 0, AudioList::Ctdcs_Bw), -1);
    EXPECT_EQ(Squelch_Open_Item(a, Vhf, 3), -1);
}

TEST(AdjLists, SquelchOpeningValuesAndTransmitPermission) {
    AdjTable a = markedBlock();
    const AdjTable before = a;
    Squelch_Open_Store(a, Uhf, 9, 7);
    Squelch_Open_Store(a, Vhf, 0, 8); // no such item
    EXPECT_EQ(a(13, 9), 7);
    expectOnlyChanged(before, a, {{13, 9}});

    for (auto [byte, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {7, 2}, {255, 2}}) {
        a(12, 10) = static_cast<Int16>(byte);
        EXPECT_EQ(Tx_Allowed_Value(a, Vhf), shown) << byte;
    }
}

// ---- Band limits ----

TEST(AdjLimits, TwoBytesAndTheirText) {
    const struct {
        const char* text;
        Byte b0, b1;
    } cases[] = {{"136", 1, 0x36}, {"400", 4, 0x00}, {"479", 4, 0x79}, {"173", 1, 0x73}};
    for (const auto& c : cases) {
        EXPECT_EQ(Band_Lim_Bytes(c.text), (std::array<Byte, 2>{c.b0, c.b1})) << c.text;
        EXPECT_EQ(Band_Lim_Text(c.b0, c.b1), c.text);
    }
    // A box's whole MHz, whatever the box holds around them: two digits are no hundreds.
    const struct {
        const char* text;
        Byte b0, b1;
    } typed[] = {{"99", 0, 0x99}, {"0150", 1, 0x50}, {"150.7", 1, 0x50}, {" 7x", 0, 0x07}};
    for (const auto& c : typed)
        EXPECT_EQ(Band_Lim_Bytes(c.text), (std::array<Byte, 2>{c.b0, c.b1})) << c.text;
    // A nibble above 9 reads as two digits.
    EXPECT_EQ(Band_Lim_Text(1, 0x3C), "1312");
    EXPECT_EQ(Band_Lim_Text(0, 0), "000");
}

TEST(AdjLimits, KeysOfALimitBox) {
    EXPECT_TRUE(Limit_Key_Accepted('1', 1));
    EXPECT_TRUE(Limit_Key_Accepted('9', 3));
    EXPECT_FALSE(Limit_Key_Accepted('0', 4)) << "a fourth character";
    EXPECT_FALSE(Limit_Key_Accepted('a', 1));
    EXPECT_FALSE(Limit_Key_Accepted(' ', 1));
    EXPECT_FALSE(Limit_Key_Accepted('.', 2));
    // Backspace and the other control keys always pass, also in an over-long box.
    EXPECT_TRUE(Limit_Key_Accepted(8, 5));
    EXPECT_TRUE(Limit_Key_Accepted(13, 5));
}

TEST(AdjLimits, ChecksOfLeavingABox) {
    const struct {
        int band;
        bool upper;
        const char* low;
        const char* high;
        LimitFault fault;
    } cases[] = {
        {Vhf, false, "136", "173", LimitFault::None},
        {Vhf, false, "130", "180", LimitFault::None},
        {Vhf, false, "129", "173", LimitFault::Low_Below_Min},
        {Vhf, false, "150", "140", LimitFault::Low_Above_High},
        {Vhf, false, "", "173", LimitFault::Low_Below_Min},
        {Vhf, true, "136", "190", LimitFault::High_Above_Max},
        {Vhf, true, "150", "140", LimitFault::High_Below_Low},
        {Vhf, true, "136", "180", LimitFault::None},
        {Uhf, false, "400", "479", LimitFault::None},
        {Uhf, false, "399", "479", LimitFault::Low_Below_Min},
        {Uhf, true, "400", "521", LimitFault::High_Above_Max},
        // A box's value is its leading number, whatever follows it (a paste).
        {Vhf, false, "0150", "173", LimitFault::None},
        {Vhf, false, "150x", "173", LimitFault::None},
        {Vhf, true, "136", "0150", LimitFault::None},
        {Vhf, true, "136", "15a", LimitFault::High_Below_Low},
        {Vhf, false, "x150", "173", LimitFault::Low_Below_Min},
        {Vhf, false, "180.5", "180", LimitFault::Low_Above_High},
        // Beside a box that shows what the radio brought outside the band: checked against it
        // as it stands. A lower limit above the band is no fault while the upper one is higher.
        {Vhf, false, "190", "200", LimitFault::None},
        {Vhf, false, "201", "200", LimitFault::Low_Above_High},
        {Vhf, false, "150", "1312", LimitFault::None},
        {Vhf, true, "100", "120", LimitFault::None},
        {Vhf, true, "100", "99", LimitFault::High_Below_Low},
        {Uhf, true, "350", "380", LimitFault::None},
        // Four digits (a paste) are no limit two bytes hold: beside an upper box that shows even
        // more, the lower one is above every limit of the band.
        {Vhf, false, "1312", "1400", LimitFault::Low_Above_Max},
        {Vhf, false, "1500", "1400", LimitFault::Low_Above_High},
        {Vhf, true, "136", "1000", LimitFault::High_Above_Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.band << (c.upper ? " upper " : " lower ") << c.low << " - " << c.high);
        EXPECT_EQ(c.upper ? Check_High(c.band, c.low, c.high) : Check_Low(c.band, c.low, c.high),
                  c.fault);
    }
    const struct {
        const char* text;
        const char* stored;
    } stored[] = {{"150", "150"},   {"0150", "150"},  {"150x", "150"}, {" 173 ", "173"},
                  {"150.7", "150"}, {"1.5e2", "150"}, {"99", "099"}};
    for (const auto& c : stored)
        EXPECT_EQ(Limit_Stored_Text(c.text), c.stored) << c.text;
    EXPECT_EQ(Limit_Fallback(Vhf, false), "130");
    EXPECT_EQ(Limit_Fallback(Vhf, true), "180");
    EXPECT_EQ(Limit_Fallback(Uhf, false), "400");
    EXPECT_EQ(Limit_Fallback(Uhf, true), "520");

    // Each fault in its own words.
    const struct {
        LimitFault fault;
        const char* en;
        const char* cn;
    } texts[] = {
        {LimitFault::Low_Below_Min,
         "Receive frequency of lower limit can't less than the lowest of work frequency. ",
         "下限频率不可小于该频段最低工作频率"},
        {LimitFault::Low_Above_High,
         "Receive frequency of lower limit can't more than receive frequency of upper limit.",
         "下限频率不可大于该频段上限频率"},
        {LimitFault::Low_Above_Max,
         "Receive frequency of lower limit can't more than the highest of work frequency. ",
         "下限频率不可大于该频段最大工作频率"},
        {LimitFault::High_Above_Max,
         "Receive frequency of upper limit can't more than the highest of work frequency. ",
         "上限频率不可大于该频段最大工作频率"},
        {LimitFault::High_Below_Low,
         "Receive frequency of lower limit can't more than receive frequency of upper limit.",
         "上限频率不可小于该频段下限频率"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(Limit_Fault_Text(t.fault, false), t.en);
        EXPECT_EQ(Limit_Fault_Text(t.fault, true), t.cn);
    }
}

TEST(AdjLimits, StoringALimitWritesItsOwnTwoBytesOnly) {
    const struct {
        int band;
        bool upper;
        const char* text;
        int row, col;
        std::vector<int> bytes;
    } cases[] = {
        {Vhf, false, "140", 12, 11, {1, 0x40}},
        {Vhf, true, "170", 12, 13, {1, 0x70}},
        {Uhf, false, "410", 13, 11, {4, 0x10}},
        {Uhf, true, "0479", 13, 13, {4, 0x79}}, // a paste, stored as the limit it was checked as
        {Vhf, false, "190", 12, 11, {1, 0x90}},
        {Vhf, true, "099", 12, 13, {0, 0x99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AdjTable a = markedBlock();
        const AdjTable before = a;
        Store_Limit(a, c.band, c.upper, c.text);
        EXPECT_EQ(rowBytes(a, c.row, c.col, 2), c.bytes);
        expectOnlyChanged(before, a, {{c.row, c.col}, {c.row, c.col + 1}});
    }

    // Bytes no box can hold as they are (a units nibble of 14, a hundreds byte of 0x14) show as
    // "0414" and "436"; a box still showing them keeps them.
    AdjTable odd = markedBlock();
    odd(13, 11) = 0;
    odd(13, 12) = 0x4E;
    odd(13, 13) = 0x14;
    odd(13, 14) = 0x36;
    const AdjTable oddBefore = odd;
    Store_Limit(odd, Uhf, false, "0414");
    Store_Limit(odd, Uhf, true, "436");
    EXPECT_EQ(odd, oddBefore);
    // Once the user changes one, it is stored as checked.
    Store_Limit(odd, Uhf, true, "437");
    EXPECT_EQ(rowBytes(odd, 13, 11, 4), (std::vector<int>{0, 0x4E, 4, 0x37}));
}

// ---- Power-on text ----

TEST(AdjPowerOnText, StoringALineCentresIt) {
    const struct {
        const char* text;
        std::vector<int> bytes;
    } cases[] = {
        {"AB", {32, 32, 65, 66, 32, 32}},
        {"A B", {32, 65, 32, 66, 32, 32}}, // an inner blank stays a blank
        {"ABCDEF", {65, 66, 67, 68, 69, 70}},
        {"", {32, 32, 32, 32, 32, 32}},
        {"   ", {32, 32, 32, 32, 32, 32}},
        {"ABCDEFGH", {65, 66, 67, 68, 69, 70}}, // cut to six
        {"  q-1  ", {32, 81, 45, 49, 32, 32}},
        {"A?", {32, 32, 65, 11, 32, 32}},
        {"中B", {32, 32, 11, 66, 32, 32}}, // one character, not three bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int first : {0, 6}) {
            AdjTable a = markedBlock();
            const AdjTable before = a;
            Pon_Store_Line(a, first, c.text);
            EXPECT_EQ(rowBytes(a, 14, first, 6), c.bytes);
            std::vector<std::pair<int, int>> line;
            for (int k = 0; k < 6; ++k)
                line.emplace_back(14, first + k);
            expectOnlyChanged(before, a, line);
        }
    }
}

TEST(AdjPowerOnText, ShownTextAndShowingAgain) {
    const struct {
        std::vector<int> codes;
        const char* shown;
    } cases[] = {
        {{32, 65, 66, 67, 32, 32}, "ABC "}, {{65, 66, 67, 32, 32, 32}, "ABC "},
        {{32, 65, 32, 66, 32, 32}, "A B "}, {{65, 66, 67, 68, 69, 70}, "ABCDEF"},
        {{0, 0, 0, 0, 0, 0}, ""},           {{65, 11, 66, 0x71, 255, 67}, "ABC"},
        {{32, 32, 32, 32, 32, 32}, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        AdjTable a;
        for (int k = 0; k < 6; ++k)
            a(15, 10 + k) = static_cast<Int16>(c.codes[static_cast<std::size_t>(k)]);
        EXPECT_EQ(Pon_Text(a, 15, 10), c.shown);
    }

    // The line as shown, typed back by the user, is stored centred; once centred it stays so.
    AdjTable a;
    for (int k = 0; k < 6; ++k)
        a(14, k) = std::vector<Int16>{65, 32, 66, 67, 32, 32}[static_cast<std::size_t>(k)];
    Pon_Store_Line(a, 0, Pon_Text(a, 14, 0));
    EXPECT_EQ(rowBytes(a, 14, 0, 6), (std::vector<int>{32, 65, 32, 66, 67, 32}));
    Pon_Store_Line(a, 0, Pon_Text(a, 14, 0));
    EXPECT_EQ(rowBytes(a, 14, 0, 6), (std::vector<int>{32, 65, 32, 66, 67, 32}));
}

TEST(AdjBlock, DefaultReplacesEveryRowAndClearsTheVersion) {
    ProgramState s;
    initStartupState(s);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            s.Adj_Data(r, c) = 9;
    Restore_Defaults(s);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(s.Adj_Data(r, c), s.Adj_Def(r, c)) << r << ", " << c;
    EXPECT_EQ(rowBytes(s.Adj_Data, 15, 0, 16), std::vector<int>(16, 0));
    EXPECT_EQ(Pon_Text(s.Adj_Data, 14, 0), "QMR ");
    EXPECT_EQ(Pon_Text(s.Adj_Data, 14, 6), "TNW630");
}

} // namespace
} // namespace zepha::adj
