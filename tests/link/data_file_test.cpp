/*
 * These tests cover the channel data file. Row_Line formats one row; readDataText reads a given
 * number of values and returns them or a DataFileError with a kind, a value index and the quoted
 * field; dataFileErrorText renders that error in English (false) or Chinese (true). saveChannFile
 * writes rows 0 to 480 of Mem_Image, and loadChannFile reads them back into a ProgramState,
 * replacing only those cells. Both return an empty optional on success. The save tests also check
 * that a failure leaves the old file's text and mode as they were, and that no ".tmp" file is left
 * behind.
 */
#include "app/startup.h"
#include "link/chann_file.h"
#include "support/as_ordinary_user.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepha {
namespace {

namespace fs = std::filesystem;

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder named after it; the folder is emptied first, so anything left
        // from an earlier run is gone.
        dir = fs::temp_directory_path() /
              ("zepha-data-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        initStartupState(s);
        // Something other than the defaults in every kind of row.
        for (int r = 0; r <= 495; ++r)
            for (int c = 0; c < 16; ++c)
                s.Mem_Image(r, c) = static_cast<Int16>((r * 7 + c * 13) % 256);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // Any name under the folder that contains ".tmp" fails the test, at any depth.
    void expectNoTemporaryFiles() const {
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
    }

    fs::path dir;
    ProgramState s;
};

// Each value is written as its sign place, its digits and a space, so 255 becomes " 255 ". Sixteen
// of those make 80 characters, plus CRLF makes 82; sixteen zeros make 16 × 3 + 2.
TEST(RowLine, Layout) {
    const Int16 blank[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255};
    std::string expected;
    for (int i = 0; i < 16; ++i)
        expected += " 255 ";
    EXPECT_EQ(Row_Line(blank), expected + "\r\n");
    EXPECT_EQ(Row_Line(blank).size(), 82u);

    const Int16 zeros[16] = {};
    EXPECT_EQ(Row_Line(zeros).size(), 48u + 2u);
    const Int16 mixed[3] = {0, -1, 37};
    // A negative value's minus sign takes the leading space: 0, -1 and 37 give " 0 ", "-1 " and "
    // 37 ".
    EXPECT_EQ(Row_Line(mixed), " 0 -1  37 \r\n");
}

// Any layout of commas and line ends holds the same numbers; two commas on one line hold a field
// with no number in it.
TEST(DataText, CommasSeparateAndAnEmptyFieldIsNotANumber) {
    using K = DataFileError::Kind;
    // Each case gives either the values read or the index of the empty field that got the text
    // refused.
    const struct {
        const char* text;
        std::vector<Int16> values;        // when read
        std::optional<std::size_t> empty; // the empty field, when refused
    } cases[] = {
        {"1,,2 3 4", {}, 1},
        {",,1 2 3 4", {}, 0},
        {"1 , , 2 3 4", {}, 1},
        {"1 2 3,\t,4", {}, 3},
        {"1\r\n,,2,3,4", {}, 1},
        // At the start or the end of a line, the first included, a comma only separates.
        {",1 2 3 4", {1, 2, 3, 4}, {}},
        {",1,2\r\n,3,4", {1, 2, 3, 4}, {}},
        {",1,2,\r\n,3,4,\r\n", {1, 2, 3, 4}, {}},
        {"1,\r\n,2,3,4", {1, 2, 3, 4}, {}},
        {"1\r\n,\r\n,2,3,4", {1, 2, 3, 4}, {}},
        {"1, 2 ,3\t4", {1, 2, 3, 4}, {}},
        {"1,\r\n2,\r\n3,\r\n4,\r\n", {1, 2, 3, 4}, {}},
        {"\r\n 1 \r\n\r\n2\n3  4 ", {1, 2, 3, 4}, {}},
        {"1,2,3,4,,", {1, 2, 3, 4}, {}}, // what follows the values is not read
        // A comma may close its field at the start of the next line.
        {"1\r\n,2\r\n,3\r\n,4", {1, 2, 3, 4}, {}},
        {"1 2\r\n , 3 \n\n,4", {1, 2, 3, 4}, {}},
    };
    for (const auto& c : cases) {
        // Four values are asked for; "t" is the name the message quotes.
        const DataFileRead r = readDataText(c.text, 4, "t");
        if (c.empty) {
            ASSERT_TRUE(r.error) << c.text;
            EXPECT_EQ(r.error->kind, K::NotANumber) << c.text;
            EXPECT_EQ(r.error->index, *c.empty) << c.text;
            EXPECT_TRUE(r.values.empty()) << c.text;
            // The message counts values from 1, so index 1 reads "Value 2".
            EXPECT_EQ(
                dataFileErrorText(*r.error, false),
                "Value " + std::to_string(*c.empty + 1) +
                    " of the file is empty (no number before a comma). Nothing was loaded: t");
        } else {
            EXPECT_FALSE(r.error) << c.text;
            EXPECT_EQ(r.values, c.values) << c.text;
        }
    }
}

// A bad field is quoted as it is, but for what would not show as itself in the message: a
// control or invisible character, a mark that turns the direction of the text after it, a byte
// that is no character. Each of those shows as its bytes in hex. Each class at its first and its
// last character, with the character just outside it on either side.
TEST(DataText, ABadFieldIsQuotedWithWhatDoesNotShowAsItselfInHex) {
    // Each case follows "2" with the given bytes in the second field. Characters that show as
    // themselves are quoted as they are; every other byte is shown as \xHH.
    const struct {
        const char* name;
        std::string after; // the bytes after "2" in the field
        std::string quoted;
    } cases[] = {
        {"U+0000", std::string(1, '\0'), "2\\x00"},
        {"U+001F", "\x1F", "2\\x1F"},
        {"U+0021", "!", "2!"},
        {"U+007E", "~", "2~"},
        {"U+007F", "\x7F", "2\\x7F"},
        {"U+0080", "\xC2\x80", "2\\xC2\\x80"},
        {"U+009F", "\xC2\x9F", "2\\xC2\\x9F"},
        {"U+00A0", "\xC2\xA0", "2\xC2\xA0"},
        {"U+061B", "\xD8\x9B", "2\xD8\x9B"},
        {"U+061C arabic letter mark", "\xD8\x9C", "2\\xD8\\x9C"},
        {"U+061D", "\xD8\x9D", "2\xD8\x9D"},
        {"U+200A", "\xE2\x80\x8A", "2\xE2\x80\x8A"},
        {"U+200B", "\xE2\x80\x8B", "2\\xE2\\x80\\x8B"},
        {"U+200F right-to-left mark", "\xE2\x80\x8F", "2\\xE2\\x80\\x8F"},
        {"U+2010", "\xE2\x80\x90", "2\xE2\x80\x90"},
        {"U+2027", "\xE2\x80\xA7", "2\xE2\x80\xA7"},
        {"U+2028", "\xE2\x80\xA8", "2\\xE2\\x80\\xA8"},
        {"U+202E right-to-left override", "\xE2\x80\xAE", "2\\xE2\\x80\\xAE"},
        {"U+202F", "\xE2\x80\xAF", "2\xE2\x80\xAF"},
        {"U+205F", "\xE2\x81\x9F", "2\xE2\x81\x9F"},
        {"U+2060", "\xE2\x81\xA0", "2\\xE2\\x81\\xA0"},
        {"U+2067 right-to-left isolate", "\xE2\x81\xA7", "2\\xE2\\x81\\xA7"},
        {"U+206F", "\xE2\x81\xAF", "2\\xE2\\x81\\xAF"},
        {"U+2070", "\xE2\x81\xB0", "2\xE2\x81\xB0"},
        {"U+D7FF", "\xED\x9F\xBF", "2\xED\x9F\xBF"},
        {"U+D800, a surrogate", "\xED\xA0\x80", "2\\xED\\xA0\\x80"},
        {"U+DFFF, a surrogate", "\xED\xBF\xBF", "2\\xED\\xBF\\xBF"},
        {"U+E000", "\xEE\x80\x80", "2\xEE\x80\x80"},
        {"U+FEFE", "\xEF\xBB\xBE", "2\xEF\xBB\xBE"},
        {"U+FEFF", "\xEF\xBB\xBF", "2\\xEF\\xBB\\xBF"},
        {"U+FF00", "\xEF\xBC\x80", "2\xEF\xBC\x80"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", "2\xF4\x8F\xBF\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "2\\xF4\\x90\\x80\\x80"},
        {"U+07FF overlong in three bytes", "\xE0\x9F\xBF", "2\\xE0\\x9F\\xBF"},
        {"U+0800", "\xE0\xA0\x80", "2\xE0\xA0\x80"},
        {"U+FFFF overlong in four bytes", "\xF0\x8F\xBF\xBF", "2\\xF0\\x8F\\xBF\\xBF"},
        {"U+10000", "\xF0\x90\x80\x80", "2\xF0\x90\x80\x80"},
        {"a lead byte at the end", "\xE2\x80", "2\\xE2\\x80"},
        // Eight characters are quoted whole, a ninth is left to "…"; an escaped byte counts
        // as one.
        {"eight characters", "abcdefg", "2abcdefg"},
        {"nine characters", "abcdefgh", "2abcdefg…"},
        {"eight with escapes", "\x01\x01\x01\x01\x01\x01\x01",
         "2\\x01\\x01\\x01\\x01\\x01\\x01\\x01"},
        {"nine with escapes", "\x01\x01\x01\x01\x01\x01\x01\x01",
         "2\\x01\\x01\\x01\\x01\\x01\\x01\\x01…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad field is always the second value, index 1.
        const DataFileRead r = readDataText("1 2" + c.after + " 3 4", 4, "t");
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, DataFileError::Kind::NotANumber);
        EXPECT_EQ(r.error->index, 1u);
        EXPECT_EQ(r.error->field, c.quoted);
    }
}

// The file must hold exactly rows 0 to 480, each value as " v " with CRLF after each row. Then a
// load into a fresh state must change only those cells.
TEST_F(DataFiles, SaveIsByteExactAndLoadsBack) {
    ASSERT_FALSE(saveChannFile(s, path("a.dat")));
    const std::string text = test::readAll(path("a.dat"));
    std::string expected;
    for (int r = 0; r <= 480; ++r) {
        for (int c = 0; c < 16; ++c)
            expected += " " + std::to_string(s.Mem_Image(r, c)) + " ";
        expected += "\r\n";
    }
    EXPECT_EQ(text, expected);

    ProgramState fresh;
    initStartupState(fresh);
    ProgramState loaded = fresh;
    ASSERT_FALSE(loadChannFile(loaded, path("a.dat")));
    // Every cell outside rows 0 to 480 and columns 0 to 15 must keep the fresh state's value.
    for (int r = 0; r <= 600; ++r)
        for (int c = 0; c <= 50; ++c) {
            const bool inFile = r <= 480 && c < 16;
            ASSERT_EQ(loaded.Mem_Image(r, c), inFile ? s.Mem_Image(r, c) : fresh.Mem_Image(r, c))
                << r << "," << c;
        }
}

// The comma file and the one-value-per-line file hold exactly 481 × 16 values. The third file
// holds all 496 rows and must load the same first 481.
TEST_F(DataFiles, OtherSeparatorsAndLongerFilesLoadTheSame) {
    std::string commas, perLine, optionFile;
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c < 16; ++c) {
            const std::string v = std::to_string(s.Mem_Image(r, c));
            if (r <= 480) {
                commas += v + ",";
                perLine += v + "\n";
            }
            optionFile += " " + v + " " + (c == 15 ? "\r\n" : "");
        }
    write("commas.dat", commas);
    write("lines.dat", perLine);
    write("option.dat", optionFile);
    for (const char* name : {"commas.dat", "lines.dat", "option.dat"}) {
        ProgramState loaded;
        initStartupState(loaded);
        ASSERT_FALSE(loadChannFile(loaded, path(name))) << name;
        for (int r = 0; r <= 480; ++r)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(loaded.Mem_Image(r, c), s.Mem_Image(r, c))
                    << name << " " << r << "," << c;
        // Row 481 keeps the fresh default 255, not the fixture's value for that row.
        EXPECT_EQ(loaded.Mem_Image(481, 0), 255) << "rows after 480 are not the file's";
    }
}

