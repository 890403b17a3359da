/*
 * Tests the VFO rules that map the two VFO panels onto two 32-byte records in the memory image:
 * side A at rows 240-241 and side B at rows 242-243. The fixture selects band 0 for A and band 1
 * for B the way a band click does. Vfo_Band_Follow sets the side's band limits and texts, and only
 * if it takes the position is the band byte stored. The record layout used here is frequency
 * digits in bytes 8-15, offset digits in 16-21, receive and transmit tone pairs at 22 and 24, the
 * band in 26, nibble fields in 28-30, and power and bandwidth bits in 31. The tests check
 * normalising, band checks, repair of radio data, clamped decoding of any cell value, and that
 * each store leaves every other byte alone.
 */
#include "app/startup.h"
#include "cell_values.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zepha {
namespace {

class VfoRules : public ::testing::Test {
protected:
    void SetUp() override {
        initStartupState(s);
        // The texts are passed by reference because following a band may rewrite them; 145 lies in
        // band 0 (130 up to 180) and 440 in band 1 (400 up to 520), so both stay.
        std::string text = "145.00000";
        std::string range;
        selectBand(VfoSide::A, 0, text, range);
        text = "440.00000";
        selectBand(VfoSide::B, 1, text, range);
    }

    // A band list click, as the window makes it: the band's limits, the frequency and range
    // texts it follows with, then the band byte.
    void selectBand(VfoSide side, int position, std::string& text, std::string& range) {
        // The band byte is written only when Vfo_Band_Follow takes the position; for position 2 it
        // returns false, and the texts, limits and byte are left as they were.
        if (Vfo_Band_Follow(s, side, position, text, range))
            Vfo_Store_Choice(s, side, VfoList::Band, position);
    }

    // Each side has two rows of 16, so byte b is at row firstRow + b / 16, column b % 16; side B's
    // byte 26 is row 243, column 10.
    static int firstRow(VfoSide side) { return side == VfoSide::A ? 240 : 242; }
    int byte(VfoSide side, int b) const { return s.Mem_Image(firstRow(side) + b / 16, b % 16); }
    void setByte(VfoSide side, int b, int v) {
        s.Mem_Image(firstRow(side) + b / 16, b % 16) = static_cast<Int16>(v);
    }
    std::vector<int> bytes(VfoSide side, int first, int count) const {
        std::vector<int> out;
        for (int b = first; b < first + count; ++b)
            out.push_back(byte(side, b));
        return out;
    }
    void setBytes(VfoSide side, int first, std::vector<int> values) {
        for (int v : values)
            setByte(side, first++, v);
    }
    // The digit values of a normalised frequency text, a leading "0" added to 8 characters.
    static std::vector<int> digitsOf(std::string t) {
        // A frequency below 100 MHz has eight characters, so a zero is put in front: "66.50000"
        // gives the digits 0,6,6,5,0,0,0,0 for the eight frequency bytes.
        if (t.size() == 8)
            t = "0" + t;
        std::vector<int> out;
        for (char c : t)
            if (c != '.')
                out.push_back(c - '0');
        return out;
    }
    // This returns the whole 32-byte record, for before-and-after comparisons.
    std::vector<int> record(VfoSide side) const { return bytes(side, 0, 32); }

