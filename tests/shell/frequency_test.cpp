/*
 * Checks Freq_To_Mem, which reads typed megahertz text, cuts it to a 5 kHz or 6.25 kHz raster
 * point, rewrites the text in a fixed form, and packs the eight digits into four BCD bytes of the
 * image. Also checks Format_MHz rounding and the model table that sets the channel frequency
 * limits.
 */
#include "app/startup.h"
#include "shell/frequency.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zepha {
namespace {

struct FreqCase {
    const char* typed;
    const char* text;
    // Eight digits in 10 Hz units, lowest pair first: 145.01250 is 14501250, stored as 0x50, 0x12,
    // 0x50, 0x14.
    int bytes[4]; // storage order: GH, EF, CD, AB
};

class FreqToMem : public ::testing::Test {
protected:
    void SetUp() override { initStartupState(s); }

    // Freq_To_Mem rewrites the string it is given, so the helper passes a copy and returns the
    // rewritten text. The bytes land at row 5, columns 4..7 unless other coordinates are passed.
    std::string store(const std::string& typed, int row = 5, int col = 4) {
        std::string t = typed;
        Freq_To_Mem(s, t, row, col);
        return t;
    }
    ProgramState s;
};

TEST_F(FreqToMem, SnapsAndPacks) {
    // The value is cut down to whichever raster leaves the smaller remainder, choosing 5 kHz on a
    // tie. 145.009 leaves 4 kHz over the 5 kHz raster and 2.75 kHz over 6.25 kHz, so it becomes
    // 145.00625. 145.011 leaves 1 kHz against 4.75 kHz and becomes 145.01000. The text always has
    // nine characters, so 66.5 gets six decimals.
    const FreqCase cases[] = {
        {"145", "145.00000", {0x00, 0x00, 0x50, 0x14}},
        {"145.0125", "145.01250", {0x50, 0x12, 0x50, 0x14}},
        {"145.009", "145.00625", {0x25, 0x06, 0x50, 0x14}},
        {"145.011", "145.01000", {0x00, 0x10, 0x50, 0x14}},
        {"145.0037", "145.00000", {0x00, 0x00, 0x50, 0x14}}, // equal remainders: 5 kHz
        {"479.975", "479.97500", {0x00, 0x75, 0x99, 0x47}},
        {"438.50625", "438.50625", {0x25, 0x06, 0x85, 0x43}},
        {"66.5", "66.500000", {0x00, 0x00, 0x65, 0x06}},
        {"0", "0.0000000", {0, 0, 0, 0}},
        {"", "0.0000000", {0, 0, 0, 0}},
        // Raster points that binary fractions would drop one step stay exactly themselves.
        {"130.01", "130.01000", {0x00, 0x10, 0x00, 0x13}},
        {"130.0125", "130.01250", {0x50, 0x12, 0x00, 0x13}},
        {"512.05", "512.05000", {0x00, 0x50, 0x20, 0x51}},
        // Leading blanks, a leading zero, trailing junk and an exponent read as numbers.
        {"  0145x", "145.00000", {0x00, 0x00, 0x50, 0x14}},
        {"1.45e2", "145.00000", {0x00, 0x00, 0x50, 0x14}},
        {"145.01249999", "145.01000", {0x00, 0x10, 0x50, 0x14}},
    };
    for (const auto& c : cases) {
        // Markers beside columns 4..7 catch any write outside the four bytes.
        s.Mem_Image(5, 3) = 77;
        s.Mem_Image(5, 8) = 77;
        EXPECT_EQ(store(c.typed), c.text) << c.typed;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.Mem_Image(5, 4 + i), c.bytes[i]) << c.typed << " byte " << i;
        EXPECT_EQ(s.Mem_Image(5, 3), 77) << "neighbour before";
        EXPECT_EQ(s.Mem_Image(5, 8), 77) << "neighbour after";
        // The highest and lowest packed pairs are also left in BCD_AB and BCD_GH.
        EXPECT_EQ(s.BCD_AB, c.bytes[3]);
        EXPECT_EQ(s.BCD_GH, c.bytes[0]);
    }
}

