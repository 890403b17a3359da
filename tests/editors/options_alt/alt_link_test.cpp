#include "editors/options_alt/alt_link.h"

#include "editors/options_alt/alt_codec.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "shell/handshake.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zepha::alt {
namespace {

using namespace zepha::link;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;

// A byte of the radio's option and VFO area that tells where it came from.
std::uint8_t marker(int address) {
    return static_cast<std::uint8_t>(address * 7 + address / 256);
}

// The alternative option profile on the emulated radio under a virtual clock, every report
// logged.
class AltLink : public ::testing::Test {
protected:
    void SetUp() override { makeEngine(); }
    void makeEngine() {
        s.Comm_Port = 1;
        LinkEngine::Events ev;
        ev.status = [this](const std::string& t) { log("status " + t); };
        ev.progress = [this](int p, const std::string& l) { progress.emplace_back(p, l); };
        ev.completed = [this] { log("completed"); };
        ev.failed = [this](FailReport r) { log(std::string("failed ") + "ABCD"[int(r)]); };
        ev.portError = [this] { log("port error"); };
        engine = std::make_unique<LinkEngine>(
            s, line, clock, altLinkProfile([this](const std::string& b) { log("bands" + b); }),
            std::move(ev));
        for (int a = 0x0E20; a < 0x0F60; ++a)
            radio.memory()[static_cast<std::size_t>(a)] = marker(a);
    }
    void log(const std::string& what) { events.push_back(what); }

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

TEST_F(AltLink, ReadAsksForFiveBlocksAndKeepsFourOfThem) {
    ASSERT_TRUE(engine->startRead());
    ASSERT_TRUE(clock.runUntilIdle());

    Bytes wire = altHandshake();
    wire.push_back(0x06); // the first request carries the acknowledgement of the identification
    for (int a : {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20})
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(line.sentBytes(), wire);
    EXPECT_EQ(line.sent()[0].at, 15);
    EXPECT_EQ(line.sent()[7].at, 85);
    EXPECT_FALSE(line.isOpen());

    EXPECT_EQ(events, (std::vector<std::string>{"bands 136-- 174 MHZ",
                                                "status Connect well with radio.", "completed"}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, std::string>>{{50, "Reading 3 Data Block"},
                                                                  {66, "Reading 4 Data Block"},
                                                                  {83, "Reading 5 Data Block"},
                                                                  {100, "Reading 6 Data Block"}}));
    EXPECT_EQ((std::vector<double>{s.Band_A_Low, s.Band_A_High, s.Band_B_Low, s.Band_B_High,
                                   s.Freq_Low, s.Freq_High}),
              (std::vector<double>{136, 175, 136, 175, 136, 175}));

    const AltStage st = altUnpack(engine->replies());
    for (int r = 0; r < 16; ++r) {
        const int address = r < 8 ? 0x0E20 + 16 * r : 0x0EE0 + 16 * (r - 8);
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(st(r, c), marker(address + c)) << "row " << r << " column " << c;
    }
}

TEST_F(AltLink, WriteSendsTenFramesAndNothingElse) {
    AltStage st;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            st(r, c) = static_cast<Int16>(r < 10 ? 16 * r + c : 0); // a file may fill rows 4-5
    const auto before = radio.memory();

    ASSERT_TRUE(engine->startWrite(altWritePlan(st)));
    ASSERT_TRUE(clock.runUntilIdle());

    const int addresses[] = {0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00,
                             0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30};
    Bytes wire = altHandshake();
    for (int n = 0; n < 10; ++n) {
        const int a = addresses[n];
        wire.insert(wire.end(), {0x06, 0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
        for (int c = 0; c < 16; ++c)
            wire.push_back(n == 4 || n == 5 ? 0 : static_cast<std::uint8_t>(st(n, c)));
    }
    EXPECT_EQ(line.sentBytes(), wire);
    EXPECT_EQ(events.back(), "completed");
    EXPECT_FALSE(line.isOpen());

    // The option rows and the records land; frames 4 and 5 were overwritten by frame 6; nothing
    // outside 0x0E20-0x0E5F and 0x0F00-0x0F3F changes.
    for (int a = 0; a < Memory_Bytes; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (a >= 0x0E20 && a < 0x0E60)
            ASSERT_EQ(radio.memory()[i], st((a - 0x0E20) / 16, a % 16)) << a;
        else if (a >= 0x0F00 && a < 0x0F40)
            ASSERT_EQ(radio.memory()[i], st(6 + (a - 0x0F00) / 16, a % 16)) << a;
        else
            ASSERT_EQ(radio.memory()[i], before[i]) << a;
    }

    const int percents[] = {11, 22, 33, 44, 55, 66, 77, 88, 100};
    ASSERT_EQ(progress.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(progress[static_cast<std::size_t>(k)].first, percents[k]);
        EXPECT_EQ(progress[static_cast<std::size_t>(k)].second,
                  "Writing  " + std::to_string(k) + "  Data Block");
    }
}

TEST_F(AltLink, SilentRadioIsTriedFourTimesThenPanelTwoSaysSo) {
    radio.faults.silent = true;
    ASSERT_TRUE(engine->startRead());
    ASSERT_TRUE(clock.runUntilIdle());
    // Each attempt: eight bytes from 15 ms on, the port closed 1000 ms after the last, the next
    // attempt 1500 ms later.
    EXPECT_EQ(line.closedAt(), (std::vector<std::int64_t>{1085, 3670, 6255, 8840}));
    Bytes four;
    for (int k = 0; k < 4; ++k)
        four.insert(four.end(), Alt_Handshake.begin(), Alt_Handshake.end());
    EXPECT_EQ(line.sentBytes(), four);
    EXPECT_EQ(events, (std::vector<std::string>{"failed B", "status Communication fault."}));
    EXPECT_FALSE(engine->busy());
}

TEST_F(AltLink, AReplyThatIsNotTheOneAskedForIsNoReply) {
    const struct {
        const char* name;
        std::function<void(Faults&)> fault;
        bool completes;
    } cases[] = {
        {"no 0x06 before the second block", [](Faults& f) { f.leadNak = true, f.at = 1; }, false},
        {"no 0x06 before the first block", [](Faults& f) { f.leadNak = true, f.at = 0; }, false},
        {"a foreign address", [](Faults& f) { f.wrongAddress = true, f.at = 3; }, false},
        {"one byte short", [](Faults& f) { f.replyLength = 67, f.at = 2; }, false},
        {"six bytes long", [](Faults& f) { f.replyLength = 74, f.at = 2; }, true},
        {"an identification digit that is no digit",
         [](Faults& f) { f.identFrame = {0xAA, 1, 3, 0x0A, 4, 7, 9, 0xBB}; }, false},
        {"an identification without the 0x06 in front", [](Faults& f) { f.noEntryAck = true; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        events.clear();
        s = ProgramState();
        radio = EmulatedRadio();
        makeEngine();
        c.fault(radio.faults);
        ASSERT_TRUE(engine->startRead());
        ASSERT_TRUE(clock.runUntilIdle());
        if (c.completes) {
            EXPECT_EQ(events.back(), "completed");
            EXPECT_EQ(altUnpack(engine->replies())(15, 15), marker(0x0F5F));
        } else {
            EXPECT_EQ(events.back(), "status Communication fault.");
            EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 0);
        }
    }
}

// ---- File ----

class AltFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zepha-alt-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "options.dat").string();
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 16; ++c)
                stage(r, c) = static_cast<Int16>((r * 16 + c) * 3 % 256);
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
    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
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
    stage(12, 0) = 99; // rows 12-15 are not part of the file
    ASSERT_FALSE(saveAltFile(stage, path));
    const std::string text = test::readAll(path);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_EQ(lines.size(), 12u);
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
    EXPECT_EQ(loaded(12, 0), 0);
}

TEST_F(AltFile, OnlyTheOrderOfTheNumbersCounts) {
    std::string oneLine;
    std::string onePerLine;
    for (Int16 v : values()) {
        oneLine += " " + std::to_string(v) + " ";
        onePerLine += std::to_string(v) + "\r\n";
    }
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        if (!c.text.empty())
            write(c.text);
        const AltFileRead r = loadAltFile(path);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, c.kind);
    }
}

} // namespace
} // namespace zepha::alt