TEST_F(DataFiles, BadFilesAreRefusedAndTheImageStaysAsItWas) {
    std::string good;
    for (int i = 0; i < 481 * 16; ++i)
        good += " 1 ";
    // A good file of 481 × 16 ones with the value at `index` replaced by `v`.
    auto withValue = [&](std::size_t index, const std::string& v) {
        std::string t;
        for (std::size_t i = 0; i < 481 * 16; ++i)
            t += " " + (i == index ? v : std::string("1")) + " ";
        return t;
    };
    write("short.dat", good.substr(0, good.size() - 3));
    write("word.dat", withValue(100, "abc"));
    write("x.dat", withValue(5, "12x"));
    write("big.dat", withValue(7000, "256"));
    write("neg.dat", withValue(0, "-1"));
    write("empty.dat", "");
    std::string gap; // one value left out between two commas
    for (int i = 0; i < 481 * 16; ++i)
        gap += i == 100 ? "," : "1,";
    write("gap.dat", gap);
    write("junk.dat", good + "junk after the values");
    write("long.dat", good + " 1 ");
    fs::create_directory(dir / "folder.dat");

    using K = DataFileError::Kind;
    // For WrongKind, the index is the number of values found. The short file has 481 × 16 − 1 =
    // 7695, the long one 7697, and the empty file 0. Junk is refused as field 7696, the first
    // field past the rows.
    const struct {
        const char* name;
        K kind;
        std::size_t index;
    } cases[] = {
        {"short.dat", K::WrongKind, 481 * 16 - 1},
        {"long.dat", K::WrongKind, 481 * 16 + 1},
        {"junk.dat", K::NotANumber, 481 * 16},
        {"word.dat", K::NotANumber, 100},
        {"x.dat", K::NotANumber, 5},
        {"big.dat", K::OutOfRange, 7000},
        {"neg.dat", K::OutOfRange, 0},
        {"empty.dat", K::WrongKind, 0},
        {"gap.dat", K::NotANumber, 100},
        {"missing.dat", K::Missing, 0},
        {"folder.dat", K::Folder, 0},
    };
    // Every refused load must leave the whole image equal to this copy.
    const MemImage before = s.Mem_Image;
    for (const auto& c : cases) {
        auto error = loadChannFile(s, path(c.name));
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind, c.kind) << c.name;
        EXPECT_EQ(error->index, c.index) << c.name;
        EXPECT_EQ(s.Mem_Image, before) << c.name;
        // The English message names the file's path, and the Chinese one is not empty.
        EXPECT_NE(dataFileErrorText(*error, false).find(path(c.name)), std::string::npos);
        EXPECT_FALSE(dataFileErrorText(*error, true).empty());
    }
}

