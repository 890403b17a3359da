/*
 * Drives the link engine with the signalling profile against the emulated radio and line under a
 * virtual clock. The tests cover how the 50-byte identification becomes band limits and panel
 * texts, which identification frames are taken, the request and write frames for both signalling
 * areas, progress percentages, retry timing and failure reports. SignalRig wires one engine to the
 * radio and records the identification, status, progress and end events, with the clock's time, so
 * each test can compare them.
 */
#include "editors/tones/signal_link.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace tones;
using namespace link;
using namespace emulator;
using Bytes = std::vector<std::uint8_t>;

// As the tests below bear out: 12 read blocks of 64 bytes from 0x2D00, and 48 write rows of 16
// bytes from 0x2D00. Both cover 0x2D00..0x2FFF (12*64 = 48*16 = 768).
constexpr SignalArea Two_Tone = {0x2D00, 12, 0x2D00, 48};
// The other signalling editor reads from one address and writes from another.
constexpr SignalArea Five_Tone = {0x2400, 20, 0x2000, 144};

// The engine with the signalling profile, against the emulated radio's 50-byte identification.
class SignalRig {
public:
    explicit SignalRig(const SignalArea& area) {
        s.Comm_Port = 1;
        // The radio answers the entry code with the 50-byte identification that the signalling
        // profile expects.
        radio.altIdent = AltIdent::Ident50;
        LinkProfile p = signalLinkProfile(area);
        // Replaces the profile's hook so the test keeps the raw frame. It still calls
        // signalIdentified, so the program state gets its limits as it would without the test.
        p.identified = [this](std::span<const Byte> f, ProgramState& st) {
            ident.assign(f.begin(), f.end());
            texts = signalIdentified(f, st);
        };
        LinkEngine::Events ev;
        ev.status = [this](const std::string& t) { log.push_back("status " + t); };
        ev.progress = [this](int pc, const std::string& l) { progress.emplace_back(pc, l); };
        ev.completed = [this] { log.push_back("completed at " + std::to_string(clock.now())); };
        ev.failed = [this](FailReport r) {
            // Indexes the letter by the report's value, so report 2 logs as "failed C".
            log.push_back(std::string("failed ") + "ABCD"[int(r)] + " at " +
                          std::to_string(clock.now()));
        };
        // Built in the body, after every member exists, because the engine holds the state, line
        // and clock it is given.
        engine = std::make_unique<LinkEngine>(s, line, clock, std::move(p), std::move(ev));
    }

    VirtualClock clock;
    EmulatedRadio radio;
    // Declared after radio and clock because its initializer uses both, and members are built in
    // declaration order.
    EmulatedLine line{radio, clock};
    ProgramState s;
    Bytes ident;
    IdentTexts texts;
    std::vector<std::string> log;
    std::vector<std::pair<int, std::string>> progress;
    std::unique_ptr<LinkEngine> engine;
};

// The entry code, the first bytes of every attempt.
Bytes altEntry() {
    return {Alt_Handshake.begin(), Alt_Handshake.end()};
}

// A 50-byte identification: limits 136-174 and 400-479, the texts of the panels, 0x55 last.
Bytes ident50() {
    // Byte 0 is the acknowledgement. Bytes 1..12 are one digit each, and bytes 13..16 stay '0'.
    // The 32 text bytes fill 17..48, and byte 49 is the end mark.
    Bytes f(50, '0');
    f[0] = 0x06;
    const int digits[] = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9};
    for (int i = 0; i < 12; ++i)
        f[static_cast<std::size_t>(1 + i)] = static_cast<std::uint8_t>(digits[i]);
    const std::string text = "MODEL1"
                             "210735"
                             "....AAAAAABBBBBBCCCC";
    for (std::size_t i = 0; i < text.size(); ++i)
        f[17 + i] = static_cast<std::uint8_t>(text[i]);
    f[49] = 0x55;
    return f;
}