    ProgramState s;
};

TEST_F(VfoRules, FrequencyNormalisesOnTheTypedDigits) {
    // Every result keeps five decimals ending in 00, 25, 50 or 75. The cases pin down the edges:
    // 145.000245 drops to 145.00000 while 145.000249 gives 145.00025, and a doubled dot, a minus
    // sign or empty text give 0.00000.
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"145", "145.00000"},         {"145.5", "145.50000"},
        {"145.005", "145.00500"},     {"145.00625", "145.00625"},
        {"145.0125", "145.01250"},    {"145.01875", "145.01875"},
        {"145.0124", "145.01225"},    {"145.99999", "145.99975"},
        {"479.975", "479.97500"},     {"145.009", "145.00900"},
        {"145.1", "145.10000"},       {"145..5", "145.00000"},
        {"66.5", "66.50000"},         {" 145.0125 ", "145.01250"},
        {"145.000244", "145.00000"},  {"145.000249", "145.00025"},
        {"145.000245", "145.00000"},  {"145.000745", "145.00050"},
        {"145.0007451", "145.00075"}, {"145.0009999", "145.00075"},
        {"-145", "0.00000"},          {"", "0.00000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vfo_Freq_Normalise(c.typed), c.text) << c.typed;
}

TEST_F(VfoRules, FrequencyCheckKeepsTheBandAndStoresDigits) {
    // A frequency outside the band is replaced by a fixed one near the band's low or high end, and
    // the check reports Out_Of_Range: 130.02500 or 179.62500 for band 0, and 400.02500 or
    // 519.62500 for band 1. Empty text and "." count as below the band, and 1e30 as above it.
    const struct {
        VfoSide side;
        const char* typed;
        bool warned;
        const char* text;
    } cases[] = {
        {VfoSide::A, "145.009", false, "145.00900"},
        {VfoSide::A, "145.0124", false, "145.01225"},
        {VfoSide::A, "145.99999", false, "145.99975"},
        {VfoSide::A, "120", true, "130.02500"},
        {VfoSide::A, "185", true, "179.62500"},
        {VfoSide::A, "179.999", false, "179.99900"},
        {VfoSide::A, "179.9999", false, "179.99975"},
        {VfoSide::A, "130", false, "130.00000"},
        {VfoSide::A, "129.99999", true, "130.02500"},
        // The band ends below 180: 180 itself would be replaced at the next band check.
        {VfoSide::A, "180", true, "179.62500"},
        {VfoSide::A, "", true, "130.02500"},
        {VfoSide::A, ".", true, "130.02500"},
        {VfoSide::A, "1e30", true, "179.62500"},
        {VfoSide::B, "479.975", false, "479.97500"},
        {VfoSide::B, "400", false, "400.00000"},
        {VfoSide::B, "530", true, "519.62500"},
        {VfoSide::B, "520", true, "519.62500"},
        {VfoSide::B, "145", true, "400.02500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // SetUp runs again so each case starts from the fixture's bands and records.
        SetUp();
        const VfoSide other = c.side == VfoSide::A ? VfoSide::B : VfoSide::A;
        const auto otherBefore = record(other);
        auto ownBefore = record(c.side);

        std::string text = c.typed;
        // Vfo_Freq_Check rewrites text in place to the stored frequency, and then writes its
        // digits to bytes 8-15.
        EXPECT_EQ(Vfo_Freq_Check(s, c.side, text),
                  c.warned ? FreqCheck::Out_Of_Range : FreqCheck::In_Range);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(bytes(c.side, 8, 8), digitsOf(c.text));
        EXPECT_EQ(Vfo_Freq_Text(s, c.side), c.text);

        EXPECT_EQ(record(other), otherBefore);
        auto own = record(c.side);
        // Bytes 8-15 are copied back from before, so the comparison checks that nothing else in
        // the record changed.
        for (int b = 8; b < 16; ++b)
            own[static_cast<std::size_t>(b)] = ownBefore[static_cast<std::size_t>(b)];
        EXPECT_EQ(own, ownBefore);
    }
}

TEST_F(VfoRules, FrequencyBelow100MHzGetsALeadingZeroDigit) {
    // Only the limits held in the state are changed, and the check takes 66.5 as in range, so it
    // reads these limits rather than the band byte.
    s.vfoBandA.low = 66;
    s.vfoBandA.high = 89;
    std::string text = "66.5";
    EXPECT_EQ(Vfo_Freq_Check(s, VfoSide::A, text), FreqCheck::In_Range);
    EXPECT_EQ(text, "66.50000");
    EXPECT_EQ(bytes(VfoSide::A, 8, 8), (std::vector<int>{0, 6, 6, 5, 0, 0, 0, 0}));
    EXPECT_EQ(Vfo_Freq_Text(s, VfoSide::A), "66.50000");
}

// Digits that are no frequency show the band's default; a frequency outside the band shows as
// it is. Showing changes no byte.
TEST_F(VfoRules, FrequencyText) {
    // Side B is given digits and a band byte. A value that is no digit (255, 10, -1, 300) shows
    // the band's low default, and band 0xFF counts as band 1. Digits that are valid but outside
    // the band, such as 145.52510 in band 1, show as they are, and "99.00000" loses its leading
    // zero.
    const struct {
        std::vector<int> digits;
        int band;
        const char* text;
    } cases[] = {
        {{1, 3, 6, 0, 2, 5, 0, 0}, 0, "136.02500"},
        {{0, 9, 9, 0, 0, 0, 0, 0}, 0, "99.00000"},
        {{1, 4, 5, 5, 2, 5, 1, 0}, 1, "145.52510"},
        {{1, 3, 6, 255, 2, 5, 0, 0}, 0, "130.02500"},
        {{1, 4, 5, 10, 0, 0, 0, 0}, 1, "400.02500"},
        {{255, 255, 255, 255, 255, 255, 255, 255}, 0xFF, "400.02500"},
        {{-1, 4, -5, 0, 300, 5, 0, 0}, 0, "130.02500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setBytes(VfoSide::B, 8, c.digits);
        setByte(VfoSide::B, 26, c.band);
        // The record is saved so the test can check that showing the text writes nothing.
        const auto before = record(VfoSide::B);
        EXPECT_EQ(Vfo_Freq_Text(s, VfoSide::B), c.text);
        EXPECT_EQ(record(VfoSide::B), before);
    }
}

// What the radio sends outside its band, or not as digits, is put right; all else stays.
TEST_F(VfoRules, RadioRepairPutsTheFrequencyIntoTheBand) {
    // Digits inside the band stay, even off the 0.25 kHz grid. Digits below it (129.99999) or
    // above it (180) are replaced by 130.02500 or 179.62500, band 7 counts as band 1, and a digit
    // that is no digit gives the band's low default.
    const struct {
        std::vector<int> digits;
        int band;
        bool repaired;
        std::vector<int> after;
    } cases[] = {
        {{1, 3, 6, 0, 2, 5, 0, 0}, 0, false, {1, 3, 6, 0, 2, 5, 0, 0}},
        {{1, 4, 5, 5, 2, 5, 1, 0}, 0, false, {1, 4, 5, 5, 2, 5, 1, 0}}, // off the grid: kept
        {{1, 3, 0, 0, 0, 0, 0, 0}, 0, false, {1, 3, 0, 0, 0, 0, 0, 0}},
        {{1, 7, 9, 9, 9, 9, 9, 9}, 0, false, {1, 7, 9, 9, 9, 9, 9, 9}},
        {{1, 2, 9, 9, 9, 9, 9, 9}, 0, true, {1, 3, 0, 0, 2, 5, 0, 0}},
        {{1, 8, 0, 0, 0, 0, 0, 0}, 0, true, {1, 7, 9, 6, 2, 5, 0, 0}},
        {{1, 4, 5, 5, 2, 5, 0, 0}, 1, true, {4, 0, 0, 0, 2, 5, 0, 0}},
        {{5, 2, 0, 0, 0, 0, 0, 0}, 7, true, {5, 1, 9, 6, 2, 5, 0, 0}},
        {{1, 3, 6, 255, 2, 5, 0, 0}, 0, true, {1, 3, 0, 0, 2, 5, 0, 0}},
        {{255, 255, 255, 255, 255, 255, 255, 255}, 255, true, {4, 0, 0, 0, 2, 5, 0, 0}},
        {{4, 4, 0, -1, 0, 0, 0, 0}, 1, true, {4, 0, 0, 0, 2, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.digits));
        setBytes(VfoSide::A, 8, c.digits);
        setByte(VfoSide::A, 26, c.band);
        auto expected = record(VfoSide::A);
        // The expected record is the old one with only bytes 8-15 replaced by the repaired digits.
        std::copy(c.after.begin(), c.after.end(), expected.begin() + 8);
        const auto otherBefore = record(VfoSide::B);
        EXPECT_EQ(Vfo_Radio_Repair(s, VfoSide::A), c.repaired);
        EXPECT_EQ(record(VfoSide::A), expected);
        EXPECT_EQ(record(VfoSide::B), otherBefore);
        // A second repair of the same record finds nothing to change and returns false.
        EXPECT_FALSE(Vfo_Radio_Repair(s, VfoSide::A)) << "a repaired record is left alone";
    }
}

TEST_F(VfoRules, BandSelection) {
    std::string text = "145.02500";
    std::string range;
    // Moving A to band 1 replaces 145.02500, which lies outside 400 to 520, and sets the range
    // text and limits.
    selectBand(VfoSide::A, 1, text, range);
    EXPECT_EQ(text, "400.02500");
    EXPECT_EQ(range, "400 - 519.9950");
    EXPECT_EQ(byte(VfoSide::A, 26), 1);
    EXPECT_EQ(s.vfoBandA.low, 400);
    EXPECT_EQ(s.vfoBandA.high, 520);
    // The rewritten text must pass its own band check and store as the digits 4,0,0,0,2,5,0,0.
    EXPECT_EQ(Vfo_Freq_Check(s, VfoSide::A, text), FreqCheck::In_Range);
    EXPECT_EQ(bytes(VfoSide::A, 8, 8), (std::vector<int>{4, 0, 0, 0, 2, 5, 0, 0}));

    selectBand(VfoSide::A, 0, text, range);
    EXPECT_EQ(text, "130.02500");
    EXPECT_EQ(range, "130 - 179.9950");
    EXPECT_EQ(byte(VfoSide::A, 26), 0);

    // A frequency inside the band stays; so does the other side's state.
    text = "179.5";
    selectBand(VfoSide::A, 0, text, range);
    EXPECT_EQ(text, "179.5");
    EXPECT_EQ(s.vfoBandB.low, 400);

    // B moves to band 0 with 480 typed, which lies outside 130 to 180 and is replaced; row 243,
    // column 10 is B's band byte 26.
    text = "480";
    selectBand(VfoSide::B, 0, text, range);
    EXPECT_EQ(s.vfoBandB.high, 180);
    EXPECT_EQ(s.Mem_Image(243, 10), 0);
    EXPECT_EQ(text, "130.02500");

    // Not a band: nothing changes.
    text = "480";
    range = "x";
    // Position 2 is no band, so the follow returns false and neither text changes.
    selectBand(VfoSide::B, 2, text, range);
    EXPECT_EQ(text, "480");
    EXPECT_EQ(range, "x");
    // B's limits still come from the band 0 selection above.
    EXPECT_EQ(s.vfoBandB.low, 130);
}

// Each side takes the limits of the band its record names as the band list shows it: a byte
// beyond the list, or no byte value at all, is the last band. Nothing of the image changes.
TEST_F(VfoRules, BandLimitsFromTheImage) {
    // Band bytes 0xFF, 2, -1 and 0x100 all give band 1's limits of 400 to 520.
    const struct {
        int bandA, bandB;
        std::vector<double> limits; // A low, A high, B low, B high
    } cases[] = {
        {0, 1, {130, 180, 400, 520}},
        {1, 0, {400, 520, 130, 180}},
        {0xFF, 2, {400, 520, 400, 520}},
        {-1, 0x100, {400, 520, 400, 520}},
    };
    for (const auto& c : cases) {
        setByte(VfoSide::A, 26, c.bandA);
        setByte(VfoSide::B, 26, c.bandB);
        // The limits are cleared so the test can see that each one is written from the image.
        s.vfoBandA = s.vfoBandB = MhzRange{};
        // The whole image is copied so the test can check that reading the limits changes no byte.
        const MemImage before = s.Mem_Image;
        Vfo_Band_Limits_From_Image(s);
        EXPECT_EQ(
            (std::vector<double>{s.vfoBandA.low, s.vfoBandA.high, s.vfoBandB.low, s.vfoBandB.high}),
            c.limits)
            << c.bandA << " " << c.bandB;
        EXPECT_EQ(s.Mem_Image, before);
    }
}

// The texts the window sizes its boxes by: the range the band choice shows, and the band's
// highest frequency, which the frequency check takes as it stands.
TEST_F(VfoRules, LongestTextsOfEachBand) {
    // Bands 2 and -1 do not exist and give empty texts; each real band's highest frequency must
    // pass its own check unchanged.
    const struct {
        int band;
        const char* range;
        const char* top;
    } cases[] = {
        {0, "130 - 179.9950", "179.99975"},
        {1, "400 - 519.9950", "519.99975"},
        {2, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        EXPECT_EQ(Vfo_Range_Text(c.band), c.range);
        EXPECT_EQ(Vfo_Top_Freq_Text(c.band), c.top);
        // An empty top text means there is no band to select, so the rest of the case is skipped.
        if (*c.top == '\0')
            continue;
        std::string text = c.top;
        std::string range;
        selectBand(VfoSide::A, c.band, text, range);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(Vfo_Freq_Check(s, VfoSide::A, text), FreqCheck::In_Range);
        EXPECT_EQ(text, c.top);
    }
}

TEST_F(VfoRules, FrequencyKeysAndLength) {
    // A dot is refused only on empty or blank text. A digit is refused once the text holds nine
    // characters, not counting surrounding spaces. Backspace (8) is always accepted; letters,
    // space and minus never are.
    const struct {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"", '.', false},
        {"  ", '.', false},
        {"1", '.', true},
        {"145.", '.', true},
        {"145.01250", '.', true},
        {"", '1', true},
        {"145.0125", '0', true},
        {"145.01250", '0', false},
        {" 145.0125 ", '0', true},
        {"145.01250", 8, true},
        {"", 8, true},
        {"1", 'a', false},
        {"1", ' ', false},
        {"1", '-', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vfo_Freq_Key_Accepted(c.text, c.key), c.accepted) << c.text << " " << c.key;
    // Unlike the key filter, the length check counts spaces, so " 145.0125 " (ten characters) is
    // too long.
    EXPECT_FALSE(Vfo_Freq_Too_Long("145.01250"));
    EXPECT_TRUE(Vfo_Freq_Too_Long("145.01250."));
    EXPECT_TRUE(Vfo_Freq_Too_Long(" 145.0125 "));
}

TEST_F(VfoRules, OffsetStore) {
    // Item n is stored as n * 50 written as six decimal digits: item 247 gives 12350, so
    // 0,1,2,3,5,0, and item 1999 gives 099950.
    const struct {
        int item;
        std::vector<int> digits;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {12, {0, 0, 0, 6, 0, 0}},
        {247, {0, 1, 2, 3, 5, 0}},
        {1999, {0, 9, 9, 9, 5, 0}},
    };
    for (const auto& c : cases) {
        Vfo_Store_Choice(s, VfoSide::B, VfoList::Offset, c.item);
        EXPECT_EQ(bytes(VfoSide::B, 16, 6), c.digits) << c.item;
        // Row 243, column 0 is side B's byte 16, the leading offset digit, which stays 0 for every
        // item up to 1999.
        EXPECT_EQ(s.Mem_Image(243, 0), 0);
    }
    for (int i = 0; i < Offset_Item_Count; ++i) {
        Vfo_Store_Choice(s, VfoSide::A, VfoList::Offset, i);
        ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Offset), i);
    }
    // One past the last item stores nothing, so the last stored item, Offset_Item_Count - 1,
    // decodes again.
    Vfo_Store_Choice(s, VfoSide::A, VfoList::Offset, Offset_Item_Count);
    EXPECT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Offset), Offset_Item_Count - 1);
}

