/*
 * Tests the calibration block's link side: the write plan of a prelude frame then fifteen row
 * frames, the read profile and how it unpacks four 64-value blocks from the reply table, and
 * saving and loading the block as a text file. The file tests share a fixture that makes a
 * temporary directory for each test and removes it afterwards. Each failed load must leave the
 * block exactly as it was.
 */
#include "editors/calibration/adj_link.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::adj {
namespace {

TEST(AdjWritePlan, PreludeThenRowsZeroToFourteen) {
    // Each cell holds r * 16 + c, so every one of the 256 cells differs and a misplaced value
    // shows.
    AdjTable block;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            block(r, c) = static_cast<Int16>(r * 16 + c);
    const std::vector<link::WriteFrame> plan = adjWritePlan(block);
    ASSERT_EQ(plan.size(), 16u);

    // The prelude: the access code, then four zeros (never what an earlier frame left).
    EXPECT_EQ(plan[0].address, 0x0CF0);
    EXPECT_TRUE(std::equal(Adj_Access_Code.begin(), Adj_Access_Code.end(), plan[0].data.begin()));
    // Bytes 12 to 15 of the prelude must be zero.
    EXPECT_EQ((std::vector<int>(plan[0].data.begin() + 12, plan[0].data.end())),
              (std::vector<int>{0, 0, 0, 0}));

    std::vector<int> percents, labels;
    for (int r = 0; r < 15; ++r) {
        const link::WriteFrame& f = plan[static_cast<std::size_t>(r + 1)];
        // Rows are 16 apart, so row 2 goes to 0x1F20.
        EXPECT_EQ(f.address, 0x1F00 + 16 * r);
        EXPECT_FALSE(f.empty);
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(f.data[static_cast<std::size_t>(c)], r * 16 + c);
        percents.push_back(f.percent);
        labels.push_back(f.label);
    }
    // Each percent is (r + 1) * 100 / 15 in integer division; for row 3 that is 400 / 15 = 26.
    EXPECT_EQ(percents,
              (std::vector<int>{6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
    EXPECT_EQ(labels, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(AdjRead, ProfileAndUnpackOfTheFourBlocks) {
    const link::LinkProfile p = adjLinkProfile();
    EXPECT_EQ(p.readBlocks, (std::vector<std::uint16_t>{0x1F00, 0x1F40, 0x1F80, 0x1FC0}));
    EXPECT_EQ(p.failReport, link::FailReport::B);
    EXPECT_EQ(p.retries, 3);

    // Reply rows 2 to 5 carry the blocks from column 5 on. XOR with 0x5A keeps each value from
    // equalling its index. Block b, item i lands at index b * 64 + i, so block 1, item 0 goes to
    // row 4, column 0.
    RxTable replies;
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 64; ++i)
            replies(2 + b, 5 + i) = static_cast<Int16>((b * 64 + i) ^ 0x5A);
    // Any read of row 6 would break the expected pattern at cell 0.
    replies(6, 5) = 99; // a row after the four is not the block's
    ProgramState s;
    p.unpack(replies, s);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(s.Adj_Data(i / 16, i % 16), i ^ 0x5A) << i;
}

class AdjFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the directory distinct for each test and run.
        dir = std::filesystem::temp_directory_path() /
              ("adj-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        path = (dir / "block.adj").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void fillBlock(ProgramState& s) const {
        for (int i = 0; i < 256; ++i)
            s.Adj_Data(i / 16, i % 16) = static_cast<Int16>(255 - i);
    }

    std::filesystem::path dir;
    std::string path;
};

TEST_F(AdjFile, SavedBlockLoadsBackWholeVersionRowIncluded) {
    ProgramState s;
    fillBlock(s);
    ASSERT_FALSE(saveAdjFile(s, path));
    std::string expected;
    // Each value is wrapped in single blanks and each row ends in CRLF, for all 16 rows including
    // row 15.
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c)
            expected += " " + std::to_string(255 - (r * 16 + c)) + " ";
        expected += "\r\n";
    }
    EXPECT_EQ(test::readAll(path), expected);

    ProgramState t;
    ASSERT_FALSE(loadAdjFile(t, path));
    EXPECT_EQ(t.Adj_Data, s.Adj_Data);
}

TEST_F(AdjFile, NumbersCountWhateverSeparatesThem) {
    ProgramState s;
    fillBlock(s);
    // Commas closing each value, or at the start of every line (the first too), or at both ends
    // of every line: the same numbers.
    std::string commas, oneLine, leading, bothEnds;
    for (int i = 0; i < 256; ++i) {
        const std::string v = std::to_string(255 - i);
        // A break after every seventh value cuts lines across the 16-value rows.
        commas += v + (i % 7 == 6 ? ",\n" : ",");
        oneLine += v + " ";
        leading += (i % 16 == 0 ? "," : "") + v + (i % 16 == 15 ? "\r\n" : ",");
        bothEnds += (i % 16 == 0 ? "," : "") + v + (i % 16 == 15 ? ",\r\n" : ",");
    }
    for (const std::string& text : {commas, oneLine, leading, bothEnds}) {
        test::writeAll(path, text);
        ProgramState t;
        ASSERT_FALSE(loadAdjFile(t, path));
        EXPECT_EQ(t.Adj_Data, s.Adj_Data);
    }
}

TEST_F(AdjFile, ShortOrBadFileChangesNothing) {
    std::string good;
    for (int i = 0; i < 256; ++i)
        good += " 7 ";
    const struct {
        const char* name;
        std::string text;
        bool create;
        DataFileError::Kind kind;
    } cases[] = {
        {"missing", "", false, DataFileError::Kind::Missing},
        {"255 numbers", good.substr(3), true, DataFileError::Kind::WrongKind},
        {"257 numbers", good + " 7 ", true, DataFileError::Kind::WrongKind},
        {"empty", "", true, DataFileError::Kind::WrongKind},
        {"text after the numbers", good + " more text", true, DataFileError::Kind::NotANumber},
        {"a word", " x" + good, true, DataFileError::Kind::NotANumber},
        {"above 255", " 256" + good, true, DataFileError::Kind::OutOfRange},
        {"negative", " -1" + good, true, DataFileError::Kind::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first means the missing case finds no file left over from an earlier
        // case.
        std::filesystem::remove(path);
        if (c.create)
            test::writeAll(path, c.text);
        ProgramState s;
        fillBlock(s);
        // This copy is the proof that a failing load commits nothing, not even a partly read
        // prefix.
        const AdjTable before = s.Adj_Data;
        const auto error = loadAdjFile(s, path);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(s.Adj_Data, before);
    }
}

} // namespace
} // namespace zepha::adj