// Every 5 kHz and 6.25 kHz point of both bands, typed with five decimals or with its trailing
// zeros removed, comes back unchanged and packs to its own digits.
TEST_F(FreqToMem, EveryRasterPointStaysItself) {
    long checked = 0;
    for (auto [lowMHz, highMHz] : {std::pair{130, 180}, std::pair{400, 520}}) {
        // Steps of 1250 Hz reach every point of both rasters, and points on neither raster are
        // skipped.
        for (long hz = lowMHz * 1000000L; hz <= highMHz * 1000000L; hz += 1250) {
            if (hz % 5000 != 0 && hz % 6250 != 0)
                continue;
            char text[32];
            // Five decimals are 10 Hz units, so 145006250 Hz prints as 145.00625.
            std::snprintf(text, sizeof text, "%ld.%05ld", hz / 1000000, hz % 1000000 / 10);
            std::string shortText = text;
            // Trailing zeros and a bare point are removed, so 145.00000 is also typed as 145 and
            // 145.01250 as 145.0125.
            shortText.erase(shortText.find_last_not_of('0') + 1);
            if (shortText.back() == '.')
                shortText.pop_back();

            for (const std::string& typed : {std::string(text), shortText}) {
                ASSERT_EQ(store(typed, 0, 0), text) << typed;
                const long units = hz / 10; // eight digits in 10 Hz units
                // Pair i is units / 100^i % 100, with its tens digit in the high nibble, stored
                // lowest pair first.
                const int expect[4] = {
                    static_cast<int>(units % 100 / 10 * 16 + units % 10),
                    static_cast<int>(units / 100 % 100 / 10 * 16 + units / 100 % 10),
                    static_cast<int>(units / 10000 % 100 / 10 * 16 + units / 10000 % 10),
                    static_cast<int>(units / 1000000 % 100 / 10 * 16 + units / 1000000 % 10),
                };
                for (int i = 0; i < 4; ++i)
                    ASSERT_EQ(s.Mem_Image(0, i), expect[i]) << typed << " byte " << i;
            }
            ++checked;
        }
    }
    // Fails if the loops silently checked nothing.
    EXPECT_GT(checked, 0);
}

// With a second argument of 0, the value is rounded to a whole number, half to even (87.5 to 88,
// 88.5 to 88), and still printed with five decimals. Text that does not read as a number gives 0,
// and -0.2 prints without a sign.
TEST(FormatMHz, RoundsHalfToEven) {
    const std::pair<const char*, const char*> cases[] = {
        {"108", "108.00000"}, {"100.7", "101.00000"},  {"87.5", "88.00000"},
        {"88.5", "88.00000"}, {"136.2", "136.00000"},  {"", "0.00000"},
        {"abc", "0.00000"},   {" 99.5x", "100.00000"}, {"-0.2", "0.00000"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Format_MHz(in, 0), out) << in;
}

// Every variant of the model table, and the channel limits each one sets.
TEST(ModelTable, EveryVariantAndTheLimitsItSets) {
    // The state is default-constructed, so Init_Model_Table alone fills every row checked here.
    ProgramState s;
    const struct {
        int index;
        const char* name;
        int low, high;
    } cases[] = {
        {0, "TQ41-VHF1", 136, 175}, {1, "TQ41-UHF1", 244, 247}, {2, "TQ41-UHF2", 350, 391},
        {3, "TQ41-UHF3", 400, 471}, {4, "TQ41-UHF4", 450, 521}, {5, "TQ41-FULL", 100, 701},
        {6, "TQ41-6688", 66, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.Model_Index = static_cast<Int16>(c.index);
        Init_Model_Table(s);
        // The table itself is the same whichever variant is chosen. Only Freq_Low and Freq_High
        // follow Model_Index.
        for (const auto& row : cases) {
            EXPECT_EQ(s.Model_Name[static_cast<std::size_t>(row.index)], row.name);
            EXPECT_EQ(s.Model_Band(row.index, 0), row.low);
            EXPECT_EQ(s.Model_Band(row.index, 1), row.high);
        }
        EXPECT_EQ(s.Freq_Low, c.low);
        EXPECT_EQ(s.Freq_High, c.high);
    }
    // Indices 7 to 10 exist in the table but stay empty.
    for (int i = 7; i <= 10; ++i) {
        EXPECT_EQ(s.Model_Name[static_cast<std::size_t>(i)], "") << i;
        EXPECT_EQ(s.Model_Band(i, 0), 0) << i;
        EXPECT_EQ(s.Model_Band(i, 1), 0) << i;
    }
}

} // namespace
} // namespace zepha