TEST_F(VfoRules, OffsetDecode) {
    const struct {
        std::vector<int> digits;
        // The six bytes are run together as one decimal number and divided by 50, with halves
        // going to the even item: 25 gives 0, 75 gives 2, 124 gives 2, 126 gives 3, and 100000
        // clamps to 1999. A value of -1 reads as 255, giving 255 / 50 = 5.
        int item;
    } cases[] = {
        {{0, 0, 0, 6, 0, 0}, 12},
        {{0, 0, 0, 0, 2, 5}, 0}, // 25 kHz: a half, to the even item
        {{0, 0, 0, 0, 7, 5}, 2}, // 75 kHz
        {{0, 0, 0, 1, 2, 4}, 2},
        {{0, 0, 0, 1, 2, 6}, 3},
        {{1, 0, 0, 0, 0, 0}, 1999},
        {{0, 0, 10, 0, 0, 0}, 200}, // bytes are run together as numbers: "0010000"
        {{255, 255, 255, 255, 255, 255}, 1999},
        {{0, 0, 0, 0, 0, -1}, 5}, // a non-byte reads as 255
    };
    for (const auto& c : cases) {
        setBytes(VfoSide::A, 16, c.digits);
        EXPECT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Offset), c.item);
    }
    // Any cell value in any one offset byte, with zeros elsewhere, must decode to a valid item.
    for (int pos = 0; pos < 6; ++pos) {
        for (int v : cellValues()) {
            setBytes(VfoSide::A, 16, {0, 0, 0, 0, 0, 0});
            setByte(VfoSide::A, 16 + pos, v);
            const int item = Vfo_Choice_Item(s, VfoSide::A, VfoList::Offset);
            ASSERT_TRUE(item >= 0 && item < Offset_Item_Count) << pos << " " << v;
        }
    }
}

