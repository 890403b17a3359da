/*
 * Checks how the DTMF block crosses the link: the frames a write sends, the read replies unpacked
 * into image rows, and the blocks the link profile reads. Radio address 0x0B00 is image row 176,
 * at sixteen bytes a row.
 */
#include "editors/dtmf/dtmf_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace zepha::dtmf {
namespace {

TEST(DtmfLink, WritePlanSendsRows176To204AsTheyAreNow) {
    MemImage image;
    // Rows 170 to 210 get a pattern, so a frame taken from the wrong row would differ.
    for (int r = 170; r <= 210; ++r)
        for (int c = 0; c < 16; ++c)
            image(r, c) = static_cast<Int16>((r * 3 + c) & 0xFF);
    const std::vector<link::WriteFrame> plan = dtmfWritePlan(image);
    // The 29 frames cover rows 176 to 204, one per row, so the last starts at 0x0B00 + 16 * 28 =
    // 0x0CC0.
    ASSERT_EQ(plan.size(), 29u);
    for (int i = 0; i < 29; ++i) {
        const auto& f = plan[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.address, 0x0B00 + 16 * i);
        EXPECT_FALSE(f.empty);
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(f.data[static_cast<std::size_t>(c)], image(176 + i, c)) << i;
    }
    EXPECT_EQ(plan.back().address, 0x0CC0);
    // The progress shown as each frame after the first goes out: 3 % for row 0 answered, ...
    EXPECT_EQ(plan[1].percent, 3);
    EXPECT_EQ(plan[1].label, 0);
    EXPECT_EQ(plan[14].percent, 50);
    EXPECT_EQ(plan[28].percent, 100);
    // The label is one less than the frame index: plan[1] carries 0 and plan[28] carries 27.
    EXPECT_EQ(plan[28].label, 27);
}

TEST(DtmfLink, ReadFillsRows176To203Only) {
    ProgramState s;
    for (int r = 175; r <= 205; ++r)
        for (int c = 0; c < 16; ++c)
            s.Mem_Image(r, c) = 0x77;
    RxTable replies;
    // Seven replies in rows 2 to 8 each hold two leading bytes and 64 data bytes from column 5.
    // Together they give 448 bytes, which fill rows 176 to 203.
    for (int k = 0; k < 7; ++k) {
        replies(k + 2, 0) = 0x06;
        replies(k + 2, 1) = 0x58;
        for (int i = 0; i < 64; ++i)
            replies(k + 2, 5 + i) = static_cast<Int16>((k * 64 + i) & 0xFF);
    }
    unpackDtmfRead(replies, s);
    for (int i = 0; i < 7 * 64; ++i)
        ASSERT_EQ(s.Mem_Image(176 + i / 16, i % 16), i & 0xFF) << i;
    for (int r : {175, 204})
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(s.Mem_Image(r, c), 0x77) << r;
}

TEST(DtmfLink, ProfileReadsSevenBlocksFrom0B00) {
    const link::LinkProfile p = dtmfLinkProfile();
    // The seven 64-byte blocks end at 0x0CC0, so a read stops at row 203, while the write plan
    // also sends row 204.
    EXPECT_EQ(p.readBlocks,
              (std::vector<std::uint16_t>{0x0B00, 0x0B40, 0x0B80, 0x0BC0, 0x0C00, 0x0C40, 0x0C80}));
}

} // namespace
} // namespace zepha::dtmf
