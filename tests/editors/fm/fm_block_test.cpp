/*
 * Checks the FM channel records and band-limit records against bytes worked out by hand. Each
 * stage row holds 16 values: rows 0 to 15 are channels and row 16 holds the limits. A channel row
 * keeps eight frequency digits (three whole, five decimal) in bytes 0–7; a save places up to six
 * name characters within bytes 8–13 and puts 0xFF in every other byte from 8 to 15. saveEveryField
 * writes a whole channel along with the limits, while each Store_ function writes a single field
 * into rows a read has already filled. The tests compare the resulting rows, then read the bytes
 * back through decodeRecord, decodeLimits and the cell functions.
 */
#include "editors/fm/fm_block.h"
#include "save_every_field.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zepha::fm {
namespace {

using Row = std::array<int, 16>;

// Copies the 16 values of stage row r, so a whole row compares in one EXPECT_EQ and prints in full
// when it differs.
Row rowOf(const FmStage& stage, int r) {
    Row out{};
    for (int c = 0; c < 16; ++c)
        out[static_cast<std::size_t>(c)] = stage(r, c);
    return out;
}

// Narrows each value to Int16, the element type decodeRecord and decodeLimits take; the test rows
// only hold values from 0 to 255.
std::array<Int16, 16> record(const Row& r) {
    std::array<Int16, 16> out{};
    for (std::size_t c = 0; c < 16; ++c)
        out[c] = static_cast<Int16>(r[c]);
    return out;
}

// Once saved, these four whole-megahertz limits become the digits 1 3 6, 1 7 3, 4 0 0 and 4 7 9 in
// bytes 0–11 of row 16.
const LimitTexts Limits_136_173_400_479 = {"136.00000", "173.00000", "400.00000", "479.00000"};

TEST(FmRecord, EncodesAndDecodesChannels) {
    constexpr int F = 0xFF;
    // Each case gives the typed cells, the row a save makes and what a read of that row shows. The
    // name sits toward the middle of bytes 8–13: "CCTV1" fills bytes 9–13, "AB" bytes 11–12 and
    // "ABCDEF" all six.
    const struct {
        const char* freq;
        const char* name;
        Row bytes;
        FmCells shown; // what a read of the bytes shows
    } cases[] = {
        {"88.90000",
         "CCTV1",
         {0, 8, 8, 9, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '1', F, F},
         {"88.90000", "CCTV1"}},
        {"88.9", "", {0, 8, 8, 9, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, {"88.90000", ""}},
        {"99.9", "A", {0, 9, 9, 9, 0, 0, 0, 0, F, F, F, 'A', F, F, F, F}, {"99.90000", "A"}},
        {"100.7", "AB", {1, 0, 0, 7, 0, 0, 0, 0, F, F, F, 'A', 'B', F, F, F}, {"100.70000", "AB"}},
        {"108",
         "ABC",
         {1, 0, 8, 0, 0, 0, 0, 0, F, F, 'A', 'B', 'C', F, F, F},
         {"108.00000", "ABC"}},
        {"105.90000",
         "ABCD",
         {1, 0, 5, 9, 0, 0, 0, 0, F, F, 'A', 'B', 'C', 'D', F, F},
         {"105.90000", "ABCD"}},
        {"87.51234",
         "ABCDEF",
         {0, 8, 7, 5, 1, 2, 3, 4, 'A', 'B', 'C', 'D', 'E', 'F', F, F},
         {"87.51234", "ABCDEF"}},
        // A name cell never holds more than six; the encoding takes six all the same.
        {"98.3",
         "ABCDEFGH",
         {0, 9, 8, 3, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', F, F},
         {"98.30000", "ABCDEF"}},
        // No frequency, no channel: the name is not stored.
        {"", "CCTV1", {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, {"", ""}},
        {"   ", "", {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, {"", ""}},
        // A blank inside a name is stored, and a read drops it.
        {"90.4", "A B", {0, 9, 0, 4, 0, 0, 0, 0, F, F, 'A', ' ', 'B', F, F, F}, {"90.40000", "AB"}},
        // Code 127, which a read shows, goes back to the radio as it came.
        {"95.5",
         "!\x7F",
         {0, 9, 5, 5, 0, 0, 0, 0, F, F, F, '!', 127, F, F, F},
         {"95.50000", "!\x7F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.freq) + " / " + c.name);
        FmStage stage = emptyStage();
        // Channel 3 is written to row 2, because the channel numbers count from 1 while the rows
        // count from 0.
        saveEveryField(stage, 3, {c.freq, c.name}, Limits_136_173_400_479);
        EXPECT_EQ(rowOf(stage, 2), c.bytes);
        // The cells are checked both from the bytes alone and from the stage, so decodeRecord,
        // Freq_Cell and Name_Cell must agree.
        EXPECT_EQ(decodeRecord(record(c.bytes)), c.shown);
        EXPECT_EQ(Freq_Cell(stage, 2), c.shown.freq);
        EXPECT_EQ(Name_Cell(stage, 2), c.shown.name);
        // Only the row and the limits are written.
        EXPECT_EQ(rowOf(stage, 1), rowOf(emptyStage(), 1));
        // saveEveryField stores the limits on every call, so row 16 holds 136, 173, 400 and 479
        // whichever channel was saved, with 0xFF in bytes 12–15.
        EXPECT_EQ(rowOf(stage, 16),
                  (Row{1, 3, 6, 1, 7, 3, 4, 0, 0, 4, 7, 9, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
}

// A pack starts from the bytes a read or a file gave and stores only the fields the user
// changed, the frequency before the name; expected bytes worked out by hand from the record
// layout.
TEST(FmRecord, PackWritesOnlyTheFieldsTheUserChanged) {
    constexpr int F = 0xFF;
    // Each base row is something a read could leave. bbcR4 has a blank inside its name, stray
    // carries bytes a save never writes, and letters holds ASCII digit characters where digit
    // values belong, so it shows no channel.
    const Row bbcR4 = {0, 9, 3, 5, 0, 0, 0, 0, 'B', 'B', 'C', ' ', 'R', '4', F, F};
    const Row leftAligned = {1, 0, 0, 7, 0, 0, 0, 0, 'A', 'B', F, F, F, F, F, F};
    const Row stray = {0, 8, 8, 0, 0, 0, 0, 0, F, F, F, 'X', 0x00, 0x12, 0x34, F};
    const Row zeroDigitsNamed = {0, 0, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', F, F};
    const Row erased = {F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F};
    const Row letters = {'9', '5', '.', '5', 0, 0, 0, 0, 'R', 'O', 'C', 'K', F, F, F, F};
    // The cells the user changed.
    struct Stored {
        bool freq = false;
        bool name = false;
    };
    // stored picks which Store_ call runs, standing for the cells the user edited. A field that is
    // not marked is never packed, so its bytes stay exactly as the base had them.
    const struct {
        const char* name;
        Row base;
        FmCells cells; // as the grid shows them when packed
        Stored stored;
        Row packed;
    } cases[] = {
        {"untouched name with a blank", bbcR4, {"93.50000", "BBCR4"}, {false, false}, bbcR4},
        {"untouched left-aligned name",
         leftAligned,
         {"100.70000", "AB"},
         {false, false},
         leftAligned},
        {"untouched stray bytes", stray, {"88.00000", "X4"}, {false, false}, stray},
        {"untouched letters for digits", letters, {"", ""}, {false, false}, letters},
        {"untouched erased record", erased, {"", ""}, {false, false}, erased},
        {"a name typed with a blank",
         bbcR4,
         {"93.50000", "FM 1"},
         {false, true},
         {0, 9, 3, 5, 0, 0, 0, 0, F, F, 'F', 'M', ' ', '1', F, F}},
        {"a frequency typed: the name's bytes stay",
         bbcR4,
         {"99.90000", "BBCR4"},
         {true, false},
         {0, 9, 9, 9, 0, 0, 0, 0, 'B', 'B', 'C', ' ', 'R', '4', F, F}},
        {"a frequency typed: a left-aligned name stays",
         leftAligned,
         {"101.10000", "AB"},
         {true, false},
         {1, 0, 1, 1, 0, 0, 0, 0, 'A', 'B', F, F, F, F, F, F}},
        {"a name typed over stray bytes",
         stray,
         {"88.00000", "X"},
         {false, true},
         {0, 8, 8, 0, 0, 0, 0, 0, F, F, F, 'X', F, F, F, F}},
        {"a frequency given to a row that showed none",
         zeroDigitsNamed,
         {"95.00000", ""},
         {true, false},
         {0, 9, 5, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        {"a frequency given to an erased record",
         erased,
         {"95.00000", ""},
         {true, false},
         {0, 9, 5, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
        {"a name for no channel", erased, {"", "AB"}, {false, true}, erased},
        {"a frequency emptied deletes the channel",
         bbcR4,
         {"", ""},
         {true, false},
         {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FmStage rows = emptyStage();
        // Row 5 is filled by hand, so the pack starts from the base bytes rather than from a save.
        for (int col = 0; col < 16; ++col)
            rows(5, col) = static_cast<Int16>(c.base[static_cast<std::size_t>(col)]);
        // A copy of every row taken before the pack, used to prove that only row 5 changes.
        const FmStage before = rows;
        // Store_Freq also receives the name cell. When the base showed no channel, the name bytes
        // are rewritten from it: the zero-digit and erased bases end with all 0xFF. A row that had
        // a channel keeps its name bytes, blank and all.
        if (c.stored.freq)
            Store_Freq(rows, 5, c.cells.freq, c.cells.name);
        // A name given while the frequency cell is empty stores nothing, as the erased case with
        // name AB shows.
        if (c.stored.name)
            Store_Name(rows, 5, c.cells.name);
        EXPECT_EQ(rowOf(rows, 5), c.packed);
        // The other channels and the limits stay as they were.
        for (int r = 0; r < 17; ++r) {
            if (r != 5) {
                EXPECT_EQ(rowOf(rows, r), rowOf(before, r)) << "row " << r;
            }
        }
    }
}

TEST(FmLimits, PackWritesOnlyTheBoxesTheUserChanged) {
    constexpr int F = 0xFF;
    // Band B erased in the radio, and its own bytes beside the limits.
    const Row base = {1, 3, 6, 1, 7, 4, F, F, F, F, F, F, 0x11, 0x22, 0x33, 0x44};
    FmStage rows = emptyStage();
    for (int c = 0; c < 16; ++c)
        rows(16, c) = static_cast<Int16>(base[static_cast<std::size_t>(c)]);
    const FmStage before = rows;
    EXPECT_EQ(Limit_Box(rows, LimitBox::A_Low), "136.00000");
    EXPECT_EQ(Limit_Box(rows, LimitBox::A_High), "174.00000");
    EXPECT_EQ(Limit_Box(rows, LimitBox::B_Low), "");
    EXPECT_EQ(Limit_Box(rows, LimitBox::B_High), "");

    // Only bytes 6–8 change, to 4 1 0: 410.00000 is stored as its three whole-megahertz digits.
    // Bytes 9–11 stay erased and bytes 12–15 keep their own values.
    Store_Limit(rows, LimitBox::B_Low, "410.00000");
    EXPECT_EQ(rowOf(rows, 16), (Row{1, 3, 6, 1, 7, 4, 4, 1, 0, F, F, F, 0x11, 0x22, 0x33, 0x44}));
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(rowOf(rows, r), rowOf(before, r)) << "row " << r;

    // A channel stored beside it from the same rows: its own record alone.
    Store_Freq(rows, 2, "88.9", "A");
    EXPECT_EQ(rowOf(rows, 2), (Row{0, 8, 8, 9, 0, 0, 0, 0, F, F, F, 'A', F, F, F, F}));
    // Storing a channel leaves the limits row just as Store_Limit left it.
    EXPECT_EQ(rowOf(rows, 16), (Row{1, 3, 6, 1, 7, 4, 4, 1, 0, F, F, F, 0x11, 0x22, 0x33, 0x44}));
}

TEST(FmLimits, OnlyThreeZeroDigitsAreALimitOfZero) {
    constexpr int F = 0xFF;
    FmStage rows = emptyStage();
    // A low reads 000, A high reads 100, B low is erased and B high reads 001; only A low is a
    // limit of zero.
    const Row limits = {0, 0, 0, 1, 0, 0, F, F, F, 0, 0, 1, 0, 0, 0, 0};
    for (int c = 0; c < 16; ++c)
        rows(16, c) = static_cast<Int16>(limits[static_cast<std::size_t>(c)]);
    EXPECT_TRUE(Limit_Is_Zero(rows, LimitBox::A_Low));
    EXPECT_FALSE(Limit_Is_Zero(rows, LimitBox::A_High));
    EXPECT_FALSE(Limit_Is_Zero(rows, LimitBox::B_Low));
    EXPECT_FALSE(Limit_Is_Zero(rows, LimitBox::B_High));
}

// What a window sends before anything is read or loaded: the stations it shows, worked out by
// hand from the record layout, and no limit at all.
TEST(FmRecord, TheDefaultStageHoldsTheDefaultStations) {
    constexpr int F = 0xFF;
    const Row empty = {0, 0, 0, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F};
    // Stations sit in rows 0 and 1 and in every odd row from 3 to 15, nine in all; the other rows
    // are empty channels. Row 16 is all zeros rather than the digits of any limit.
    const Row rows[17] = {
        {0, 8, 8, 9, 0, 0, 0, 0, F, 'P', 'A', 'S', 'K', 'O', F, F},
        {0, 9, 0, 4, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '1', F, F},
        empty,
        {0, 9, 2, 3, 0, 0, 0, 0, F, 'J', 'T', 'Z', 'S', '2', F, F},
        empty,
        {0, 9, 5, 5, 0, 0, 0, 0, F, 'L', 'U', 'D', 'R', 'A', F, F},
        empty,
        {0, 9, 6, 9, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '4', F, F},
        empty,
        {0, 9, 8, 3, 0, 0, 0, 0, F, F, 'K', 'R', 'A', 'V', F, F},
        empty,
        {1, 0, 3, 9, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '6', F, F},
        empty,
        {1, 0, 0, 7, 0, 0, 0, 0, F, 'D', 'N', 'Z', 'S', '3', F, F},
        empty,
        {1, 0, 5, 9, 0, 0, 0, 0, F, 'C', 'C', 'T', 'V', '9', F, F},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    const FmStage stage = defaultStage();
    for (int r = 0; r < 17; ++r)
        EXPECT_EQ(rowOf(stage, r), rows[r]) << "row " << r;
}

TEST(FmRecord, ReadRecordsDecodeByTheirDigits) {
    constexpr int F = 0xFF;
    // A frequency needs eight digits from 0 to 9 that are not all zero; otherwise the row shows no
    // channel and its name is ignored. A read keeps name codes 33 to 127 from all of bytes 8–15
    // and drops the rest, so blanks and 0xFF vanish.
    const struct {
        const char* name;
        Row bytes;
        FmCells shown;
    } cases[] = {
        {"zero digits with letters",
         {0, 0, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', F, F},
         {"", ""}},
        {"blank and 0xFF dropped",
         {0, 9, 5, 5, 0, 0, 0, 0, ' ', 'L', F, 'U', ' ', 'D', 'R', 'A'},
         {"95.50000", "LUDRA"}},
        {"codes 33 and 127 kept, 32 and 128 not",
         {0, 9, 5, 5, 0, 0, 0, 0, 32, 33, 127, 128, F, F, F, F},
         {"95.50000", "!\x7F"}},
        {"below 10 MHz", {0, 0, 8, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, {"80000000", ""}},
        // Digits that are none show no channel, which stores back as an empty one.
        {"erased record", {F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F}, {"", ""}},
        {"one digit erased", {0, 9, 5, 5, 0, 0, 0, F, 'R', 'A', 'D', 'I', 'O', F, F, F}, {"", ""}},
        {"a digit of 10", {1, 0, 10, 0, 0, 0, 0, 0, F, F, F, F, F, F, F, F}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeRecord(record(c.bytes)), c.shown);
    }
}

TEST(FmRecord, CovFreqWritesFiveDecimals) {
    const struct {
        std::array<int, 8> d;
        const char* text;
    } cases[] = {
        {{0, 8, 8, 9, 0, 0, 0, 0}, "88.90000"}, {{1, 0, 8, 0, 0, 0, 0, 0}, "108.00000"},
        {{0, 8, 8, 0, 0, 0, 0, 0}, "88.00000"}, {{1, 0, 0, 7, 0, 0, 0, 0}, "100.70000"},
        {{0, 8, 7, 5, 0, 0, 0, 1}, "87.50001"}, {{1, 0, 7, 9, 9, 9, 9, 9}, "107.99999"},
    };
    // Cov_Freq drops a leading zero hundreds digit and writes all five decimals, so 1 0 7 9 9 9 9
    // 9 gives 107.99999.
    for (const auto& c : cases)
        EXPECT_EQ(Cov_Freq(c.d[0], c.d[1], c.d[2], c.d[3], c.d[4], c.d[5], c.d[6], c.d[7]), c.text);
}

TEST(FmRecord, EveryTenthOfABroadcastMegahertzRoundTrips) {
    // Every tenth from 87.5 to 108.0, 206 values, goes through a save into channel 1 (row 0) and a
    // decode. The text must come back with four zeros appended, as 87.5 becomes 87.50000, and
    // ASSERT stops at the first tenth that fails.
    for (int tenths = 875; tenths <= 1080; ++tenths) {
        const std::string t = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        FmStage stage = emptyStage();
        saveEveryField(stage, 1, {t, "X"}, Limits_136_173_400_479);
        const FmCells back = decodeRecord(record(rowOf(stage, 0)));
        ASSERT_EQ(back.freq, t + "0000") << t;
        ASSERT_EQ(back.name, "X");
    }
}

TEST(FmLimits, EncodeAndDecodeWholeMegahertz) {
    // Each box is rounded half to even to whole megahertz and held to 0–999. So 136.5 gives 136
    // and 137.5 gives 138; -1, an empty box and text that is no number give 0; 1000 gives 999.
    const struct {
        LimitTexts boxes;
        std::array<int, 12> bytes;
        LimitTexts shown;
    } cases[] = {
        {Limits_136_173_400_479, {1, 3, 6, 1, 7, 3, 4, 0, 0, 4, 7, 9}, Limits_136_173_400_479},
        // Rounded half to even; held to three digits.
        {{"88", "136.5", "137.5", "-1"},
         {0, 8, 8, 1, 3, 6, 1, 3, 8, 0, 0, 0},
         {"88.00000", "136.00000", "138.00000", "0.00000"}},
        {{"", "abc", "1000", "999.4"},
         {0, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9},
         {"0.00000", "0.00000", "999.00000", "999.00000"}},
    };
    for (const auto& c : cases) {
        FmStage stage = emptyStage();
        // The channel cells are empty, so only the limits row 16 is checked here.
        saveEveryField(stage, 16, {"", ""}, c.boxes);
        std::array<Int16, 12> got{};
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(stage(16, i), c.bytes[static_cast<std::size_t>(i)]) << "byte " << i;
            got[static_cast<std::size_t>(i)] = stage(16, i);
        }
        EXPECT_EQ(decodeLimits(got), c.shown);
    }
    // A limit with a byte that is not a digit shows as an empty box.
    const std::array<Int16, 12> erased = {1, 3, 6, 0xFF, 0xFF, 0xFF, 4, 0, 0, 4, 7, 10};
    EXPECT_EQ(decodeLimits(erased), (LimitTexts{"136.00000", "", "400.00000", ""}));
    // limitText gives empty text when any of its three digits lies outside 0 to 9, here 13 or -1.
    EXPECT_EQ(limitText(1, 13, 6), "");
    EXPECT_EQ(limitText(0, 0, -1), "");
}

TEST(FmLimits, StageRowTextShowsEachValueAfterABlank) {
    FmStage stage = emptyStage();
    // Channel 2 lands in row 1, and each value is shown in decimal after a blank, with names as
    // their character codes: C is 67 and 1 is 49.
    saveEveryField(stage, 2, {"88.90000", "CCTV1"}, Limits_136_173_400_479);
    EXPECT_EQ(stageRowText(stage, 1), " 0 8 8 9 0 0 0 0 255 67 67 84 86 49 255 255");
}

} // namespace
} // namespace zepha::fm