TEST_F(VfoRules, ToneStoreExamples) {
    // A CTCSS tone is stored as tenths of a hertz, low byte first: 88.5 gives 885 = 0x375, so the
    // bytes are 0x75 and 0x03. D023N stores 0x01, D754I stores 0xD2, and OFF stores two zeros.
    const struct {
        VfoSide side;
        VfoList list;
        const char* item;
        int lo, hi;
    } cases[] = {
        {VfoSide::A, VfoList::Rx_Tone, "88.5", 0x75, 0x03},
        {VfoSide::A, VfoList::Rx_Tone, "100.0", 0xE8, 0x03},
        {VfoSide::A, VfoList::Rx_Tone, "60.0", 0x58, 0x02},
        {VfoSide::A, VfoList::Rx_Tone, "259.9", 0x27, 0x0A},
        {VfoSide::A, VfoList::Rx_Tone, "D023N", 0x01, 0x00},
        {VfoSide::A, VfoList::Rx_Tone, "D754I", 0xD2, 0x00},
        {VfoSide::A, VfoList::Rx_Tone, "OFF", 0x00, 0x00},
        {VfoSide::B, VfoList::Tx_Tone, "88.5", 0x75, 0x03},
        {VfoSide::B, VfoList::Tx_Tone, "D023N", 0x01, 0x00},
        {VfoSide::B, VfoList::Tx_Tone, "OFF", 0x00, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SetUp();
        // Receive tone bytes are 22-23 and transmit tone bytes 24-25; the other pair is filled
        // with 0x33, 0x44 to check that it is kept.
        const int first = c.list == VfoList::Rx_Tone ? 22 : 24;
        const int other = c.list == VfoList::Rx_Tone ? 24 : 22;
        setBytes(c.side, first, {0x11, 0x22});
        setBytes(c.side, other, {0x33, 0x44});
        const int p = Tone_Lookup(s, c.item);
        ASSERT_GE(p, 0);
        Vfo_Store_Choice(s, c.side, c.list, p);
        EXPECT_EQ(bytes(c.side, first, 2), (std::vector<int>{c.lo, c.hi}));
        EXPECT_EQ(bytes(c.side, other, 2), (std::vector<int>{0x33, 0x44}));
    }
}

TEST_F(VfoRules, EveryToneItemRoundTrips) {
    const auto items = Vfo_List_Items(s, VfoList::Rx_Tone);
    for (int p = 0; p < Tone_Item_Count; ++p) {
        Vfo_Store_Choice(s, VfoSide::B, VfoList::Tx_Tone, p);
        const ToneShow shown = Vfo_Tone_Show(s, VfoSide::B, VfoList::Tx_Tone);
        // Positions 1 to 2000 are the CTCSS items. They show as text with item -1, and looking
        // that text up must give the same position back.
        const bool ctcss = p >= 1 && p <= 2000;
        if (ctcss) {
            // Shown as text; leaving the list untouched finds the same item again.
            ASSERT_EQ(shown.item, -1) << p;
            // Items taken from the receive list are used for the transmit list, so both lists
            // share the same items.
            ASSERT_EQ(shown.text, items[static_cast<std::size_t>(p)]) << p;
            ASSERT_EQ(Tone_Lookup(s, shown.text), p);
        } else {
            ASSERT_EQ(shown.item, p);
            ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::B, VfoList::Tx_Tone), p);
        }
        ASSERT_EQ(Tone_Lookup(s, items[static_cast<std::size_t>(p)]), p);
    }
}

