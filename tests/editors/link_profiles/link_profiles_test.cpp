// The FM editor and the alternative option editors talk to the radio alike: the second entry
// code and its identification, one byte every 10 ms, four attempts 1500 ms apart, a reply that
// is not the one asked for counted as none. Each profile asks for its own blocks and writes its
// own frames; one suite runs both.
#include "editors/fm/fm_link.h"
#include "editors/options_alt/alt_link.h"

#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zepha {
namespace {

using namespace zepha::link;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;

// What differs between the two profiles.
struct Profile {
    const char* name;
    LinkProfile (*make)(std::function<void(const std::string& bands)>);
    void (*plant)(Memory&); // what the radio holds
    std::vector<int> reads; // the blocks a read asks for, in order
    bool leadChecked;       // a reply behind a 0x15 where the radio's 0x06 stands is none
    bool (*keepsTheRadiosBytes)(const RxTable&, const Memory&); // what the read kept
    int (*value)(int row, int col);                             // the stage a write sends
    std::vector<WriteFrame> (*plan)();                          // that stage's write plan
    std::vector<int> writes;                                    // the frames' addresses, in order
    std::vector<int> blank;         // frames sent as zeros, whatever the stage holds
    std::vector<int> writePercents; // the progress shown, one per frame but the first
};

void PrintTo(const Profile& p, std::ostream* out) {
    *out << p.name;
}

// ---- The FM profile ----

// Channel n (1..16) as the radio holds it.
void putFmRecord(Memory& m, int n, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), m.begin() + 0x3000 + 16 * (n - 1));
}

const Bytes Radio_Limits = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9, 0x5A, 0x5B, 0x5C, 0x5D};

void plantFm(Memory& m) {
    std::fill_n(m.begin() + 0x3000, 256, 0);
    putFmRecord(m, 1, {0, 8, 8, 9, 0, 0, 0, 0, 0xFF, 'C', 'C', 'T', 'V', '1', 0xFF, 0xFF});
    putFmRecord(m, 5, {1, 0, 0, 7, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 'A', 0xFF, 0xFF, 0xFF, 0xFF});
    putFmRecord(m, 16, {1, 0, 8, 0, 0, 0, 0, 0, 0xFF, 0xFF, 'K', 'R', 'A', 'V', 0xFF, 0xFF});
    std::copy(Radio_Limits.begin(), Radio_Limits.end(), m.begin() + 0x3F80);
}

// Every channel record and the limit row, as the radio sent them.
bool fmKeepsTheRadiosBytes(const RxTable& replies, const Memory& m) {
    const fm::FmRead read = fm::fmUnpack(replies);
    for (int n = 0; n < 16; ++n) {
        const auto& rec = read.records[static_cast<std::size_t>(n)];
        if (!rec || !std::equal(rec->begin(), rec->end(), m.begin() + 0x3000 + 16 * n))
            return false;
    }
    return std::equal(read.limitRow.begin(), read.limitRow.end(), m.begin() + 0x3F80);
}

int fmValue(int row, int col) {
    return (row * 16 + col) % 10;
}

std::vector<WriteFrame> fmPlan() {
    fm::FmStage stage = fm::emptyStage();
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c < 16; ++c)
            stage(r, c) = static_cast<Int16>(fmValue(r, c));
    return fm::fmWritePlan(stage);
}

// ---- The alternative option profile ----

// A byte of the radio's option and VFO area that tells where it came from.
std::uint8_t marker(int address) {
    return static_cast<std::uint8_t>(address * 7 + address / 256);
}

void plantAlt(Memory& m) {
    for (int a = 0x0E20; a < 0x0F60; ++a)
        m[static_cast<std::size_t>(a)] = marker(a);
}

// The first, second, fourth and fifth block in stage rows 0-15.
bool altKeepsTheRadiosBytes(const RxTable& replies, const Memory& m) {
    const alt::AltStage st = alt::altUnpack(replies);
    for (int r = 0; r < 16; ++r) {
        const int address = r < 8 ? 0x0E20 + 16 * r : 0x0EE0 + 16 * (r - 8);
        for (int c = 0; c < 16; ++c)
            if (st(r, c) != m[static_cast<std::size_t>(address + c)])
                return false;
    }
    return true;
}

