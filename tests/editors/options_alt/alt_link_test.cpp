/*
 * Tests saving and loading the options data file. The first twelve stage rows go out as twelve
 * CRLF-ended text lines of sixteen numbers each and come back as a flat list of 192 values. The
 * AltFile fixture gives each test its own temporary directory, named after the test, and a stage
 * filled with a pattern, a row 1 of edge values and an all-zero row 4. Loading depends only on the
 * order of the numbers. A missing file, a wrong count, a non-number or a value outside 0..255
 * fails the whole load with a reported kind.
 */
#include "editors/options_alt/alt_link.h"

#include "editors/options_alt/alt_codec.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::alt {
namespace {

using namespace zepha::link;

class AltFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the directory after the test keeps tests apart, and remove_all first clears
        // anything a previous run left.
        dir = std::filesystem::temp_directory_path() /
              ("zepha-alt-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "options.dat").string();
        // Since 3 and 256 share no factor, the 192 values are all different, so a value landing in
        // the wrong place changes the result; for example, row 2 column 1 holds 33*3 = 99.
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 16; ++c)
                stage(r, c) = static_cast<Int16>((r * 16 + c) * 3 % 256);
        // Row 1 holds numbers of one, two and three digits and both ends of the range, 0 and 255.
        stage(1, 0) = 0;
        stage(1, 1) = 7;
        stage(1, 2) = 45;
        stage(1, 3) = 128;
        stage(1, 4) = 255;
        for (int c = 5; c < 16; ++c)
            stage(1, c) = 0;
        for (int c = 0; c < 16; ++c)
            stage(4, c) = 0;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Binary mode writes the line endings exactly as given.
    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    // Flattened row by row, which is the order loadAltFile returns.
    std::vector<Int16> values() const {
        std::vector<Int16> v;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 16; ++c)
                v.push_back(stage(r, c));
        return v;
    }

    std::filesystem::path dir;
    std::string path;
    AltStage stage;
};

TEST_F(AltFile, TwelveRowLinesAndBackAgain) {
    // Row 12 holds 99, so the checks below show it is neither saved nor restored.
    stage(12, 0) = 99; // rows 12-15 are not part of the file
    ASSERT_FALSE(saveAltFile(stage, path));
    const std::string text = test::readAll(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits only on \n, so each line keeps its trailing \r, which the expected strings
    // include.
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 12u);
    // Each number is written with a space on both sides, so neighbours are two spaces apart.
    EXPECT_EQ(lines[1], " 0  7  45  128  255  0  0  0  0  0  0  0  0  0  0  0 \r");
    EXPECT_EQ(lines[4], " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    const AltFileRead back = loadAltFile(path);
    ASSERT_FALSE(back.error);
    EXPECT_EQ(back.values, values());
    // The stage a load leaves, as the window takes it: the file's rows, nothing of row 12.
    const AltStage loaded = baseFromFile(back.values);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(loaded(r, c), stage(r, c));
    // baseFromFile leaves row 12 at 0, not the 99 the saved stage held.
    EXPECT_EQ(loaded(12, 0), 0);
}

TEST_F(AltFile, OnlyTheOrderOfTheNumbersCounts) {
    std::string oneLine;
    std::string onePerLine;
    for (Int16 v : values()) {
        oneLine += " " + std::to_string(v) + " ";
        onePerLine += std::to_string(v) + "\r\n";
    }
    // The numbers are read all on one line, one per line, and as saved text with extra blank
    // lines.
    for (const std::string& text :
         {oneLine + "\r\n", onePerLine, altFileText(stage) + "\r\n\r\n"}) {
        write(text);
        const AltFileRead r = loadAltFile(path);
        ASSERT_FALSE(r.error);
        EXPECT_EQ(r.values, values());
    }
}

TEST_F(AltFile, ABadFileIsRefusedWhole) {
    const std::string good = altFileText(stage);
    const struct {
        const char* name;
        std::string text;
        DataFileError::Kind kind;
    } cases[] = {
        {"missing", "", DataFileError::Kind::Missing},
        {"one line short", good.substr(0, good.size() - 52), DataFileError::Kind::WrongKind},
        {"a line more", good + good.substr(0, 52), DataFileError::Kind::WrongKind},
        {"not a number", " x " + good.substr(3), DataFileError::Kind::NotANumber},
        {"above 255", " 256 " + good.substr(3), DataFileError::Kind::OutOfRange},
        {"negative", "-1 " + good.substr(3), DataFileError::Kind::OutOfRange},
    };
    // stage(0,0) is 0, so good starts with " 0 ", and the substr(3) cases replace just that first
    // number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed first so the missing case finds none left from the case before;
        // empty text writes nothing.
        std::filesystem::remove(path);
        if (!c.text.empty())
            write(c.text);
        const AltFileRead r = loadAltFile(path);
        // ASSERT ends the case here when there is no error, before the next line reads
        // error->kind.
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, c.kind);
    }
}

} // namespace
} // namespace zepha::alt
