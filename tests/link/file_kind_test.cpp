#include "editors/calibration/adj_link.h"
#include "editors/five_tone/five_tone_block.h"
#include "editors/fm/fm_link.h"
#include "editors/options/option_link.h"
#include "editors/options_alt/alt_link.h"
#include "editors/tones/sig_file.h"
#include "editors/two_tone/two_tone_block.h"
#include "link/chann_file.h"
#include "link/file_kind.h"
#include "support/as_ordinary_user.h"
#include "support/file_text.h"
#include "support/kind_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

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

// What a reader made of a file: its refusal, or the value it took from the file's second row,
// second column (value 17 of a file of rows; 2 in the FM file, its lines of 22 values counted
// after the first line).
struct Taken {
    std::optional<DataFileError> error;
    Int16 row1Col1 = -1;
};

// Every reader the program loads a file with, and the kinds each takes.
struct Reader {
    const char* reader;
    std::function<Taken(const std::string&)> read;
    std::vector<FileKind> own;
};
const Reader Readers[] = {
    {"File > Open",
     [](const std::string& p) {
         ProgramState s;
         return Taken{loadChannFile(s, p), s.Mem_Image(1, 1)};
     },
     {FileKind::Channel, FileKind::Option}},
    {"options",
     [](const std::string& p) {
         ProgramState s;
         return Taken{loadMenuFile(s, p), s.Mem_Image(1, 1)};
     },
     {FileKind::Option}},
    {"calibration",
     [](const std::string& p) {
         ProgramState s;
         return Taken{adj::loadAdjFile(s, p), s.Adj_Data(1, 1)};
     },
     {FileKind::Calibration}},
    {"alternative options",
     [](const std::string& p) {
         const alt::AltFileRead r = alt::loadAltFile(p);
         return Taken{r.error, r.error ? Int16{-1} : r.values.at(17)};
     },
     {FileKind::AltOption}},
    {"two-tone",
     [](const std::string& p) {
         const tones::SigFileRead r = tones::loadSigFile(p, two_tone::Stage_Rows);
         return Taken{r.error, r.error ? Int16{-1} : r.values.at(17)};
     },
     {FileKind::TwoTone, FileKind::OldSignal}},
    {"five-tone",
     [](const std::string& p) {
         const tones::SigFileRead r = tones::loadSigFile(p, five_tone::Stage_Rows);
         return Taken{r.error, r.error ? Int16{-1} : r.values.at(17)};
     },
     {FileKind::FiveTone}},
    {"FM",
     [](const std::string& p) {
         const fm::FmFileRead r = fm::loadFmFile(p);
         return Taken{r.error, r.error ? Int16{-1} : r.stage(1, 1)};
     },
     {FileKind::Fm}},
};

