#include "link/whole_radio.h"

#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using namespace zepha;
using namespace zepha::link;

TEST(WholeWritePlan, EmptyRowsGoShortOnlyAmongChannelsAndNames) {
    MemImage image;
    image.fill(0xFF); // every row empty, as start-up leaves the image
    const std::vector<WriteFrame> plan = wholeWritePlan(image);
    ASSERT_EQ(plan.size(), 319u);

    struct Case {
        int row;
        bool empty;
    };
    const Case cases[] = {
        {0, false},   {1, true},    {127, true},  {128, false}, {160, false}, {207, false},
        {231, false}, {244, false}, {256, false}, {257, true},  {383, true},  {384, true},
    };
    for (const Case& c : cases) {
        const auto it = std::find_if(plan.begin(), plan.end(),
                                     [&](const WriteFrame& f) { return f.address == c.row * 16; });
        if (c.row == 207) { // never written
            EXPECT_EQ(it, plan.end());
            continue;
        }
        ASSERT_NE(it, plan.end()) << "row " << c.row;
        EXPECT_EQ(it->empty, c.empty) << "row " << c.row;
    }

    // A row whose first byte is set goes out in full, wherever it is.
    image(5, 0) = 0x50;
    EXPECT_FALSE(wholeWritePlan(image)[5].empty);
}

// After a file load and before a write, each channel the editor shows (0 .. Chann_Total - 1) whose
// first record byte is 0xFF, or no byte value, is made empty: its record row n and name row 256 + n
// all 0xFF. Nothing else changes.
TEST(ClearEmptyChanns, EmptiesTheRecordAndNameOfEachEmptyChannelShown) {
    ProgramState s;
    initStartupState(s);
    s.Chann_Total = 5;
    struct Case {
        int channel;
        std::array<int, 16> record;
        bool emptied;
    };
    const Case cases[] = {
        // Channel 0 goes out whole: its leftovers would reach the radio.
        {0,
         {0xFF, 0x12, 0x34, 0x56, 0, 0, 0x50, 0x14, 0x9E, 0x02, 0xFF, 0xFF, 0x01, 0, 0, 0x44},
         true},
        {1,
         {0x00, 0x50, 0x45, 0x14, 0x00, 0x50, 0x45, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x44},
         false},
        {2, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {3, {256, 0x50, 0x45, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {4, {0xFE, 0x50, 0x45, 0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        // Past the channel count: not shown, left as it is.
        {5, {0xFF, 0x12, 0x34, 0x56, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases)
        for (int b = 0; b < 16; ++b) {
            s.Mem_Image(c.channel, b) = static_cast<Int16>(c.record[std::size_t(b)]);
            s.Mem_Image(256 + c.channel, b) = static_cast<Int16>(b < 3 ? 'A' + b : 0xFF);
        }
    s.Mem_Image(128, 0) = 0xFF; // not a channel
    s.Mem_Image(128, 1) = 7;
    MemImage want = s.Mem_Image;
    for (const Case& c : cases)
        if (c.emptied)
            for (int b = 0; b < 16; ++b)
                want(c.channel, b) = want(256 + c.channel, b) = 0xFF;

    Clear_Empty_Channs(s);

    EXPECT_TRUE(s.Mem_Image == want);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(s.Mem_Image(256 + c.channel, 0), c.emptied ? 0xFF : 'A');
    }

    // A count outside 1..128 counts as its nearest end.
    s.Chann_Total = 0;
    s.Mem_Image(1, 0) = 0xFF;
    Clear_Empty_Channs(s);
    EXPECT_EQ(s.Mem_Image(257, 0), 'A') << "channel 1 is past a count of 1";
}

} // namespace