TEST(SignalIdent, LimitsAndPanelTexts) {
    ProgramState s;
    const IdentTexts t = signalIdentified(ident50(), s);
    EXPECT_EQ(t.panel8, " 136-- 174 MHZ");
    EXPECT_EQ(t.panel10, " 400-- 479 MHZ");
    // Each high limit is stored one above the shown value (174 gives 175, 479 gives 480), and
    // Freq_Low and Freq_High take band A's pair.
    EXPECT_EQ((std::vector<double>{s.Band_A_Low, s.Band_A_High, s.Band_B_Low, s.Band_B_High,
                                   s.Freq_Low, s.Freq_High}),
              (std::vector<double>{136, 175, 400, 480, 136, 175}));
    EXPECT_EQ(t.panel2, "MODEL1");
    EXPECT_EQ(t.panel6, "21.07.3.5");
    EXPECT_EQ(t.panel4, "AAAAAA--BBBBBB--CCCC");

    // Digits are not checked; a byte above 0x7F is one character.
    Bytes f = ident50();
    // The three digits weigh 100, 10 and 1 with no range check, so 12, 3, 6 gives 1236.
    f[1] = 12;
    // Read as one Latin-1 character, so 0xE9 shows as U+00E9.
    f[17] = 0xE9;
    const IdentTexts odd = signalIdentified(f, s);
    EXPECT_EQ(s.Band_A_Low, 1236);
    EXPECT_EQ(odd.panel2, "\u00e9ODEL1");
}

// What the engine makes of an identification of n bytes (the radio answers nothing itself).
TEST(SignalIdent, TakenOnceFiftyBytesWaitAndOnlyWithItsEndMark) {
    // Each case runs against a fresh rig, so no attempt or retry carries over between cases.
    const struct {
        const char* name;
        std::size_t bytes;
        bool goodMark;
        bool accepted;
    } cases[] = {
        {"49 bytes", 49, true, false},
        {"50 bytes", 50, true, true},
        {"51 bytes", 51, true, true},
        {"bad end mark", 50, false, false},
    };
    for (const auto& c : cases) {
        SignalRig rig(Two_Tone);
        // The radio is silenced, so only the injected frame answers the entry code.
        rig.radio.faults.silent = true;
        Bytes f = ident50();
        if (!c.goodMark)
            f[49] = 0x56;
        // Truncates to 49 bytes or pads with 0x55. In the 51-byte case the engine still keeps only
        // the first 50, as the check below shows.
        f.resize(c.bytes, 0x55);
        rig.engine->startRead();
        // The entry code leaves at 15 ms, so the frame arrives after it.
        rig.clock.advance(20);
        rig.line.inject(f);
        rig.clock.advance(50);
        if (c.accepted) {
            EXPECT_EQ(rig.ident, ident50()) << c.name;
            // Linked: the first request goes out, led by the acknowledgement.
            EXPECT_EQ(rig.line.sent().back().bytes, (Bytes{0x06, 0x53, 0x2D, 0x00, 0x40}))
                << c.name;
            EXPECT_EQ(rig.s.Freq_High, 175) << c.name;
        } else {
            EXPECT_TRUE(rig.ident.empty()) << c.name;
            EXPECT_EQ(rig.line.sentBytes(), altEntry()) << c.name;
            // The attempt ends a second after the entry code; the retry starts from it again.
            rig.clock.advance(1000);
            // 1015 is the entry code at 15 ms plus the one-second watch.
            EXPECT_EQ(rig.line.closedAt(), (std::vector<std::int64_t>{1015})) << c.name;
            // Still busy, because the retry pause that follows belongs to the transfer.
            EXPECT_TRUE(rig.engine->busy()) << c.name;
        }
        EXPECT_TRUE(rig.log.empty()) << c.name; // no status text either way
    }
}