TEST_F(VfoRules, ToneDecode) {
    // Low byte 0x01 is item 2001 and 0xD2 is item 2210; 0xD3 and 0xFE with a high byte of 0 match
    // nothing (-1 with empty text). A cell of -1 reads as 0xFF, so -1,0x03 is 0x3FF = 1023, shown
    // as "102.3"; 0x8000 shows "3276.8" even though no list item has it.
    const struct {
        int lo, hi;
        int item;
        const char* text;
    } cases[] = {
        {0x75, 0x03, -1, "88.5"},
        {0xE8, 0x03, -1, "100.0"},
        {0x01, 0x00, 2001, ""},
        {0xD2, 0x00, 2210, ""},
        {0x00, 0x00, 0, ""},
        {0xFF, 0x00, 0, ""},
        {0x00, 0xFF, 0, ""},
        {0xFF, 0xFF, 0, ""},
        {0xD3, 0x00, -1, ""},
        {0xFE, 0x00, -1, ""},
        {-1, 0x00, 0, ""},
        {0x75, 300, 0, ""},
        // A CTCSS item of the list whose low byte is 0xFF stays a tone; other pairs with a low
        // byte of 0xFF are OFF.
        {0xFF, 0x02, -1, "76.7"},
        {0xFF, 0x09, -1, "255.9"},
        {-1, 0x03, -1, "102.3"},
        {0xFF, 0x80, 0, ""},
        {0xFF, 0x0B, 0, ""},
        {0xFF, 0x0A, 0, ""},
        {0x00, 0x80, -1, "3276.8"},
    };
    for (const auto& c : cases) {
        setBytes(VfoSide::A, 22, {c.lo, c.hi});
        const ToneShow t = Vfo_Tone_Show(s, VfoSide::A, VfoList::Rx_Tone);
        EXPECT_EQ(t.item, c.item) << c.lo << " " << c.hi;
        EXPECT_EQ(t.text, c.text) << c.lo << " " << c.hi;
    }
    // Over every pair of cell values the item stays within -1..Tone_Item_Count-1, and text appears
    // only when the item is -1.
    for (int lo : cellValues()) {
        for (int hi : cellValues()) {
            setBytes(VfoSide::A, 24, {lo, hi});
            const ToneShow t = Vfo_Tone_Show(s, VfoSide::A, VfoList::Tx_Tone);
            ASSERT_TRUE(t.item >= -1 && t.item < Tone_Item_Count) << lo << " " << hi;
            ASSERT_TRUE(t.item == -1 || t.text.empty());
        }
    }
}

