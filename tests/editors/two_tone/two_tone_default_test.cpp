// What Default sets in the two-tone editor, as the window shows it from the bytes: the encode
// codes and times, the decode codes and their tones, the reset time; and what it leaves alone.
#include "editors/two_tone/two_tone_block.h"
#include "editors/two_tone/two_tone_default.h"
#include "shell/language_text.h"
#include "two_tone_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace two_tone;

class TwoToneDefault : public TwoToneCore {
protected:
    // Decode code `code` (1..15) as its grid row shows it.
    std::vector<std::string> decodeRow(const Tone2Stage& t, int code) const {
        std::vector<std::string> cells;
        for (int col = 1; col <= Dec_Cols; ++col)
            cells.push_back(Dec_Cell(s, t, code - 1, col));
        return cells;
    }
    static std::array<std::string, 4> tones(const Tone2Stage& t, int code) {
        std::array<std::string, 4> boxes;
        for (int i = 0; i < 4; ++i)
            boxes[static_cast<std::size_t>(i)] = Dec_Tone_Box(t, code - 1, i);
        return boxes;
    }
};

TEST_F(TwoToneDefault, EncodeCodesAndTimes) {
    const Tone2Stage t = Default_2tone(s, Tone2Stage{});
    const struct {
        int code;
        const char* first;
        const char* second;
    } codes[] = {
        {1, "1981.0", "1124.0"},
        {2, "1358.0", "1446.0"},
        {3, "1540.0", "1640.0"},
        {4, "", ""},
        {11, "", ""},
        {12, "2200.0", "970.0"},
        {13, "1060.0", "1160.0"},
        {14, "1400.0", "1530.0"},
        {15, "1670.0", "1830.0"},
    };
    for (const auto& c : codes) {
        EXPECT_EQ(Enc_Cell(t, c.code - 1, 0), c.first) << "code " << c.code;
        EXPECT_EQ(Enc_Cell(t, c.code - 1, 1), c.second) << "code " << c.code;
    }
    // 600, 600 and 300 ms; the reset time 6000 ms.
    EXPECT_EQ((std::array<int, 3>{Enc_Time_Item(t, 0), Enc_Time_Item(t, 1), Enc_Time_Item(t, 2)}),
              (std::array<int, 3>{60, 60, 30}));
    EXPECT_EQ(Reset_Item(t), 59);
    // The bytes: code 12 is 2200 and 970 Hz.
    EXPECT_EQ(row(t, 11),
              std::vector<int>({0x98, 0x08, 0, 0, 0, 0, 0, 0, 0xCA, 0x03, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 15), std::vector<int>({60, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 47), std::vector<int>({59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TwoToneDefault, DecodeCodesInTheLanguageOfTheMoment) {
    const std::vector<std::string> forward = {
        "A-B", "1.Alert",           "1", "B-C", "2.Transpond", "2",
        "C-D", "3.Alert+Transpond", "3", "D-A", "0.None",      "4"};
    const std::vector<std::string> reversed = {
        "D-A", "0.None",      "4", "C-D", "3.Alert+Transpond", "3",
        "B-C", "2.Transpond", "2", "A-B", "1.Alert",           "1"};
    const Tone2Stage t = Default_2tone(s, Tone2Stage{});
    for (int code : {1, 2, 14})
        EXPECT_EQ(decodeRow(t, code), forward) << "code " << code;
    EXPECT_EQ(decodeRow(t, 15), reversed);
    // The bytes: pairs A-B 0, B-C 4, C-D 8, D-A 9; the response by its item.
    EXPECT_EQ(row(t, 16), std::vector<int>({0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4, 0, 0, 0, 0}));
    EXPECT_EQ(row(t, 30), std::vector<int>({9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1, 0, 0, 0, 0}));

    // In Chinese the responses are the Chinese items, with the same bytes.
    s.Lang_Chn = -1;
    Set_Language_Text(s);
    const Tone2Stage cn = Default_2tone(s, Tone2Stage{});
    EXPECT_EQ(decodeRow(cn, 1)[1], "1.提醒");
    EXPECT_EQ(decodeRow(cn, 15)[1], "0.无");
    EXPECT_EQ(row(cn, 16), row(t, 16));
}

TEST_F(TwoToneDefault, DecodeTonesAndTheirPeriods) {
    // Every code's tones: those of codes 1, 2, 14 and 15, none for the others, whatever they
    // held.
    Tone2Stage held;
    for (int r = Dec_Tones_Row_First; r < Reset_Row; ++r)
        for (int c = 0; c < 16; ++c)
            held(r, c) = 0x44; // 17476 Hz everywhere
    const Tone2Stage t = Default_2tone(s, held);
    const struct {
        int code;
        std::array<std::string, 4> boxes;
    } cases[] = {
        {1, {"1981.0", "1124.0", "1197.0", "1275.0"}},
        {2, {"1358.0", "1446.0", "1540.0", "1640.0"}},
        {3, {"", "", "", ""}},
        {5, {"", "", "", ""}},
        {13, {"", "", "", ""}},
        {14, {"2200.0", "970.0", "1060.0", "1160.0"}},
        {15, {"1400.0", "1530.0", "1670.0", "1830.0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tones(t, c.code), c.boxes) << "code " << c.code;
    for (int r = 34; r <= 44; ++r)
        EXPECT_EQ(row(t, r), std::vector<int>(16, 0)) << "codes 3 to 13, no tone and no period";

    // Code 1's tones in hertz and their periods in ticks of 0.000434028 ms (1000 / f / tick,
    // rounded half up).
    auto word = [&](int c) {
        return t(Dec_Tones_Row_First, c + 1) * 256 + t(Dec_Tones_Row_First, c);
    };
    EXPECT_EQ(std::vector<int>({word(0), word(2), word(4), word(6)}),
              std::vector<int>({1981, 1124, 1197, 1275}));
    EXPECT_EQ(std::vector<int>({word(8), word(10), word(12), word(14)}),
              std::vector<int>({1163, 2050, 1925, 1807}));
}

TEST_F(TwoToneDefault, CodesWithoutDefaultsAndBytesNoFieldHoldsKeepTheirs) {
    Tone2Stage held;
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < 16; ++c)
            held(r, c) = static_cast<Int16>((r * 7 + c) % 256);
    const Tone2Stage t = Default_2tone(s, held);
    const struct {
        int firstRow, lastRow, firstCol, lastCol;
    } kept[] = {
        {3, 10, 0, 15},                    // encode codes 4 to 11
        {0, 14, 2, 7},    {0, 14, 10, 15}, // encode codes: around the second tone
        {15, 15, 3, 15},                   // after the encode times
        {18, 28, 0, 15},                   // decode codes 3 to 13
        {16, 30, 12, 15},                  // after the four decode entries
        {31, 31, 0, 15},  {47, 47, 1, 15},
    };
    for (const auto& k : kept)
        for (int r = k.firstRow; r <= k.lastRow; ++r)
            for (int c = k.firstCol; c <= k.lastCol; ++c)
                ASSERT_EQ(t(r, c), held(r, c)) << r << "," << c;
    EXPECT_EQ(Default_2tone(s, t), t) << "a second Default changes nothing";
}

} // namespace
} // namespace zepha