TEST(SignalTransfer, TwoToneReadFetchesTwelveBlocks) {
    SignalRig rig(Two_Tone);
    for (int a = 0x2D00; a < 0x3000; ++a)
        rig.radio.memory()[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a * 7);
    ASSERT_TRUE(rig.engine->startRead());
    ASSERT_TRUE(rig.clock.runUntilIdle());

    Bytes wire = altEntry();
    // Every request is led by 0x06, and a lone 0x06 after the twelfth block acknowledges it, which
    // is why each later group ends in 0x06.
    wire.insert(wire.end(), {0x06, 0x53, 0x2D, 0x00, 0x40, 0x06});
    for (int a = 0x2D40; a < 0x3000; a += 0x40)
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(rig.line.sentBytes(), wire);
    // Whole frames, the entry code 15 ms after the start.
    EXPECT_EQ(rig.line.sent().front().at, 15);
    EXPECT_EQ(rig.line.sent().front().bytes, altEntry());

    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(rig.engine->replies()(k + 2, 5 + i), std::uint8_t((0x2D00 + 64 * k + i) * 7));
    std::vector<int> percents;
    for (const auto& [p, label] : rig.progress)
        percents.push_back(p);
    // Percent is n*100/13 truncated, for n from 3 to 13: the 12 blocks plus the identification.
    // For example, 4*100/13 = 30.7 gives 30.
    EXPECT_EQ(percents, (std::vector<int>{23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}));
    EXPECT_EQ(rig.progress.front().second, "Reading 3 Data Block");
    EXPECT_EQ(rig.progress.back().second, "Reading 13 Data Block");
    // These texts come from the emulated radio's own identification, not from ident50.
    EXPECT_EQ(rig.texts.panel2, "EMU-01");
    EXPECT_EQ(rig.texts.panel6, "21.07.3.5");
    ASSERT_EQ(rig.log.size(), 1u);
    // An rfind at position 0 that returns 0 means the entry starts with "completed".
    EXPECT_EQ(rig.log[0].rfind("completed", 0), 0u);
}