TEST_F(VfoRules, ToneLookup) {
    // Leading zeros, trailing zeros and spaces are accepted, and "67" finds 67.0. Values below
    // 60.0 or above 259.9, values off the 0.1 Hz steps, lowercase codes and incomplete codes such
    // as "D023" find nothing.
    const struct {
        const char* typed;
        const char* item; // nullptr: nothing found
    } cases[] = {
        {"88.5", "88.5"},   {"088.50", "88.5"}, {"88.50", "88.5"},  {" 88.5 ", "88.5"},
        {"67", "67.0"},     {"60", "60.0"},     {"259.9", "259.9"}, {"D023N", "D023N"},
        {"D754I", "D754I"}, {"OFF", "OFF"},     {"59.9", nullptr},  {"260", nullptr},
        {"67.05", nullptr}, {"", nullptr},      {"d023n", nullptr}, {"关", nullptr},
        {"D023", nullptr},  {"-88.5", nullptr},
    };
    const auto items = Vfo_List_Items(s, VfoList::Rx_Tone);
    for (const auto& c : cases) {
        const int p = Tone_Lookup(s, c.typed);
        if (!c.item) {
            EXPECT_EQ(p, -1) << c.typed;
            continue;
        }
        ASSERT_GE(p, 0) << c.typed;
        EXPECT_EQ(p == 0 ? "OFF" : items[static_cast<std::size_t>(p)], c.item) << c.typed;
    }
}

