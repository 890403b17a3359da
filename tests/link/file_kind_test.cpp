#include "link/file_kind.h"
#include "support/file_text.h"
#include "support/kind_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace zepha {
namespace {

namespace fs = std::filesystem;

using test::fileOfKind;
constexpr auto& All = test::All_File_Kinds;

class FileKinds : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zepha-kind-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& text) const {
        const std::string p = (dir / "f.dat").string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    fs::path dir;
};

// Every reader takes exactly its own kinds and refuses every other file the program writes,
// naming what it is.
TEST_F(FileKinds, EachReaderTakesItsOwnKindsOnly) {
    const std::map<std::string, std::vector<FileKind>> readers = {
        {"File > Open", {FileKind::Channel, FileKind::Option}},
        {"options", {FileKind::Option}},
        {"calibration", {FileKind::Calibration}},
        {"alternative options", {FileKind::AltOption}},
        {"two-tone", {FileKind::TwoTone, FileKind::OldSignal}},
        {"five-tone", {FileKind::FiveTone}},
    };
    for (FileKind kind : All) {
        const std::string p = write(fileOfKind(kind));
        for (const auto& [reader, wanted] : readers) {
            SCOPED_TRACE(fileKindName(kind, false) + " in " + reader);
            KindedRead r;
            if (wanted.size() == 1)
                r = readFileOfKind(p, {wanted[0]});
            else
                r = readFileOfKind(p, {wanted[0], wanted[1]});
            const bool own = std::find(wanted.begin(), wanted.end(), kind) != wanted.end();
            if (own) {
                ASSERT_FALSE(r.error);
                EXPECT_EQ(r.kind, kind);
                EXPECT_EQ(r.values.size(), static_cast<std::size_t>(fileKindRows(kind)) * 16);
                EXPECT_EQ(r.values.at(17), 17);
            } else {
                ASSERT_TRUE(r.error);
                EXPECT_EQ(r.error->kind, DataFileError::Kind::WrongKind);
                EXPECT_EQ(r.error->found, kind);
                EXPECT_TRUE(r.values.empty());
                const std::string text = dataFileErrorText(*r.error, false);
                EXPECT_NE(text.find(fileKindName(kind, false)), std::string::npos) << text;
            }
        }
    }
}

TEST_F(FileKinds, ARefusalSaysWhatTheFileHoldsWhatCanBeOpenedAndThatNothingWasLoaded) {
    auto values = [](int n) {
        std::string t;
        for (int i = 0; i < n; ++i)
            t += i % 16 == 15 ? "7\r\n" : "7 ";
        return t;
    };
    const struct {
        const char* name;
        std::string text;
        std::vector<FileKind> wanted;
        bool chinese;
        std::string message; // "@" stands for the path
    } cases[] = {
        {"two-tone file in the calibration editor",
         fileOfKind(FileKind::TwoTone),
         {FileKind::Calibration},
         false,
         "This file holds 768 values (48 rows of 16): a two-tone signalling file. Only a "
         "calibration file (16 rows of 16 values) can be opened here. Nothing was loaded: @"},
        {"two-tone file in File > Open",
         fileOfKind(FileKind::TwoTone),
         {FileKind::Channel, FileKind::Option},
         true,
         "该文件有 768 个数值（48 行，每行 16 个），是两音信令文件。此处只能打开信道数据文件（481 "
         "行，每行 16 个数值）或可选功能数据文件（496 行，每行 16 个数值）。未调入任何数据：@"},
        {"FM file in the calibration editor",
         fileOfKind(FileKind::Fm),
         {FileKind::Calibration},
         false,
         "This file holds 375 values: an FM radio channel file. Only a calibration file (16 rows "
         "of 16 values) can be opened here. Nothing was loaded: @"},
        {"old signalling file in the five-tone editor",
         fileOfKind(FileKind::OldSignal),
         {FileKind::FiveTone},
         false,
         "This file holds 144 values (9 rows of 16): a signalling file of the old kind. Its nine "
         "rows hold only the five-tone editor's own tone tables: nothing in it can be loaded. "
         "Only a five-tone signalling file (144 rows of 16 values) can be opened here. Nothing "
         "was loaded: @"},
        {"empty file",
         "",
         {FileKind::AltOption},
         false,
         "This file holds no values. Only an option file of the alternative option editors (12 "
         "rows of 16 values) can be opened here. Nothing was loaded: @"},
        {"a calibration file cut short",
         values(32),
         {FileKind::Calibration},
         false,
         "This file holds 32 values (2 rows of 16). Only a calibration file (16 rows of 16 "
         "values) can be opened here. Nothing was loaded: @"},
        {"200 values",
         values(200),
         {FileKind::Calibration},
         true,
         "该文件有 200 个数值。此处只能打开校准文件（16 行，每行 16 个数值）。未调入任何数据：@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = write(c.text);
        const KindedRead r = c.wanted.size() == 1 ? readFileOfKind(p, {c.wanted[0]})
                                                  : readFileOfKind(p, {c.wanted[0], c.wanted[1]});
        ASSERT_TRUE(r.error);
        std::string expected = c.message;
        expected.replace(expected.find('@'), 1, p);
        EXPECT_EQ(dataFileErrorText(*r.error, c.chinese), expected);
    }
}

// A value that is not a byte, anywhere in the file, is reported as such, not as the wrong kind.
TEST_F(FileKinds, ABadValueIsReportedBeforeTheKind) {
    const std::string p = write(fileOfKind(FileKind::Calibration) + " x ");
    const KindedRead r = readFileOfKind(p, {FileKind::Calibration});
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->kind, DataFileError::Kind::NotANumber);
    EXPECT_EQ(r.error->index, 256u);
}

} // namespace
} // namespace zepha
