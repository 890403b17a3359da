#include "editors/fm/fm_link.h"
#include "save_every_field.h"

#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "shell/handshake.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::fm {
namespace {

using namespace zepha::link;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;

// The FM profile on the emulated radio under a virtual clock, every report logged.
class FmLink : public ::testing::Test {
protected:
    void SetUp() override {
        s.Comm_Port = 1;
        LinkEngine::Events ev;
        ev.status = [this](const std::string& t) { log("status " + t); };
        ev.progress = [this](int p, const std::string& l) { progress.emplace_back(p, l); };
        ev.completed = [this] { log("completed"); };
        ev.failed = [this](FailReport r) { log(std::string("failed ") + "ABCD"[int(r)]); };
        ev.portError = [this] { log("port error"); };
        engine = std::make_unique<LinkEngine>(
            s, line, clock, fmLinkProfile([this](const std::string& b) { log("bands" + b); }),
            std::move(ev));
    }
    void log(const std::string& what) { events.push_back(what); }

    // Channel n (1..16) as the radio holds it.
    void putRecord(int n, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), radio.memory().begin() + 0x3000 + 16 * (n - 1));
    }

    VirtualClock clock;
    EmulatedRadio radio;
    EmulatedLine line{radio, clock};
    ProgramState s;
    std::vector<std::string> events;
    std::vector<std::pair<int, std::string>> progress;
    std::unique_ptr<LinkEngine> engine;
};

Bytes altHandshake() {
    return {Alt_Handshake.begin(), Alt_Handshake.end()};
}

const Bytes Radio_Limits = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9, 0x5A, 0x5B, 0x5C, 0x5D};