TEST_F(VfoRules, ToneKeys) {
    // Digits, '.', 'D', 'N' and 'I' pass as they are; 'd', 'n' and 'i' become uppercase (k - 32);
    // every other key gives 0.
    for (int k = 0; k < 128; ++k) {
        int want = 0;
        if ((k >= '0' && k <= '9') || k == '.' || k == 'D' || k == 'N' || k == 'I')
            want = k;
        else if (k == 'd' || k == 'n' || k == 'i')
            want = k - 32;
        EXPECT_EQ(Tone_Key(k), want) << k;
    }
}

// Each nibble field with its byte and half.
constexpr struct {
    // When upper is true the field holds bits 4-7 of the byte; otherwise it holds bits 0-3.
    VfoList list;
    int byte;
    bool upper;
} Nibbles[] = {
    {VfoList::Sft_D, 28, true},   {VfoList::S_Info, 28, false}, {VfoList::Spmute, 29, true},
    {VfoList::Optsig, 29, false}, {VfoList::Step, 30, true},
};

TEST_F(VfoRules, NibbleStoreExamples) {
    // Storing step 3 into the upper half of 0x4F gives 0x3F, and the lower 0xF is kept.
    setByte(VfoSide::A, 30, 0x4F);
    Vfo_Store_Choice(s, VfoSide::A, VfoList::Step, 3);
    EXPECT_EQ(byte(VfoSide::A, 30), 0x3F);
    setByte(VfoSide::A, 28, 0x07);
    Vfo_Store_Choice(s, VfoSide::A, VfoList::Sft_D, 2);
    EXPECT_EQ(byte(VfoSide::A, 28), 0x27);
    Vfo_Store_Choice(s, VfoSide::A, VfoList::S_Info, 14);
    EXPECT_EQ(byte(VfoSide::A, 28), 0x2E);
    Vfo_Store_Choice(s, VfoSide::B, VfoList::Spmute, 1);
    Vfo_Store_Choice(s, VfoSide::B, VfoList::Optsig, 1);
    // Side B's byte 29 is row 243, column 13: a 1 in each half gives 0x11.
    EXPECT_EQ(s.Mem_Image(243, 13), 0x11);
}

TEST_F(VfoRules, NibbleStoresKeepTheOtherHalf) {
    for (const auto& n : Nibbles) {
        const int count = Vfo_List_Count(n.list);
        for (int before : cellValues()) {
            for (int p = 0; p < count; ++p) {
                setByte(VfoSide::B, n.byte, before);
                const int kept =
                    (before < 0 || before > 255 ? 0xFF : before) & (n.upper ? 0x0F : 0xF0);
                Vfo_Store_Choice(s, VfoSide::B, n.list, p);
                ASSERT_EQ(byte(VfoSide::B, n.byte), kept + (n.upper ? p << 4 : p))
                    << n.byte << " " << before << " " << p;
                ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::B, n.list), p);
            }
            Vfo_Store_Choice(s, VfoSide::B, n.list, count); // not in the list: nothing
            ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::B, n.list), count - 1);
        }
    }
}

