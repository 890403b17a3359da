/*
 * These tests save an FM stage, a grid of byte values, to a text file and check the file's exact
 * layout. They then load it back, and they check that a file laid out any other way is refused
 * with a message in English and Chinese. The message says what the file holds and names the path.
 * `FmFile` gives each test its own temporary directory and a stage with channels 1 and 16 filled
 * and band limits stored. `saveFmFile`, `fmFileText`, `loadFmFile` and `dataFileErrorText` are
 * exercised together, so a saved file must load back equal to the stage it came from.
 */
#include "editors/fm/fm_link.h"
#include "save_every_field.h"

#include "support/file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::fm {
namespace {

using namespace zepha::link;

class FmFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory carries the test's name so that tests cannot overwrite each other's files,
        // and `remove_all` clears anything a crashed earlier run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("zepha-fm-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "fm.adj").string();
        stage = emptyStage();
        saveEveryField(stage, 1, {"88.90000", "CCTV1"},
                       {"136.00000", "173.00000", "400.00000", "479.00000"});
        saveEveryField(stage, 16, {"105.90000", "CCTV9"},
                       {"136.00000", "173.00000", "400.00000", "479.00000"});
        // Stage row index 16 is the band-limit row, which the file writes as its last line. The
        // value 90 set here shows up as that line's 13th value, after the limit digits.
        stage(16, 12) = 0x5A;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The file is written in binary so that the `\r\n` endings in each test text reach the loader
    // unchanged.
    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    std::filesystem::path dir;
    std::string path;
    FmStage stage;
};

TEST_F(FmFile, SixteenThenEveryRowWithSixZerosAndBackAgain) {
    // A false result from `saveFmFile` means the save went through.
    ASSERT_FALSE(saveFmFile(stage, path));
    const std::string text = test::readAll(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    // `getline` splits only on `\n`, so each collected line keeps its trailing `\r`.
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    // The 18 lines are the count line, the 16 channel lines and the band-limit line.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], " 16 \r");
    // Each value is written as space, number, space, so neighbours are two spaces apart. A channel
    // line holds 22 values: the frequency digits, then 255, the name bytes with 255 filling unused
    // places, and six trailing zeros.
    EXPECT_EQ(lines[1], " 0  8  8  9  0  0  0  0  255  67  67  84  86  49  255  255  0  0  0  0 "
                        " 0  0 \r");
    // An empty channel has all-zero digits and every name byte 255.
    EXPECT_EQ(lines[2], " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255  0  0  0 "
                        " 0  0  0 \r");
    EXPECT_EQ(lines[17], " 1  3  6  1  7  3  4  0  0  4  7  9  90  255  255  255  0  0  0  0  0 "
                         " 0 \r");

    const FmFileRead back = loadFmFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.stage, stage);
}

TEST_F(FmFile, AFileOfTheChannelsAloneLoadsWithoutLimits) {
    // The count line and the 16 channel lines, as written by hand: 88.9 MHz CCTV1 on channel 1.
    std::string text = " 16 \r\n";
    text += " 0  8  8  9  0  0  0  0  255  67  67  84  86  49  255  255  0  0  0  0  0  0 \r\n";
    for (int r = 1; r < 16; ++r)
        text += " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255  0  0  0  0  0  0 "
                "\r\n";
    write(text);
    const FmFileRead r = loadFmFile(path);
    // The streamed message is built only when the assertion fails, so `*r.error` is read only when
    // an error exists.
    ASSERT_TRUE(r.ok()) << dataFileErrorText(*r.error, false);
    // A file that stops after the 16 channel lines loads, but it reports no band limits.
    EXPECT_FALSE(r.withLimits);
    EXPECT_EQ(decodeRecord(stageRow(r.stage, 0)), (FmCells{"88.90000", "CCTV1"}));
    // A channel of zero digits and 255 name bytes decodes to empty cells.
    EXPECT_EQ(decodeRecord(stageRow(r.stage, 1)), FmCells{});

    // The whole file, its last line the band limits.
    write(fmFileText(stage));
    const FmFileRead whole = loadFmFile(path);
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole.withLimits);
}