// A save that fails says why, in both languages, and leaves the old file as it was.
TEST_F(DataFiles, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    using P = fs::perms;
    // Read permission for everyone; the folder form adds search permission, so the folder can be
    // entered but not written.
    constexpr P Read_Only = P::owner_read | P::group_read | P::others_read;
    constexpr P Read_Only_Folder = Read_Only | P::owner_exec | P::group_exec | P::others_exec;
    // The test folder is opened to all, so only each case's own setup stands in the way of the
    // save.
    fs::permissions(dir, P::all);
    const struct {
        const char* name;
        std::string file;           // under dir
        std::function<void()> make; // what stands in the way
        std::string en, zh;         // why
    } cases[] = {
        {"a new file in a read-only folder", "ro/new.dat",
         [&] {
             fs::create_directory(dir / "ro");
             fs::permissions(dir / "ro", Read_Only_Folder);
         },
         "You have no permission to write in its folder.", "没有在其所在文件夹中写入的权限。"},
        {"a writable file in a read-only folder", "rw/old.dat",
         [&] {
             fs::create_directory(dir / "rw");
             write("rw/old.dat", "old");
             fs::permissions(dir / "rw/old.dat",
                             Read_Only | P::owner_write | P::group_write | P::others_write);
             fs::permissions(dir / "rw", Read_Only_Folder);
         },
         "You have no permission to write in its folder.", "没有在其所在文件夹中写入的权限。"},
        {"a read-only file", "read-only.dat",
         [&] {
             write("read-only.dat", "old");
             fs::permissions(path("read-only.dat"), Read_Only);
         },
         "The file is read-only.", "该文件是只读的。"},
        // Others may write it, but not its owner nor whoever saves.
        {"a file others may write", "others.dat",
         [&] {
             write("others.dat", "old");
             fs::permissions(path("others.dat"), Read_Only | P::group_write);
         },
         "You have no permission to write to this file.", "没有写入此文件的权限。"},
        {"no such folder", "no/such/folder/a.dat", [] {}, "Its folder does not exist.",
         "其所在文件夹不存在。"},
        {"a folder in the way", "sub.dat", [&] { fs::create_directory(dir / "sub.dat"); },
         "This is a folder, not a file.", "这是文件夹，不是文件。"},
        {"a pipe in the way", "pipe.dat",
         [&] { ASSERT_EQ(::mkfifo(path("pipe.dat").c_str(), 0666), 0); },
         "This is a pipe or a device, not a file.", "这是管道或设备，不是文件。"},
        {"a chain of links that never ends", "loop1.dat",
         [&] {
             // Two links that point to each other. For this case the Chinese message keeps the
             // system's English reason, ending in a Chinese full stop.
             fs::create_symlink("loop2.dat", dir / "loop1.dat");
             fs::create_symlink("loop1.dat", dir / "loop2.dat");
         },
         "Too many levels of symbolic links.", "Too many levels of symbolic links。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        std::error_code ec;
        // Recorded before the save, so the old text is checked only for files that were already
        // there.
        const bool existed = fs::is_regular_file(dir / c.file, ec);
        std::optional<DataFileError> error;
        {
            // The save runs inside this scope, which must report ok(); the checks run after it
            // ends.
            const test::AsOrdinaryUser user;
            ASSERT_TRUE(user.ok());
            error = saveChannFile(s, path(c.file));
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, DataFileError::Kind::WriteFailed);
        EXPECT_EQ(dataFileErrorText(*error, false),
                  "The file cannot be written; nothing was saved: " + path(c.file) + "\n" + c.en);
        EXPECT_EQ(dataFileErrorText(*error, true),
                  "无法写入文件，参数未保存：" + path(c.file) + "\n" + c.zh);
        if (existed) {
            EXPECT_EQ(test::readAll(path(c.file)), "old");
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "sub.dat"));
    EXPECT_FALSE(fs::exists(dir / "ro/new.dat"));
    // Owner rights are restored so TearDown can remove these folders.
    for (const char* folder : {"ro", "rw"})
        fs::permissions(dir / folder, P::owner_all);
    expectNoTemporaryFiles();
}

TEST_F(DataFiles, SaveThatRunsOutOfRoomKeepsTheOldFile) {
    write("keep.dat", "old");
    fs::permissions(path("keep.dat"), fs::perms::owner_read | fs::perms::owner_write);
    // Files may grow to 1000 bytes only: the write stops part of the way through.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, going past the size limit makes the write fail with an error instead
    // of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // The saved text is 481 rows of at least 50 bytes each, far more than 1000, so the write is
    // cut off partway.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are restored before any ASSERT, which would return early and leave
    // them set.
    auto error = saveChannFile(s, path("keep.dat"));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, DataFileError::Kind::WriteFailed);
    EXPECT_EQ(dataFileErrorText(*error, false), "The file cannot be written; nothing was saved: " +
                                                    path("keep.dat") + "\nFile too large.");
    EXPECT_EQ(test::readAll(path("keep.dat")), "old");
    // The old file's mode survives the failed save as well as its text.
    EXPECT_EQ(fs::status(path("keep.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    expectNoTemporaryFiles();
}

TEST_F(DataFiles, SaveKeepsTheFilesMode) {
    const fs::perms modes[] = {
        fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read,
    };
    for (const fs::perms mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        write("mode.dat", "old");
        fs::permissions(path("mode.dat"), mode);
        ASSERT_FALSE(saveChannFile(s, path("mode.dat")));
        // The save's text equals imageRowsText for rows 0 to 480, and the file keeps the mode it
        // had.
        EXPECT_EQ(test::readAll(path("mode.dat")), imageRowsText(s, 0, 480));
        EXPECT_EQ(fs::status(path("mode.dat")).permissions(), mode);
    }
    // A new file gets the usual mode less the umask.
    const mode_t mask = ::umask(027);
    // Under umask 027 a new file gets 0666 & ~027 = 0640: owner read and write, group read.
    ASSERT_FALSE(saveChannFile(s, path("new.dat")));
    ::umask(mask);
    EXPECT_EQ(fs::status(path("new.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    expectNoTemporaryFiles();
}

TEST_F(DataFiles, SaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    fs::create_directory(dir / "real");
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it points to
        std::string target;                                     // under dir
        bool targetExists;
    } cases[] = {
        {"absolute link", {{"abs.dat", (dir / "real/a.dat").string()}}, "real/a.dat", true},
        {"relative link", {{"rel.dat", "real/b.dat"}}, "real/b.dat", true},
        {"chain of links", {{"c1.dat", "c2.dat"}, {"c2.dat", "real/c.dat"}}, "real/c.dat", true},
        {"link to a file not yet there", {{"d.dat", "real/d.dat"}}, "real/d.dat", false},
    };
    // Every case must end with this text in its target.
    const std::string saved = imageRowsText(s, 0, 480);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.targetExists) {
            write(c.target, "old");
            fs::permissions(dir / c.target, fs::perms::owner_read | fs::perms::owner_write);
        }
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, dir / link);
        const std::string first = c.links.front().first;

        // The save goes through the first link; in the chain case that link leads to another link.
        ASSERT_FALSE(saveChannFile(s, path(first)));

        for (const auto& [link, to] : c.links) {
            // Each link is still a link and still points where it did.
            ASSERT_TRUE(fs::is_symlink(dir / link)) << link;
            EXPECT_EQ(fs::read_symlink(dir / link).string(), to);
        }
        EXPECT_EQ(test::readAll((dir / c.target).string()), saved);
        if (c.targetExists) {
            // An existing target keeps its mode.
            EXPECT_EQ(fs::status(dir / c.target).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
        }
        ProgramState loaded;
        initStartupState(loaded);
        // A load through the same link reads the target back.
        ASSERT_FALSE(loadChannFile(loaded, path(first)));
        EXPECT_EQ(loaded.Mem_Image(480, 15), s.Mem_Image(480, 15));
    }
    expectNoTemporaryFiles();
}

} // namespace
} // namespace zepha
