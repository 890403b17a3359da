#include "link/whole_radio.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
