/*
 * memoryText writes memory as rows of sixteen decimal values, each set off by spaces, with a CRLF
 * after each row. parseMemoryText reads the numbers in order, whatever separates them, filling
 * from byte 0. On bad text it returns false, sets `error` and leaves memory unchanged.
 */
#include "emulator/memory_file.h"
#include "emulator/sample_memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zepha::emulator;

TEST(MemoryFile, RowsOfSixteenValuesRoundTrip) {
    const Memory m = sampleMemory();
    const std::string text = memoryText(m);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              " 0  0  85  20  0  0  85  20  255  255  255  255  0  0  0  68 \r\n");
    // 1024 rows of sixteen values is 16384 bytes, the whole memory.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1024);
    Memory back;
    back.fill(0);
    std::string error;
    ASSERT_TRUE(parseMemoryText(text, back, error)) << error;
    EXPECT_EQ(back, m);
}

TEST(MemoryFile, NumbersAreTakenInOrderWhateverTheLayout) {
    Memory m;
    m.fill(9);
    std::string error;
    ASSERT_TRUE(parseMemoryText("1,2\r\n3\n 4 ", m, error)) << error;
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[3], 4);
    EXPECT_EQ(m[4], 9); // a shorter file leaves the rest
}

TEST(MemoryFile, BadFilesChangeNothing) {
    // Text with no number is refused, and so are a value past 255, a sign, and a number joined to
    // other characters.
    const char* bad[] = {"", "1 2 x", "1 256", "1 -1", "1 2-3", "12a"};
    for (const char* text : bad) {
        Memory m;
        m.fill(9);
        std::string error;
        EXPECT_FALSE(parseMemoryText(text, m, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(m[0], 9) << text;
    }
    Memory m;
    std::string error;
    // One value more than the memory holds is refused.
    EXPECT_FALSE(parseMemoryText(memoryText(m) + " 1 ", m, error));
    EXPECT_FALSE(loadMemoryFile("/nonexistent/zepha.dat", m, error));
}

} // namespace