TEST(SignalTransfer, TwoToneWriteSends48RowsByteForByte) {
    SignalRig rig(Two_Tone);
    const auto before = rig.radio.memory();
    std::vector<Int16> stage;
    for (int i = 0; i < 48 * 16; ++i)
        stage.push_back(static_cast<Int16>((i * 13 + 5) % 256));
    ASSERT_TRUE(rig.engine->startWrite(signalWritePlan(Two_Tone, stage)));
    ASSERT_TRUE(rig.clock.runUntilIdle());

    Bytes wire = altEntry();
    for (int r = 0; r < 48; ++r) {
        const int a = 0x2D00 + 16 * r;
        // A write frame: 0x06, 0x58, the address, length 0x10, then the 16 staged bytes, 21 bytes
        // in all.
        wire.insert(wire.end(), {0x06, 0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
        for (int c = 0; c < 16; ++c)
            wire.push_back(static_cast<std::uint8_t>(stage[static_cast<std::size_t>(r * 16 + c)]));
    }
    EXPECT_EQ(rig.line.sentBytes(), wire);
    // Only 0x2D00..0x2FFF may change; every other byte must match the snapshot.
    for (int a = 0; a < Memory_Bytes; ++a) {
        const bool area = a >= 0x2D00 && a < 0x3000;
        ASSERT_EQ(rig.radio.memory()[static_cast<std::size_t>(a)],
                  area ? std::uint8_t(stage[static_cast<std::size_t>(a - 0x2D00)])
                       : before[static_cast<std::size_t>(a)])
            << a;
    }
    // 47 reports for 48 rows. Percent is (n+1)*100/48 truncated, so row 0 gives 2 and row 46 gives
    // 97.
    ASSERT_EQ(rig.progress.size(), 47u);
    EXPECT_EQ(rig.progress.front(), std::make_pair(2, std::string("Writing  0  Data Block")));
    EXPECT_EQ(rig.progress.back(), std::make_pair(97, std::string("Writing  46  Data Block")));
    EXPECT_EQ(rig.log.size(), 1u);
}

TEST(SignalTransfer, FiveToneAreaReadsFrom2400AndWrites144RowsFrom2000) {
    SignalRig read(Five_Tone);
    read.engine->startRead();
    ASSERT_TRUE(read.clock.runUntilIdle());
    std::vector<int> asked;
    // A request ends in 0x53, two address bytes and the length, so the opcode sits fourth from the
    // end of its frame.
    for (const auto& sent : read.line.sent())
        if (sent.bytes.size() >= 4 && sent.bytes[sent.bytes.size() - 4] == 0x53)
            asked.push_back(sent.bytes[sent.bytes.size() - 3] << 8 |
                            sent.bytes[sent.bytes.size() - 2]);
    ASSERT_EQ(asked.size(), 20u);
    EXPECT_EQ(asked.front(), 0x2400);
    // 0x2400 + 19*0x40, the twentieth block.
    EXPECT_EQ(asked.back(), 0x28C0);
    // 3*100/21 = 14.3 gives 14: 20 blocks plus the identification.
    EXPECT_EQ(read.progress.front().first, 14);
    EXPECT_EQ(read.progress.back(), std::make_pair(100, std::string("Reading 21 Data Block")));

    SignalRig write(Five_Tone);
    write.engine->startWrite(signalWritePlan(Five_Tone, std::vector<Int16>(144 * 16, 0x5A)));
    ASSERT_TRUE(write.clock.runUntilIdle());
    // 143*100/144 = 99.3 gives 99.
    EXPECT_EQ(write.progress.back(), std::make_pair(99, std::string("Writing  142  Data Block")));
    // The first and last bytes of the 144 rows written from 0x2000.
    EXPECT_EQ(write.radio.memory()[0x2000], 0x5A);
    EXPECT_EQ(write.radio.memory()[0x28FF], 0x5A);
}

TEST(SignalTransfer, SilentRadioFourAttemptsThenReportC) {
    SignalRig rig(Two_Tone);
    rig.radio.faults.silent = true;
    rig.engine->startRead();
    // At 5000 ms the second attempt has opened but not yet failed.
    rig.clock.advance(5000);
    // The pause before a retry belongs to the transfer.
    EXPECT_TRUE(rig.engine->busy());
    ASSERT_TRUE(rig.clock.runUntilIdle());

    // Each attempt: the entry code 15 ms after its start, a second's watch, a 3 s pause.
    EXPECT_EQ(rig.line.closedAt(), (std::vector<std::int64_t>{1015, 5030, 9045, 13060}));
    std::vector<std::int64_t> entries;
    for (const auto& sent : rig.line.sent()) {
        EXPECT_EQ(sent.bytes, altEntry());
        entries.push_back(sent.at);
    }
    EXPECT_EQ(entries, (std::vector<std::int64_t>{15, 4030, 8045, 12060}));
    // Report C is the window's own: nothing in the status bar.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"failed C at 16060"}));
    EXPECT_FALSE(rig.engine->busy());
}

TEST(SignalTransfer, RetryOfAWriteSendsTheSameRowsFromRowZero) {
    SignalRig rig(Two_Tone);
    rig.radio.faults.stopAfter = 10;
    std::vector<Int16> stage(48 * 16, 0x21);
    rig.engine->startWrite(signalWritePlan(Two_Tone, stage));
    rig.clock.advance(1500);
    // Clearing the fault at 1500 ms, inside the pause after the first close, lets the retry run
    // clean.
    rig.radio.faults.stopAfter = -1;
    ASSERT_TRUE(rig.clock.runUntilIdle());
    EXPECT_EQ(rig.line.closedAt().size(), 2u);
    EXPECT_EQ(rig.log.size(), 1u);
    int rowZero = 0;
    for (const auto& sent : rig.line.sent())
        rowZero += sent.bytes.size() == 21 && sent.bytes[2] == 0x2D && sent.bytes[3] == 0x00;
    EXPECT_EQ(rowZero, 2);
    EXPECT_EQ(rig.radio.memory()[0x2FFF], 0x21);
}

TEST(SignalTransfer, AReplyWithTheWrongAddressIsATimeOut) {
    SignalRig rig(Two_Tone);
    rig.radio.faults.wrongAddress = true;
    rig.radio.faults.at = 3;
    rig.engine->startRead();
    rig.clock.advance(3000);
    EXPECT_EQ(rig.line.closedAt().size(), 1u);
    EXPECT_TRUE(rig.engine->busy());
    // The first attempt closed on the bad reply as on a silence; the retry then completes once the
    // fault is cleared.
    rig.radio.faults.wrongAddress = false;
    ASSERT_TRUE(rig.clock.runUntilIdle());
    EXPECT_EQ(rig.log.size(), 1u);
    EXPECT_EQ(rig.log[0].rfind("completed", 0), 0u);
}

} // namespace
} // namespace zepha
