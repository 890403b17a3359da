/*
 * Tests loading and saving of the tone editors' signal data files. A saved stage of rows of 16
 * bytes loads back unchanged. loadSigFile accepts a file only when it holds exactly nine rows for
 * a 48-row stage, or exactly the stage's own row count. Every other file, a bad value, a missing
 * file and a failed write each come back as a DataFileError of the matching kind. Each test works
 * in its own temporary folder, which is removed both before and after the test.
 */
#include "editors/tones/sig_file.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zepha {
namespace {

using namespace tones;
namespace fs = std::filesystem;
using Kind = DataFileError::Kind;

class SigFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the test so tests never share files, and removing it first
        // clears anything a previous run left.
        dir = fs::temp_directory_path() /
              ("zepha-sig-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode writes "\r\n" separators byte for byte.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // n numbers 0, 1, .. (mod 256) joined by sep.
    static std::string numbers(int n, const std::string& sep) {
        std::string t;
        for (int i = 0; i < n; ++i)
            t += std::to_string(i % 256) + sep;
        return t;
    }
    // counting gives the values that a successful load of numbers(n, ...) must return.
    static std::vector<Int16> counting(int n) {
        std::vector<Int16> v;
        for (int i = 0; i < n; ++i)
            v.push_back(static_cast<Int16>(i % 256));
        return v;
    }

    fs::path dir;
};

TEST_F(SigFile, SavedRowsLoadBackWhole) {
    std::vector<Int16> stage;
    // (i * 31 + 7) % 256 starts 7, 38, 69, the three values the text check below expects.
    for (int i = 0; i < 48 * 16; ++i)
        stage.push_back(static_cast<Int16>((i * 31 + 7) % 256));
    ASSERT_FALSE(saveSigFile(path("a.dat"), stage));

    const std::string text = test::readAll(path("a.dat"));
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // std::getline strips only '\n', so a trailing '\r' on each line shows the file ends its
        // lines with CRLF.
        EXPECT_EQ(line.back(), '\r');
        ++count;
    }
    EXPECT_EQ(count, 48);
    // The first ten characters hold 7, 38 and 69 with the spacing the saver writes.
    EXPECT_EQ(text.substr(0, 10), " 7  38  69");

    const SigFileRead r = loadSigFile(path("a.dat"), 48);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.rows, 48);
    EXPECT_EQ(r.values, stage);
}

TEST_F(SigFile, OnlyTheEditorsOwnShapeIsTaken) {
    const struct {
        const char* name;
        std::string text;
        int stageRows;
        int rows;                // 0: refused
        std::optional<Kind> bad; // a value that is not a byte; otherwise the count refuses
        std::size_t values;      // what a refused file holds
    } cases[] = {
        {"nine rows of the older files", numbers(144, " "), 48, 9, {}, 0},
        {"nine rows, one number a line", numbers(144, "\r\n"), 48, 9, {}, 0},
        // The five-tone editor's first nine rows are its own tone tables.
        {"nine rows for the five-tone editor", numbers(144, " "), 144, 0, {}, 144},
        {"all two-tone rows, commas", numbers(768, ","), 48, 48, {}, 0},
        {"all five-tone rows", numbers(2304, " "), 144, 144, {}, 0},
        {"a five-tone file", numbers(2304, " "), 48, 0, {}, 2304},
        {"a two-tone file", numbers(768, " "), 144, 0, {}, 768},
        {"a channel data file", numbers(481 * 16, " "), 144, 0, {}, 481 * 16},
        {"all rows and one more value", numbers(769, " "), 48, 0, {}, 769},
        {"between nine and all rows", numbers(200, " "), 48, 0, {}, 200},
        {"fewer than nine rows", numbers(143, " "), 48, 0, {}, 143},
        {"empty", "", 144, 0, {}, 0},
        {"a word", numbers(100, " ") + "x " + numbers(100, " "), 48, 0, Kind::NotANumber, 0},
        {"a word after all rows", numbers(768, " ") + "end", 48, 0, Kind::NotANumber, 0},
        {"not a byte", "256 " + numbers(767, " "), 48, 0, Kind::OutOfRange, 0},
    };
    // A zero row count means the file was refused. The values must then be empty, the error must
    // name the file, and its kind must be either the expected bad value or WrongKind with the
    // count read.
    for (const auto& c : cases) {
        write("f.dat", c.text);
        const SigFileRead r = loadSigFile(path("f.dat"), c.stageRows);
        EXPECT_EQ(r.rows, c.rows) << c.name;
        if (c.rows != 0) {
            EXPECT_FALSE(r.error) << c.name;
            EXPECT_EQ(r.values, counting(c.rows * 16)) << c.name;
            continue;
        }
        EXPECT_TRUE(r.values.empty()) << c.name;
        ASSERT_TRUE(r.error) << c.name;
        EXPECT_EQ(r.error->path, path("f.dat"));
        if (c.bad) {
            EXPECT_EQ(r.error->kind, *c.bad) << c.name;
        } else {
            EXPECT_EQ(r.error->kind, Kind::WrongKind) << c.name;
            // For WrongKind the index holds how many values the file had, for example 769 when
            // there is one value past all rows.
            EXPECT_EQ(r.error->index, c.values) << c.name;
        }
    }
    // A file that does not exist is reported as Missing, not as WrongKind.
    const SigFileRead missing = loadSigFile(path("none.dat"), 48);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->kind, Kind::Missing);
}

TEST_F(SigFile, AFailedSaveSaysSo) {
    // The folder does not exist, so the write cannot open its file and reports WriteFailed.
    const auto error = saveSigFile(path("no-such-folder/a.dat"), std::vector<Int16>(48 * 16, 9));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::WriteFailed);
}

} // namespace
} // namespace zepha