// Every reader takes exactly its own kinds and refuses every other file the program writes,
// naming what it is (the FM reader, which reads by lines, says how the file is laid out instead).
TEST_F(FileKinds, EachReaderTakesItsOwnKindsOnly) {
    for (FileKind kind : All) {
        const std::string p = write(fileOfKind(kind));
        for (const auto& [reader, read, own] : Readers) {
            SCOPED_TRACE(fileKindName(kind, false) + " in " + reader);
            const Taken r = read(p);
            const bool isOwn = std::find(own.begin(), own.end(), kind) != own.end();
            if (isOwn) {
                ASSERT_FALSE(r.error) << dataFileErrorText(*r.error, false);
                EXPECT_EQ(r.row1Col1, kind == FileKind::Fm ? 2 : 17);
            } else if (own == std::vector{FileKind::Fm}) {
                ASSERT_TRUE(r.error);
                EXPECT_EQ(r.error->kind, DataFileError::Kind::OtherLayout);
            } else {
                ASSERT_TRUE(r.error);
                EXPECT_EQ(r.error->kind, DataFileError::Kind::WrongKind);
                EXPECT_EQ(r.error->found, kind);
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
        {"FM file in the two-tone editor",
         fileOfKind(FileKind::Fm),
         {FileKind::TwoTone},
         true,
         "该文件有 375 个数值，是 FM 收音机频道文件。此处只能打开两音信令文件（48 行，每行 16 "
         "个数值）。未调入任何数据：@"},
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
        // However many leading zeros, a field of them is the value 0.
        {"a run of zeros",
         std::string(999'999, '0'),
         {FileKind::Calibration},
         false,
         "This file holds 1 value. Only a calibration file (16 rows of 16 values) can be opened "
         "here. Nothing was loaded: @"},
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

// Files a user may pick by mistake, and files spoilt in the ways files get spoilt: each refusal
// says what is wrong, what the window opens and that nothing was loaded, in both languages. A
// reader stops at the first field that cannot be a byte and quotes a few characters of it; a
// file larger than any data file is refused by its size; a pipe is refused without waiting for
// a writer.
TEST_F(FileKinds, EveryRefusalSaysWhatIsWrongWhatOpensHereAndThatNothingWasLoaded) {
    const std::string p = (dir / "f.dat").string();
    auto text = [&p](const std::string& t) {
        return [&p, t] { std::ofstream(p, std::ios::binary) << t; };
    };
    auto linkTo = [&p](const char* target) {
        return [&p, target] { fs::create_symlink(target, p); };
    };
    const std::string ff = "\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF\\xFF…";
    const struct {
        const char* name;
        std::function<void()> make;
        bool asOrdinaryUser;
        std::string en, zh; // what is wrong
    } cases[] = {
        {"missing", [] {}, false, "The file does not exist.", "文件不存在。"},
        {"a folder", [&p] { fs::create_directory(p); }, false, "This is a folder, not a data file.",
         "这是文件夹，不是数据文件。"},
        {"a pipe", [&p] { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }, false,
         "This is a pipe, not a data file.", "这是管道，不是数据文件。"},
        {"a device", linkTo("/dev/null"), false,
         "This is a device or another special file, not a data file.",
         "这是设备或其他特殊文件，不是数据文件。"},
        {"a file the user may not read",
         [&p] {
             std::ofstream(p) << fileOfKind(FileKind::Calibration);
             fs::permissions(p, fs::perms::none);
         },
         true, "The file cannot be read: you have no permission to read it.",
         "无法读取文件：没有读取此文件的权限。"},
        // Reading this process's memory from address 0 fails part of the way.
        {"a read error", linkTo("/proc/self/mem"), false,
         "The file cannot be read: a read error occurred (Input/output error).",
         "无法读取文件：读取时出错（Input/output error）。"},
        {"16 MB without a separator", text(std::string(16'000'000, '1')), false,
         "This file is larger than 1 MB: no data file of this program is that large.",
         "该文件大于 1 MB，本程序的数据文件没有这么大。"},
        // A file whose size the system does not tell is held to the same limit as it is read.
        {"a file of untold size", linkTo("/proc/self/pagemap"), false,
         "This file is larger than 1 MB: no data file of this program is that large.",
         "该文件大于 1 MB，本程序的数据文件没有这么大。"},
        {"a run of one digit", text(std::string(999'999, '7')), false,
         "Value 1 of the file is outside 0-255 (77777777…).",
         "文件第 1 个数值超出 0-255（77777777…）。"},
        {"a dump of 0xFF bytes", text(std::string(1'000'000, '\xFF')), false,
         "Value 1 of the file is not a number (" + ff + ").",
         "文件第 1 个数值不是数字（" + ff + "）。"},
        {"words", text(" 1 2 一二三四五六七八九 "), false,
         "Value 3 of the file is not a number (一二三四五六七八…).",
         "文件第 3 个数值不是数字（一二三四五六七八…）。"},
        {"a byte-order mark after the start",
         text("1 \xEF\xBB\xBF"
              "2"),
         false, "Value 2 of the file is not a number (\\xEF\\xBB\\xBF2).",
         "文件第 2 个数值不是数字（\\xEF\\xBB\\xBF2）。"},
        {"a control character", text("1 2\x01 3"), false,
         "Value 2 of the file is not a number (2\\x01).", "文件第 2 个数值不是数字（2\\x01）。"},
        {"letters after digits", text("1 12x"), false, "Value 2 of the file is not a number (12x).",
         "文件第 2 个数值不是数字（12x）。"},
        {"an empty field", text("1,,2"), false,
         "Value 2 of the file is empty (no number before a comma).",
         "文件第 2 个数值是空的（逗号前没有数字）。"},
        {"above 255", text("1 2 256"), false, "Value 3 of the file is outside 0-255 (256).",
         "文件第 3 个数值超出 0-255（256）。"},
        {"negative", text("-1"), false, "Value 1 of the file is outside 0-255 (-1).",
         "文件第 1 个数值超出 0-255（-1）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(p);
        c.make();
        std::optional<test::AsOrdinaryUser> user;
        if (c.asOrdinaryUser) {
            ASSERT_TRUE(user.emplace().ok());
        }
        const KindedRead r = readFileOfKind(p, {FileKind::Calibration});
        user.reset();
        ASSERT_TRUE(r.error);
        EXPECT_TRUE(r.values.empty());
        EXPECT_EQ(dataFileErrorText(*r.error, false),
                  c.en +
                      " Only a calibration file (16 rows of 16 values) can be opened here. "
                      "Nothing was loaded: " +
                      p);
        EXPECT_EQ(dataFileErrorText(*r.error, true),
                  c.zh + "此处只能打开校准文件（16 行，每行 16 个数值）。未调入任何数据：" + p);
    }
    fs::remove_all(p);
}

// A UTF-8 byte-order mark at the very start, as some editors save one, is not part of the file.
TEST_F(FileKinds, AByteOrderMarkAtTheStartIsSkipped) {
    const KindedRead r = readFileOfKind(write("\xEF\xBB\xBF" + fileOfKind(FileKind::Calibration)),
                                        {FileKind::Calibration});
    ASSERT_FALSE(r.error) << dataFileErrorText(*r.error, false);
    ASSERT_EQ(r.values.size(), 256u);
    EXPECT_EQ(r.values[0], 0);
    EXPECT_EQ(r.values[255], 255);

    const KindedRead mark = readFileOfKind(write("\xEF\xBB\xBF"), {FileKind::Calibration});
    ASSERT_TRUE(mark.error);
    EXPECT_EQ(mark.error->kind, DataFileError::Kind::WrongKind);
    EXPECT_EQ(mark.error->index, 0u) << "the mark alone holds no values";
}

// A DOS end-of-file mark (0x1A), as old tools end a text file, is not part of the file when it is
// its very last byte; anywhere else, before a final line end too, it is a value that is not a
// number. File > Open puts value c of row r of the file (c + 16 r, modulo 256, in this file)
// into row r, column c of the image.
TEST_F(FileKinds, ADosEndOfFileMarkAsTheLastByteIsSkipped) {
    const std::string file = fileOfKind(FileKind::Channel);
    ASSERT_TRUE(file.ends_with(" 15 \r\n"));
    const std::string withoutLineEnd = file.substr(0, file.size() - 2);
    std::string markInRow0 = file;
    markInRow0.insert(markInRow0.find("\r\n"), "\x1A");
    const struct {
        const char* name;
        std::string text;
        std::string refusal; // what is wrong; empty: the file loads
    } cases[] = {
        {"as saved", file, ""},
        {"the mark last", file + "\x1A", ""},
        {"a byte-order mark first and the mark last", "\xEF\xBB\xBF" + file + "\x1A", ""},
        {"the mark right after the last number",
         withoutLineEnd.substr(0, withoutLineEnd.size() - 1) + "\x1A", ""},
        {"the mark before the final line end", withoutLineEnd + "\x1A\r\n",
         "Value 7697 of the file is not a number (\\x1A)."},
        {"two marks last", file + "\x1A\x1A", "Value 7697 of the file is not a number (\\x1A)."},
        {"the mark in the middle", markInRow0, "Value 17 of the file is not a number (\\x1A)."},
        {"the mark first", "\x1A" + file, "Value 1 of the file is not a number (\\x1A)."},
        {"the mark alone", "\x1A", "This file holds no values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = write(c.text);
        ProgramState s;
        const std::optional<DataFileError> error = loadChannFile(s, p);
        if (!c.refusal.empty()) {
            ASSERT_TRUE(error);
            EXPECT_EQ(dataFileErrorText(*error, false),
                      c.refusal +
                          " Only a channel data file (481 rows of 16 values) or an option data "
                          "file (496 rows of 16 values) can be opened here. Nothing was loaded: " +
                          p);
            continue;
        }
        ASSERT_FALSE(error) << dataFileErrorText(*error, false);
        for (int r = 0; r < 481; ++r)
            for (int col = 0; col < 16; ++col)
                ASSERT_EQ(s.Mem_Image(r, col), (r * 16 + col) % 256)
                    << "row " << r << ", column " << col;
    }
}

// Every reader skips the mark as the last byte, with or without a byte-order mark at the start,
// and refuses it elsewhere.
TEST_F(FileKinds, EveryReaderSkipsADosEndOfFileMarkOnlyAsTheLastByte) {
    for (const auto& [reader, read, own] : Readers) {
        for (FileKind kind : own) {
            SCOPED_TRACE(fileKindName(kind, false) + " in " + reader);
            const std::string file = fileOfKind(kind);
            for (const std::string& text : {file + "\x1A", "\xEF\xBB\xBF" + file + "\x1A"}) {
                const Taken r = read(write(text));
                ASSERT_FALSE(r.error) << dataFileErrorText(*r.error, false);
                EXPECT_EQ(r.row1Col1, kind == FileKind::Fm ? 2 : 17);
            }
            std::string middle = file;
            middle.insert(middle.find("\r\n"), "\x1A");
            const Taken r = read(write(middle));
            ASSERT_TRUE(r.error);
            EXPECT_EQ(r.error->kind, DataFileError::Kind::NotANumber);
        }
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