// Txp owns bit 0x80 and Wn owns bit 0x40 of byte 31; each store changes only its own bit.
TEST_F(VfoRules, PowerAndBandwidthBits) {
    const struct {
        int before;
        VfoList list;
        int position;
        int after;
    } cases[] = {
        {0x40, VfoList::Txp, 1, 0xC0},
        {0xC0, VfoList::Txp, 0, 0x40},
        {0x80, VfoList::Wn, 1, 0xC0},
        {0xC0, VfoList::Wn, 0, 0x80},
    };
    for (const auto& c : cases) {
        setByte(VfoSide::A, 31, c.before);
        Vfo_Store_Choice(s, VfoSide::A, c.list, c.position);
        EXPECT_EQ(byte(VfoSide::A, 31), c.after);
    }
    for (int before = 0; before <= 255; ++before) {
        for (int p = 0; p < 2; ++p) {
            setByte(VfoSide::B, 31, before);
            Vfo_Store_Choice(s, VfoSide::B, VfoList::Txp, p);
            ASSERT_EQ(byte(VfoSide::B, 31), p ? before | 0x80 : before & 0x7F);
            ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::B, VfoList::Txp), p);
            setByte(VfoSide::B, 31, before);
            Vfo_Store_Choice(s, VfoSide::B, VfoList::Wn, p);
            ASSERT_EQ(byte(VfoSide::B, 31), p ? before | 0x40 : before & 0xBF);
            ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::B, VfoList::Wn), p);
        }
    }
}

TEST_F(VfoRules, ShiftAndSignalDecode) {
    const struct {
        int b;
        int shift, signal;
    } cases[] = {{0x18, 1, 8}, {0x29, 2, 9}, {0x0F, 0, 14}, {0xE3, 2, 3}};
    for (const auto& c : cases) {
        setByte(VfoSide::A, 28, c.b);
        EXPECT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Sft_D), c.shift) << c.b;
        EXPECT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::S_Info), c.signal) << c.b;
    }
}

TEST_F(VfoRules, DecodeClampsEveryCellValue) {
    for (int v : cellValues()) {
        // Values that are no byte read as 0xFF, as elsewhere.
        const int b = v < 0 || v > 255 ? 0xFF : v;
        for (const auto& n : Nibbles) {
            setByte(VfoSide::A, n.byte, v);
            const int half = n.upper ? b >> 4 : b & 0x0F;
            ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::A, n.list),
                      std::min(half, Vfo_List_Count(n.list) - 1))
                << n.byte << " " << v;
        }
        setByte(VfoSide::A, 26, v);
        // Any nonzero band byte reads as the second band.
        ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Band), b == 0 ? 0 : 1) << v;
        setByte(VfoSide::A, 31, v);
        ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Txp), b & 0x80 ? 1 : 0) << v;
        ASSERT_EQ(Vfo_Choice_Item(s, VfoSide::A, VfoList::Wn), b & 0x40 ? 1 : 0) << v;
    }
}

TEST_F(VfoRules, BlankRecordShowsTheLastItems) {
    // Every byte of B's record is set to 0xFF, as in an unwritten record.
    for (int b = 0; b < 32; ++b)
        setByte(VfoSide::B, b, 0xFF);
    // The frequency bytes are no digits and the band reads as band 1, so the text shows band 1's
    // default.
    EXPECT_EQ(Vfo_Freq_Text(s, VfoSide::B), "400.02500");
    const struct {
        VfoList list;
        int item;
    } cases[] = {
        {VfoList::Band, 1},   {VfoList::Rx_Tone, 0}, {VfoList::Tx_Tone, 0}, {VfoList::Offset, 1999},
        {VfoList::Step, 4},   {VfoList::Sft_D, 2},   {VfoList::S_Info, 14}, {VfoList::Spmute, 2},
        {VfoList::Optsig, 1}, {VfoList::Txp, 1},     {VfoList::Wn, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vfo_Choice_Item(s, VfoSide::B, c.list), c.item) << static_cast<int>(c.list);
    EXPECT_EQ(record(VfoSide::B), std::vector<int>(32, 0xFF)) << "showing changes nothing";
}

} // namespace
} // namespace zepha