TEST_F(FmLink, ReadAsksForFiveBlocksTheFifthAtTheLimits) {
    std::fill_n(radio.memory().begin() + 0x3000, 256, 0);
    putRecord(1, {0, 8, 8, 9, 0, 0, 0, 0, 0xFF, 'C', 'C', 'T', 'V', '1', 0xFF, 0xFF});
    putRecord(5, {1, 0, 0, 7, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 'A', 0xFF, 0xFF, 0xFF, 0xFF});
    putRecord(16, {1, 0, 8, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'K', 'R', 'A', 'V', 0xFF, 0xFF});
    std::copy(Radio_Limits.begin(), Radio_Limits.end(), radio.memory().begin() + 0x3F80);

    ASSERT_TRUE(engine->startRead());
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes wire = altHandshake();
    wire.push_back(0x06); // the first request carries the acknowledgement of the identification
    for (std::uint16_t a : {0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80})
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(line.sentBytes(), wire);
    // One byte every 10 ms from 15 ms on.
    ASSERT_GE(line.sent().size(), 8u);
    EXPECT_EQ(line.sent()[0].at, 15);
    EXPECT_EQ(line.sent()[7].at, 85);

    EXPECT_EQ(events, (std::vector<std::string>{"bands 136-- 174 MHZ",
                                                "status Connect well with radio.", "completed"}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, std::string>>{{50, "Reading 3 Data Block"},
                                                                  {66, "Reading 4 Data Block"},
                                                                  {83, "Reading 5 Data Block"},
                                                                  {100, "Reading 6 Data Block"}}));
    // The radio's one range for both bands, the highs one above it.
    EXPECT_EQ((std::vector<double>{s.Band_A_Low, s.Band_A_High, s.Band_B_Low, s.Band_B_High,
                                   s.Freq_Low, s.Freq_High}),
              (std::vector<double>{136, 175, 136, 175, 136, 175}));

    const FmRead read = fmUnpack(engine->replies());
    for (int n = 1; n <= 16; ++n) {
        const FmCells expected = n == 1    ? FmCells{"88.90000", "CCTV1"}
                                 : n == 5  ? FmCells{"100.70000", "A"}
                                 : n == 16 ? FmCells{"108.00000", "KRAV"}
                                           : FmCells{};
        ASSERT_TRUE(read.rows[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(*read.rows[static_cast<std::size_t>(n - 1)], expected) << n;
        // And the record's bytes as the radio sent them.
        const auto& rec = read.records[static_cast<std::size_t>(n - 1)];
        ASSERT_TRUE(rec) << n;
        const auto* at = radio.memory().data() + 0x3000 + 16 * (n - 1);
        EXPECT_TRUE(std::equal(rec->begin(), rec->end(), at)) << n;
    }
    EXPECT_EQ(read.limits, (LimitTexts{"136.00000", "174.00000", "400.00000", "479.00000"}));
    EXPECT_TRUE(std::equal(read.limitRow.begin(), read.limitRow.end(), Radio_Limits.begin()));
}

TEST_F(FmLink, UnpackPlacesRepliesByTheAddressTheyEcho) {
    RxTable rx;
    auto reply = [&rx](int row, int hi, int lo, int firstDigit) {
        rx(row, 2) = static_cast<Int16>(hi);
        rx(row, 3) = static_cast<Int16>(lo);
        for (int k = 0; k < 4; ++k) {
            rx(row, 5 + 16 * k + 1) = static_cast<Int16>(firstDigit);
            rx(row, 5 + 16 * k + 2) = static_cast<Int16>(k);
        }
    };
    reply(2, 0x30, 0xC0, 9); // the last block first: rows 13-16
    reply(3, 0x20, 0x00, 8); // outside the FM area: no row
    reply(4, 0x30, 0x00, 9); // rows 1-4
    reply(5, 0x31, 0x00, 8); // right behind the channels: no row
    reply(6, 0x3F, 0x80, 0);
    const FmRead read = fmUnpack(rx);
    for (int n = 1; n <= 16; ++n) {
        const bool filled = n <= 4 || n >= 13;
        ASSERT_EQ(read.rows[static_cast<std::size_t>(n - 1)].has_value(), filled) << n;
        if (filled) {
            EXPECT_EQ(read.rows[static_cast<std::size_t>(n - 1)]->freq,
                      "9" + std::to_string((n - 1) % 4) + ".00000");
        }
    }
}

TEST_F(FmLink, WriteSendsSeventeenRowsTheLastToTheLimits) {
    FmStage stage = emptyStage();
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c < 16; ++c)
            stage(r, c) = static_cast<Int16>((r * 16 + c) % 10);
    const auto before = radio.memory();

    ASSERT_TRUE(engine->startWrite(fmWritePlan(stage)));
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes wire = altHandshake();
    for (int r = 0; r <= 16; ++r) {
        const int a = r < 16 ? 0x3000 + 16 * r : 0x3F80;
        wire.insert(wire.end(), {0x06, 0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
        for (int c = 0; c < 16; ++c)
            wire.push_back(static_cast<std::uint8_t>(stage(r, c)));
    }
    EXPECT_EQ(line.sentBytes(), wire);
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(
                radio.memory()[static_cast<std::size_t>((r < 16 ? 0x3000 + 16 * r : 0x3F80) + c)],
                stage(r, c));
    // Nothing lands right behind the channels.
    EXPECT_TRUE(std::equal(before.begin() + 0x3100, before.begin() + 0x3F80,
                           radio.memory().begin() + 0x3100));

    const int percents[] = {6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100};
    ASSERT_EQ(progress.size(), 16u);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(progress[static_cast<std::size_t>(k)].first, percents[k]);
        EXPECT_EQ(progress[static_cast<std::size_t>(k)].second,
                  "Writing  " + std::to_string(k) + "  Data Block");
    }
    EXPECT_EQ(events.back(), "completed");
}

TEST_F(FmLink, SilentRadioIsTriedFourTimesThenPanelTwoSaysSo) {
    radio.faults.silent = true;
    ASSERT_TRUE(engine->startRead());
    // Each attempt: eight bytes from 15 ms, 1000 ms after the last the port closes, 1500 ms
    // later the next attempt from the entry code.
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(line.closedAt(), (std::vector<std::int64_t>{1085, 3670, 6255, 8840}));
    Bytes four;
    for (int k = 0; k < 4; ++k)
        four.insert(four.end(), Alt_Handshake.begin(), Alt_Handshake.end());
    EXPECT_EQ(line.sentBytes(), four);
    EXPECT_EQ(events, (std::vector<std::string>{"failed B", "status Communication fault."}));
    EXPECT_EQ(clock.now(), 8840 + 1500);
    EXPECT_FALSE(engine->busy());
    EXPECT_EQ(s.Band_A_Low, 0);
}

TEST_F(FmLink, ReplyWithAForeignAddressIsNoReply) {
    radio.faults.wrongAddress = true;
    radio.faults.at = 2; // the third block of every attempt
    ASSERT_TRUE(engine->startRead());
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(line.closedAt().size(), 4u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 0);
    EXPECT_EQ(events.back(), "status Communication fault.");
}

TEST_F(FmLink, IdentificationIsNineBytesAlignedOnItsFirst0xAA) {
    const Bytes good = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB};
    const struct {
        const char* name;
        bool noEntryAck;
        bool stray;
        Bytes frame;
        bool accepted;
    } cases[] = {
        {"0x06 in front", false, false, {}, true},
        {"alone: eight bytes never make nine", true, false, {}, false},
        {"alone with one stray byte before", true, true, {}, true},
        {"alone with one byte after", true, false, {0xAA, 1, 3, 6, 1, 7, 4, 0xBB, 0x00}, true},
        {"0x06 and a stray byte before", false, true, {}, false},
        {"ending in 0xDD", false, false, {0xAA, 1, 3, 6, 1, 7, 4, 0xDD}, false},
        {"a range byte that is no digit", false, false, {0xAA, 1, 3, 0x0A, 1, 7, 4, 0xBB}, false},
        {"no 0xAA", false, false, {0xAB, 1, 3, 6, 1, 7, 4, 0xBB}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and program state on a fresh radio.
        engine.reset();
        events.clear();
        s = ProgramState();
        radio = EmulatedRadio();
        SetUp();
        radio.faults.noEntryAck = c.noEntryAck;
        radio.faults.strayByte = c.stray;
        radio.faults.identFrame = c.frame.empty() ? good : c.frame;
        ASSERT_TRUE(engine->startRead());
        ASSERT_TRUE(clock.runUntilIdle());
        if (c.accepted) {
            EXPECT_EQ(events.front(), "bands 136-- 174 MHZ");
            EXPECT_EQ(events.back(), "completed");
            EXPECT_EQ(s.Band_B_High, 175);
        } else {
            EXPECT_EQ(events,
                      (std::vector<std::string>{"failed B", "status Communication fault."}));
            EXPECT_EQ(s.Band_A_Low, 0);
            EXPECT_EQ(s.Freq_High, 0);
        }
    }
}

// ---- File ----

class FmFile : public ::testing::Test {
protected:
    void SetUp() override {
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
        stage(16, 12) = 0x5A;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    std::filesystem::path dir;
    std::string path;
    FmStage stage;
};

TEST_F(FmFile, SixteenThenEveryRowWithSixZerosAndBackAgain) {
    ASSERT_FALSE(saveFmFile(stage, path));
    const std::string text = test::readAll(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], " 16 \r");
    EXPECT_EQ(lines[1], " 0  8  8  9  0  0  0  0  255  67  67  84  86  49  255  255  0  0  0  0 "
                        " 0  0 \r");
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
    ASSERT_TRUE(r.ok()) << dataFileErrorText(*r.error, false);
    EXPECT_FALSE(r.withLimits);
    EXPECT_EQ(decodeRecord(stageRow(r.stage, 0)), (FmCells{"88.90000", "CCTV1"}));
    EXPECT_EQ(decodeRecord(stageRow(r.stage, 1)), FmCells{});

    // The whole file, its last line the band limits.
    write(fmFileText(stage));
    const FmFileRead whole = loadFmFile(path);
    ASSERT_TRUE(whole.ok());
    EXPECT_TRUE(whole.withLimits);
}

TEST_F(FmFile, ABadFileIsRefusedSayingWhatItHolds) {
    const std::string good = fmFileText(stage);
    const std::string limitLine = good.substr(good.rfind(" 1  3  6"));
    const std::string channels = good.substr(0, good.size() - limitLine.size());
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
        std::filesystem::remove(path);
        if (!c.text.empty())
            write(c.text);
        const FmFileRead r = loadFmFile(path);
        ASSERT_FALSE(r.ok());
        const std::string said = dataFileErrorText(*r.error, false);
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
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
        EXPECT_EQ(r.stage, emptyStage());
        EXPECT_EQ(dataFileErrorText(*r.error, false), c.en + path);
        EXPECT_EQ(dataFileErrorText(*r.error, true), c.zh + path);
    }
}

// A byte-order mark at the start, as an editor may save one, is not part of the file.
TEST_F(FmFile, AByteOrderMarkAtTheStartIsSkipped) {
    write("\xEF\xBB\xBF" + fmFileText(stage));
    const FmFileRead r = loadFmFile(path);
    ASSERT_TRUE(r.ok()) << dataFileErrorText(*r.error, false);
    EXPECT_EQ(r.stage, stage);
}

} // namespace
} // namespace zepha::fm