int altValue(int row, int col) {
    return row < 10 ? 16 * row + col : 0; // a file may fill rows 4-5
}

std::vector<WriteFrame> altPlan() {
    alt::AltStage st;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            st(r, c) = static_cast<Int16>(altValue(r, c));
    return alt::altWritePlan(st);
}

const Profile Profiles[] = {
    {"fm",
     fm::fmLinkProfile,
     plantFm,
     {0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}, // the fifth at the limits
     false,
     fmKeepsTheRadiosBytes,
     fmValue,
     fmPlan,
     // Seventeen rows, the last to the limits; nothing right behind the channels.
     {0x3000, 0x3010, 0x3020, 0x3030, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3090, 0x30A0,
      0x30B0, 0x30C0, 0x30D0, 0x30E0, 0x30F0, 0x3F80},
     {},
     {6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100}},
    {"alt",
     alt::altLinkProfile,
     plantAlt,
     {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20}, // the third is not kept
     true,
     altKeepsTheRadiosBytes,
     altValue,
     altPlan,
     // The option rows, two rows of zeros to 0x0F00, then the two records over them.
     {0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00, 0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30},
     {4, 5},
     {11, 22, 33, 44, 55, 66, 77, 88, 100}},
};

// A profile on the emulated radio under a virtual clock, every report logged.
struct Rig {
    explicit Rig(const Profile& p) {
        p.plant(radio.memory());
        s.Comm_Port = 1;
        LinkEngine::Events ev;
        ev.status = [this](const std::string& t) { log("status " + t); };
        ev.progress = [this](int pc, const std::string& l) { progress.emplace_back(pc, l); };
        ev.completed = [this] { log("completed"); };
        ev.failed = [this](FailReport r) { log(std::string("failed ") + "ABCD"[int(r)]); };
        ev.portError = [this] { log("port error"); };
        engine = std::make_unique<LinkEngine>(
            s, line, clock, p.make([this](const std::string& b) { log("bands" + b); }),
            std::move(ev));
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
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

class LinkProfiles : public ::testing::TestWithParam<Profile> {};

TEST_P(LinkProfiles, ReadAsksForFiveBlocksAndKeepsWhatTheRadioSent) {
    const Profile& p = GetParam();
    Rig r(p);
    ASSERT_TRUE(r.engine->startRead());
    ASSERT_TRUE(r.clock.runUntilIdle());

    Bytes wire = altHandshake();
    wire.push_back(0x06); // the first request carries the acknowledgement of the identification
    for (int a : p.reads)
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(r.line.sentBytes(), wire);
    // One byte every 10 ms from 15 ms on.
    ASSERT_GE(r.line.sent().size(), 8u);
    EXPECT_EQ(r.line.sent()[0].at, 15);
    EXPECT_EQ(r.line.sent()[7].at, 85);
    EXPECT_FALSE(r.line.isOpen());

    EXPECT_EQ(r.events, (std::vector<std::string>{"bands 136-- 174 MHZ",
                                                  "status Connect well with radio.", "completed"}));
    EXPECT_EQ(r.progress,
              (std::vector<std::pair<int, std::string>>{{50, "Reading 3 Data Block"},
                                                        {66, "Reading 4 Data Block"},
                                                        {83, "Reading 5 Data Block"},
                                                        {100, "Reading 6 Data Block"}}));
    // The radio's one range for both bands, the highs one above it.
    EXPECT_EQ((std::vector<double>{r.s.Band_A_Low, r.s.Band_A_High, r.s.Band_B_Low, r.s.Band_B_High,
                                   r.s.Freq_Low, r.s.Freq_High}),
              (std::vector<double>{136, 175, 136, 175, 136, 175}));
    EXPECT_TRUE(p.keepsTheRadiosBytes(r.engine->replies(), r.radio.memory()));
}

TEST_P(LinkProfiles, WriteSendsItsFramesAndNothingElse) {
    const Profile& p = GetParam();
    Rig r(p);
    const Memory before = r.radio.memory();

    ASSERT_TRUE(r.engine->startWrite(p.plan()));
    ASSERT_TRUE(r.clock.runUntilIdle());

    auto blank = [&p](int n) { return std::count(p.blank.begin(), p.blank.end(), n) > 0; };
    Bytes wire = altHandshake();
    Memory expected = before; // each frame over the ones before it
    for (int n = 0; n < static_cast<int>(p.writes.size()); ++n) {
        const int a = p.writes[static_cast<std::size_t>(n)];
        wire.insert(wire.end(), {0x06, 0x58, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x10});
        for (int c = 0; c < 16; ++c) {
            const auto byte = static_cast<std::uint8_t>(blank(n) ? 0 : p.value(n, c));
            wire.push_back(byte);
            expected[static_cast<std::size_t>(a + c)] = byte;
        }
    }
    EXPECT_EQ(r.line.sentBytes(), wire);
    EXPECT_EQ(r.events.back(), "completed");
    EXPECT_FALSE(r.line.isOpen());
    for (std::size_t a = 0; a < expected.size(); ++a)
        ASSERT_EQ(r.radio.memory()[a], expected[a]) << "address 0x" << std::hex << a;

    ASSERT_EQ(r.progress.size(), p.writePercents.size());
    for (std::size_t k = 0; k < p.writePercents.size(); ++k) {
        EXPECT_EQ(r.progress[k].first, p.writePercents[k]);
        EXPECT_EQ(r.progress[k].second, "Writing  " + std::to_string(k) + "  Data Block");
    }
}

TEST_P(LinkProfiles, SilentRadioIsTriedFourTimesThenPanelTwoSaysSo) {
    Rig r(GetParam());
    r.radio.faults.silent = true;
    ASSERT_TRUE(r.engine->startRead());
    // Each attempt: eight bytes from 15 ms on, the port closed 1000 ms after the last, the next
    // attempt 1500 ms later from the entry code.
    ASSERT_TRUE(r.clock.runUntilIdle());
    EXPECT_EQ(r.line.closedAt(), (std::vector<std::int64_t>{1085, 3670, 6255, 8840}));
    Bytes four;
    for (int k = 0; k < 4; ++k)
        four.insert(four.end(), Alt_Handshake.begin(), Alt_Handshake.end());
    EXPECT_EQ(r.line.sentBytes(), four);
    EXPECT_EQ(r.events, (std::vector<std::string>{"failed B", "status Communication fault."}));
    EXPECT_EQ(r.clock.now(), 8840 + 1500);
    EXPECT_FALSE(r.engine->busy());
    EXPECT_EQ(r.s.Band_A_Low, 0);
}

// The identification is nine bytes aligned on its first 0xAA: the 0x06 answering the entry code,
// then the eight of the frame. A data reply whose address or length is not the one asked for is
// no reply; so is one behind a 0x15, where the profile checks that byte.
TEST_P(LinkProfiles, AnIdentificationOrReplyNotAsAskedForIsNone) {
    const Bytes good = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB};
    enum Outcome { Reads, NotIdentified, NoReply, NoReplyWhereTheLeadIsChecked };
    const struct {
        const char* name;
        std::function<void(Faults&)> fault;
        Outcome outcome;
    } cases[] = {
        {"0x06 in front", [&](Faults& f) { f.identFrame = good; }, Reads},
        {"alone, without the 0x06 in front: eight bytes never make nine",
         [&](Faults& f) { f.noEntryAck = true, f.identFrame = good; }, NotIdentified},
        {"alone with one stray byte before",
         [&](Faults& f) { f.noEntryAck = true, f.strayByte = true, f.identFrame = good; }, Reads},
        {"alone with one byte after",
         [](Faults& f) {
             f.noEntryAck = true, f.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xBB, 0x00};
         },
         Reads},
        {"0x06 and a stray byte before",
         [&](Faults& f) { f.strayByte = true, f.identFrame = good; }, NotIdentified},
        {"ending in 0xDD", [](Faults& f) { f.identFrame = {0xAA, 1, 3, 6, 1, 7, 4, 0xDD}; },
         NotIdentified},
        {"a range byte that is no digit",
         [](Faults& f) { f.identFrame = {0xAA, 1, 3, 0x0A, 1, 7, 4, 0xBB}; }, NotIdentified},
        {"an identification digit that is no digit",
         [](Faults& f) { f.identFrame = {0xAA, 1, 3, 0x0A, 4, 7, 9, 0xBB}; }, NotIdentified},
        {"no 0xAA", [](Faults& f) { f.identFrame = {0xAB, 1, 3, 6, 1, 7, 4, 0xBB}; },
         NotIdentified},
        {"no 0x06 before the first block", [](Faults& f) { f.leadNak = true, f.at = 0; },
         NoReplyWhereTheLeadIsChecked},
        {"no 0x06 before the second block", [](Faults& f) { f.leadNak = true, f.at = 1; },
         NoReplyWhereTheLeadIsChecked},
        {"a foreign address in the third block", [](Faults& f) { f.wrongAddress = true, f.at = 2; },
         NoReply},
        {"a foreign address in the fourth block",
         [](Faults& f) { f.wrongAddress = true, f.at = 3; }, NoReply},
        {"one byte short", [](Faults& f) { f.replyLength = 67, f.at = 2; }, NoReply},
        {"six bytes long", [](Faults& f) { f.replyLength = 74, f.at = 2; }, Reads},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r(GetParam()); // a fresh engine and program state on a fresh radio
        c.fault(r.radio.faults);
        ASSERT_TRUE(r.engine->startRead());
        ASSERT_TRUE(r.clock.runUntilIdle());
        Outcome outcome = c.outcome;
        if (outcome == NoReplyWhereTheLeadIsChecked)
            outcome = GetParam().leadChecked ? NoReply : Reads;
        switch (outcome) {
        case Reads:
            EXPECT_EQ(r.events.front(), "bands 136-- 174 MHZ");
            EXPECT_EQ(r.events.back(), "completed");
            EXPECT_EQ(r.s.Band_B_High, 175);
            EXPECT_TRUE(GetParam().keepsTheRadiosBytes(r.engine->replies(), r.radio.memory()));
            break;
        case NotIdentified:
            EXPECT_EQ(r.events,
                      (std::vector<std::string>{"failed B", "status Communication fault."}));
            EXPECT_EQ(r.s.Band_A_Low, 0);
            EXPECT_EQ(r.s.Freq_High, 0);
            break;
        case NoReply: // the same fault on every attempt
            EXPECT_EQ(r.line.closedAt().size(), 4u);
            EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "completed"), 0);
            EXPECT_EQ(r.events.back(), "status Communication fault.");
            break;
        case NoReplyWhereTheLeadIsChecked:
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LinkProfiles, ::testing::ValuesIn(Profiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What the FM window takes from a read ----

TEST(FmRead, ShowsEachRecordAndTheBandLimits) {
    Rig r(Profiles[0]);
    ASSERT_TRUE(r.engine->startRead());
    ASSERT_TRUE(r.clock.runUntilIdle());
    const fm::FmRead read = fm::fmUnpack(r.engine->replies());
    for (int n = 1; n <= 16; ++n) {
        const fm::FmCells expected = n == 1    ? fm::FmCells{"88.90000", "CCTV1"}
                                     : n == 5  ? fm::FmCells{"100.70000", "A"}
                                     : n == 16 ? fm::FmCells{"108.00000", "KRAV"}
                                               : fm::FmCells{};
        ASSERT_TRUE(read.rows[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(*read.rows[static_cast<std::size_t>(n - 1)], expected) << n;
    }
    EXPECT_EQ(read.limits, (fm::LimitTexts{"136.00000", "174.00000", "400.00000", "479.00000"}));
}

TEST(FmRead, UnpackPlacesRepliesByTheAddressTheyEcho) {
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
    const fm::FmRead read = fm::fmUnpack(rx);
    for (int n = 1; n <= 16; ++n) {
        const bool filled = n <= 4 || n >= 13;
        ASSERT_EQ(read.rows[static_cast<std::size_t>(n - 1)].has_value(), filled) << n;
        if (filled) {
            EXPECT_EQ(read.rows[static_cast<std::size_t>(n - 1)]->freq,
                      "9" + std::to_string((n - 1) % 4) + ".00000");
        }
    }
}

} // namespace
} // namespace zepha