TEST_F(FmFile, ABadFileIsRefusedSayingWhatItHolds) {
    const std::string good = fmFileText(stage);
    // The limit line is found by its leading digits, which come from the 136 MHz band A lower
    // limit. `channels` is everything before it.
    const std::string limitLine = good.substr(good.rfind(" 1  3  6"));
    const std::string channels = good.substr(0, good.size() - limitLine.size());
    // Builds `n` lines of `values` copies of 7, each value padded like a real file, so its layout
    // can match other file kinds.
    auto lines = [](int n, int values) {
        std::string t;
        for (int l = 0; l < n; ++l) {
            for (int v = 0; v < values; ++v)
                t += " 7 ";
            t += "\r\n";
        }
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        const char* says; // in the English message
    } cases[] = {
        {"missing", "", "does not exist"},
        {"not a number", good.substr(0, 20) + "x" + good.substr(21), "not a number (0x)"},
        {"above 255", " 16  256 " + good.substr(9), "outside 0-255 (256)"},
        {"a calibration file", lines(16, 16),
         "it holds 16 lines of 16 values, as a calibration file"},
        {"a channel data file", lines(481, 16), "481 lines of 16 values, as a channel data file"},
        {"a five-tone file", lines(144, 16),
         "144 lines of 16 values, as a five-tone signalling file"},
        {"first value not 16", " 17 " + good.substr(4), "its first line holds 17."},
        {"the values on one line",
         good.substr(0, 6) +
             [&] {
                 // The first 6 characters are the count line. Joining the remaining 17 lines into
                 // one gives 17 × 22 = 374 values on a single line.
                 std::string one = good.substr(6);
                 std::replace(one.begin(), one.end(), '\n', ' ');
                 return one;
             }(),
         "1 line of 1 value, then 1 line of 374 values"},
        {"a pad value not 0", good.substr(0, good.size() - 5) + "1 \r\n",
         "line 18 holds 1 as its value 22."},
        {"a line more", good + lines(1, 22), "then 18 lines of 22 values"},
        {"a blank line between", channels + "\r\n" + limitLine,
         "then 16 lines of 22 values, then 1 line of 0 values, then 1 line of 22"},
        {"empty", " \r\n", "it holds no values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is deleted before each case so that the "missing" case, whose text is empty and
        // is never written, finds no file.
        std::filesystem::remove(path);
        if (!c.text.empty())
            write(c.text);
        const FmFileRead r = loadFmFile(path);
        ASSERT_FALSE(r.ok());
        const std::string said = dataFileErrorText(*r.error, false);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // Every refusal names the file's path, whatever its kind.
        EXPECT_NE(said.find(path), std::string::npos) << said;
        // Only layout refusals carry the closing text about what an FM file holds, and the Chinese
        // form is checked for them.
        if (r.error->kind == DataFileError::Kind::OtherLayout) {
            EXPECT_NE(said.find(". Only an FM radio channel file (a line with 16, then 16 lines "
                                "of 22 values and maybe a line of band limits) can be opened "
                                "here. Nothing was loaded: " +
                                path),
                      std::string::npos);
            EXPECT_NE(dataFileErrorText(*r.error, true).find("不是 FM 收音机频道文件"),
                      std::string::npos);
        }
    }
}

// Whole refusals in both languages: what is wrong, what an FM file holds, and that nothing was
// loaded. A file laid out as an FM file but with a value an FM file never holds names it, for
// its layout alone would read as the one expected.
TEST_F(FmFile, ARefusalSaysWhatIsWrongWhatAnFmFileHoldsAndThatNothingWasLoaded) {
    const std::string good = fmFileText(stage);
    // Line 5 (channel 4) with a 5 in its padding, where the file holds six 0.
    std::string stray;
    for (int line = 1, at = 0; line <= 18; ++line) {
        const auto next = static_cast<int>(good.find('\n', static_cast<std::size_t>(at))) + 1;
        if (line != 5) {
            stray += good.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(next - at));
        } else {
            // The line is rebuilt from channel 4's 16 stage values plus six padding values.
            // Setting index 17 to 5 makes the 18th value non-zero, which the message reports as
            // "value 18".
            std::vector<Int16> values(22, 0);
            for (int c = 0; c < 16; ++c)
                values[static_cast<std::size_t>(c)] = stage(3, c);
            values[17] = 5;
            stray += Row_Line(values);
        }
        at = next;
    }
    const std::string only =
        " Only an FM radio channel file (a line with 16, then 16 lines of 22 values and maybe a "
        "line of band limits) can be opened here. Nothing was loaded: ";
    const std::string onlyZh = "此处只能打开 FM 收音机频道文件（第一行为 16，其后 16 行、每行 22 "
                               "个数值，可再有一行频段范围）。未调入任何数据：";
    // The English refusal ends with a full stop before the closing text, and the Chinese one uses
    // the full-width full stop.
    const std::string en = "." + only;
    const std::string zh = "。" + onlyZh;
    const struct {
        const char* name;
        std::string text;
        std::string en, zh;
    } cases[] = {
        {"first value 15", " 15 " + good.substr(4),
         "This is not an FM radio channel file: its first line holds 15" + en,
         "不是 FM 收音机频道文件：此文件第一行为 15" + zh},
        {"a stray 5 in a line's padding", stray,
         "This is not an FM radio channel file: line 5 holds 5 as its value 18" + en,
         "不是 FM 收音机频道文件：此文件第 5 行第 18 个数值为 5" + zh},
        {"lines of one value",
         [] {
             std::string t;
             for (int i = 0; i < 16; ++i)
                 t += " 1 \r\n";
             return t;
         }(),
         "This is not an FM radio channel file: it holds 16 lines of 1 value" + en,
         "不是 FM 收音机频道文件：此文件有 16 行、每行 1 个数值" + zh},
        {"empty", "\r\n", "This is not an FM radio channel file: it holds no values" + en,
         "不是 FM 收音机频道文件：此文件没有数值" + zh},
        {"a bad value", " 16 x" + good.substr(4), "Value 2 of the file is not a number (x)." + only,
         "文件第 2 个数值不是数字（x）。" + onlyZh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.text);
        const FmFileRead r = loadFmFile(path);
        ASSERT_FALSE(r.ok());
        // A refused load leaves the stage empty rather than partly filled.
        EXPECT_EQ(r.stage, emptyStage());
        // Each message is compared whole, and it ends with the file's path.
        EXPECT_EQ(dataFileErrorText(*r.error, false), c.en + path);
        EXPECT_EQ(dataFileErrorText(*r.error, true), c.zh + path);
    }
}

// A byte-order mark at the start, as an editor may save one, is not part of the file.
TEST_F(FmFile, AByteOrderMarkAtTheStartIsSkipped) {
    // The three bytes are the UTF-8 byte-order mark. The load must skip them and still give the
    // same stage.
    write("\xEF\xBB\xBF" + fmFileText(stage));
    const FmFileRead r = loadFmFile(path);
    ASSERT_TRUE(r.ok()) << dataFileErrorText(*r.error, false);
    EXPECT_EQ(r.stage, stage);
}

} // namespace
} // namespace zepha::fm
