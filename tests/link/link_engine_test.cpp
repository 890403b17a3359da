/*
 * Drives the link engine against an emulated radio over an emulated line, with all timing from a
 * virtual clock, so each byte sent, each close and each report can be checked at an exact
 * millisecond. Rig builds one engine per test and logs its status, completion, failure and port
 * reports with the clock's time. A test sets radio faults, starts a read or a write, runs the
 * clock until idle, and then compares the wire, the radio's memory, the image and the log. The
 * last tests repeat these checks for each window's link profile.
 */
#include "editors/calibration/adj_link.h"
#include "editors/channels/chann_link.h"
#include "editors/dtmf/dtmf_link.h"
#include "editors/fm/fm_link.h"
#include "editors/options/option_link.h"
#include "editors/options_alt/alt_link.h"
#include "editors/tones/signal_link.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "link/whole_radio.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::link;
using namespace zepha::emulator;
using Bytes = std::vector<std::uint8_t>;

// One logged report with the virtual time it arrived, compared as a whole so a test can check text
// and timing together.
struct Event {
    std::int64_t at;
    std::string what;
    bool operator==(const Event&) const = default;
};

// The engine wired to the emulated radio under a virtual clock, with every report logged.
class Rig {
public:
    // All members exist before this body runs, so the state is prepared here and the engine is
    // then given references to the state, line and clock.
    explicit Rig(LinkProfile profile) {
        s.Comm_Port = 1;
        std::copy(Comm_Entry_Code.begin(), Comm_Entry_Code.end(), s.Comm_Handshake.begin());
        s.Comm_Handshake[7] = Pkt_Ident_Req;
        // A pattern the radio does not hold, so that every copied or untouched cell shows.
        for (int r = 0; r < MemImage::rows; ++r)
            for (int c = 0; c < MemImage::cols; ++c)
                s.Mem_Image(r, c) = static_cast<Int16>((r + c) % 200);
        LinkEngine::Events ev;
        // Status is logged and then onStatus runs, which lets a test inject bytes right after the
        // link-up report.
        ev.status = [this](const std::string& t) {
            log("status " + t);
            if (onStatus)
                onStatus();
        };
        ev.progress = [this](int p, const std::string& l) { progress.emplace_back(p, l); };
        ev.completed = [this] { log("completed"); };
        // The enum index picks a letter from A to D, so FailReport::B is logged as failed B.
        ev.failed = [this](FailReport r) { log(std::string("failed ") + "ABCD"[int(r)]); };
        ev.portError = [this] { log("port error"); };
        engine = std::make_unique<LinkEngine>(s, line, clock, std::move(profile), std::move(ev));
    }

    // Each entry is stamped with clock.now(), which gives the timing checks their values.
    void log(std::string what) { events.push_back({clock.now(), std::move(what)}); }
    std::vector<std::string> what() const {
        std::vector<std::string> w;
        for (const Event& e : events)
            w.push_back(e.what);
        return w;
    }
    long count(const std::string& what) const {
        const std::vector<std::string> w = this->what();
        return std::count(w.begin(), w.end(), what);
    }
    // Host frames after the connection, one write each, that start with `letter`.
    int framesStartingWith(std::uint8_t letter) const {
        // Each chunk in sent() is one write, so this counts frames by their first byte: 0x53 for
        // read requests and 'X' for write frames.
        return static_cast<int>(std::count_if(line.sent().begin(), line.sent().end(),
                                              [&](const auto& s) { return s.bytes[0] == letter; }));
    }

    VirtualClock clock;
    EmulatedRadio radio;
    // Declared after radio and clock because its initializer uses both, and declaration order
    // decides construction order.
    EmulatedLine line{radio, clock};
    ProgramState s;
    std::vector<Event> events;
    std::vector<std::pair<int, std::string>> progress;
    std::function<void()> onStatus;
    // Built in the constructor body, after every member it refers to already exists.
    std::unique_ptr<LinkEngine> engine;
};

Bytes entryCode() {
    return {Comm_Entry_Code.begin(), Comm_Entry_Code.end()};
}

// The exact host bytes of a good whole read: the entry code, 0x02 and 0x06, then for each 64-byte
// block from 0 to 0x17C0 a 0x53 request with two address bytes and 0x40, followed by one 0x06 for
// the reply. That makes 96 requests covering 0x1800 bytes, which is image rows 0 to 383.
Bytes wholeReadWire() {
    Bytes w = entryCode();
    w.push_back(0x02);
    w.push_back(0x06);
    for (int a = 0; a < 0x1800; a += 64)
        w.insert(w.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    return w;
}

// Image rows 0-383 as the radio holds them, with row 207 blanked.
void expectReadImage(const Rig& rig) {
    // Rows are 16 bytes, so row r starts at radio byte r*16. Row 207, at 0x0CF0, must read as 255
    // whatever the radio holds.
    for (int r = 0; r < 384; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(rig.s.Mem_Image(r, c), r == 207 ? 255 : rig.radio.memory()[r * 16 + c])
                << "row " << r << " col " << c;
}

TEST(WholeRead, RequestsEveryBlockAndFillsImageRows0To383) {
    Rig rig(wholeReadProfile());
    std::fill_n(rig.radio.memory().begin() + 0x0CF0, 16, 0x12); // row 207 comes back blank
    // Kept to show that only columns 0-15 of rows 0-383 change.
    const MemImage before = rig.s.Mem_Image;

    ASSERT_TRUE(rig.engine->startRead());
    EXPECT_TRUE(rig.engine->busyRead());
    ASSERT_TRUE(rig.clock.runUntilIdle());

    EXPECT_EQ(rig.line.sentBytes(), wholeReadWire());
    // The first byte leaves 15 ms after the start.
    EXPECT_EQ(rig.line.sent().front().at, 15);
    expectReadImage(rig);
    // Cells past column 15, and every row from 384 on, must still hold the Rig's pattern.
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = r < 384 ? 16 : 0; c < MemImage::cols; ++c)
            ASSERT_EQ(rig.s.Mem_Image(r, c), before(r, c)) << "row " << r << " col " << c;

    EXPECT_EQ(rig.what(),
              (std::vector<std::string>{"status Connect well with radio.", "completed"}));
    // There are 95 progress reports for the 96 blocks, labelled 3 to 97, and the last one is at
    // 100 percent.
    ASSERT_EQ(rig.progress.size(), 95u);
    EXPECT_EQ(rig.progress.front(), std::make_pair(3, std::string("Reading 3 Data Block")));
    EXPECT_EQ(rig.progress.back(), std::make_pair(100, std::string("Reading 97 Data Block")));
    EXPECT_FALSE(rig.engine->busy());
    EXPECT_FALSE(rig.line.isOpen());
    // The first reply came alone, every later one behind the radio's 0x06.
    EXPECT_EQ(rig.engine->replies()(2, 0), 0);
    EXPECT_EQ(rig.engine->replies()(2, 1), 'X');
    EXPECT_EQ(rig.engine->replies()(97, 0), 0x06);
}

TEST(WholeRead, ChineseLabels) {
    Rig rig(wholeReadProfile());
    // A Lang_Chn of -1 switches the status and progress labels to Chinese.
    rig.s.Lang_Chn = -1;
    rig.engine->startRead();
    rig.clock.runUntilIdle();
    EXPECT_EQ(rig.what().front(), "status 与对讲机数据通讯正常");
    EXPECT_EQ(rig.progress.front().second, "正在读取 3 数据块");
}

TEST(WholeRead, LateByteBeforeTheFirstReplyDoesNotShiftIt) {
    Rig rig(wholeReadProfile());
    // A second 0x06 arrives between the link-up and the first request.
    rig.onStatus = [&] { rig.line.inject({0x06}); };
    rig.engine->startRead();
    rig.clock.runUntilIdle();
    EXPECT_EQ(rig.what().back(), "completed");
    expectReadImage(rig);
}

// One radio fault, and the number of 0x53 requests it lets through before the read gives up.
struct ReadFault {
    const char* name;
    std::function<void(Faults&)> set;
    int requests; // read requests sent before the transfer gave up
};

TEST(WholeRead, FaultyRadioEndsInReportDWithTheImageUnchanged) {
    // A full reply is 68 bytes without the leading 0x06, so 67 is short and 69 is long. Replies
    // count from 0, so a fault in reply 5 allows 6 requests, and stopAfter 50 leaves the 51st
    // request unanswered. Silent and stray-byte radios fail before any request.
    const ReadFault cases[] = {
        {"silent", [](Faults& f) { f.silent = true; }, 0},
        {"stray byte before the identification", [](Faults& f) { f.strayByte = true; }, 0},
        {"wrong address in reply 5",
         [](Faults& f) {
             f.wrongAddress = true;
             f.at = 5;
         },
         6},
        {"short reply 5",
         [](Faults& f) {
             f.replyLength = 67;
             f.at = 5;
         },
         6},
        {"long reply 5 echoing the wrong address",
         [](Faults& f) {
             f.replyLength = 69;
             f.wrongAddress = true;
             f.at = 5;
         },
         6},
        {"stops after block 50", [](Faults& f) { f.stopAfter = 50; }, 51},
    };
    for (const ReadFault& fc : cases) {
        SCOPED_TRACE(fc.name);
        Rig rig(wholeReadProfile());
        fc.set(rig.radio.faults);
        const MemImage before = rig.s.Mem_Image;
        rig.engine->startRead();
        ASSERT_TRUE(rig.clock.runUntilIdle());

        // The image is unchanged after every failure, so none of the replies already received
        // reach it.
        EXPECT_EQ(rig.s.Mem_Image, before);
        EXPECT_EQ(rig.framesStartingWith(0x53), fc.requests);
        ASSERT_EQ(rig.line.closedAt().size(), 1u); // no retry
        ASSERT_FALSE(rig.events.empty());
        // The failure is reported 1000 ms after the line closes.
        EXPECT_EQ(rig.events.back(), (Event{rig.line.closedAt()[0] + 1000, "failed D"}));
        EXPECT_EQ(rig.count("completed"), 0);
        EXPECT_FALSE(rig.engine->busy());
    }
}

TEST(WholeRead, LongReplyKeepsItsFrameAndDropsTheSurplus) {
    // Against a full reply of 68 bytes, the cases carry 2, 1 and 132 surplus bytes. The first
    // reply has no 0x06 in front, so its length is counted the same way.
    const struct {
        const char* name;
        int at;
        int replyLength; // 'X' .. data and the surplus, without the radio's 0x06 in front
    } cases[] = {
        {"first reply, which comes alone", 0, 70},
        {"reply 5, behind the radio's 0x06", 5, 69},
        {"last reply, far too long", 95, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(wholeReadProfile());
        rig.radio.faults.replyLength = c.replyLength;
        rig.radio.faults.at = c.at;
        rig.engine->startRead();
        ASSERT_TRUE(rig.clock.runUntilIdle());

        EXPECT_EQ(rig.what().back(), "completed");
        EXPECT_EQ(rig.line.sentBytes(), wholeReadWire()) << "every reply acknowledged once";
        expectReadImage(rig);
    }
}

TEST(WholeRead, RadioStoppingAfterBlock50LeavesItsRepliesInTheTransfer) {
    Rig rig(wholeReadProfile());
    rig.radio.faults.stopAfter = 50;
    rig.engine->startRead();
    rig.clock.runUntilIdle();
    // Replies 2 to 51 hold blocks 0 to 49. Column 5 is the first data byte, and block k-2 starts
    // at radio byte (k-2)*64.
    for (int k = 2; k <= 51; ++k)
        EXPECT_EQ(rig.engine->replies()(k, 5), rig.radio.memory()[(k - 2) * 64]) << k;
    // Row 52, which the radio never answered, has no 'X' at column 1.
    EXPECT_EQ(rig.engine->replies()(52, 1), 0);
    // Timed out 1000 ms after the last request.
    EXPECT_EQ(rig.line.closedAt()[0], rig.line.sent().back().at + 1000);
}

TEST(WholeRead, SilentRadioTiming) {
    Rig rig(wholeReadProfile());
    rig.radio.faults.silent = true;
    rig.engine->startRead();
    // At 1500 ms the line has been closed since 1015, but the failure is not reported until 2015.
    rig.clock.advance(1500);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_TRUE(rig.engine->busy()); // the pause before the report belongs to the transfer
    // A second start is refused while the transfer is still busy.
    EXPECT_FALSE(rig.engine->startRead());
    rig.clock.runUntilIdle();

    ASSERT_EQ(rig.line.sent().size(), 1u);
    EXPECT_EQ(rig.line.sent()[0].at, 15);
    EXPECT_EQ(rig.line.sent()[0].bytes, entryCode());
    EXPECT_EQ(rig.line.closedAt(), std::vector<std::int64_t>{1015});
    // 1015 is 15 ms plus the 1000 ms watch, and 2015 adds the 1000 ms pause. The report is the
    // only event because no status was ever given.
    EXPECT_EQ(rig.events, (std::vector<Event>{{2015, "failed D"}}));
}

TEST(LinkEngine, StartAfterStopOrReportLeavesNothingOfTheOldTransfer) {
    Rig rig(wholeReadProfile());
    rig.radio.faults.silent = true;
    rig.engine->startRead();
    rig.clock.advance(1500); // in the pause before the report
    // Stopping during the pause cancels the pending report, which the count below checks over the
    // whole restarted run.
    rig.engine->stop();
    rig.radio.faults.silent = false;
    ASSERT_TRUE(rig.engine->startRead());
    rig.clock.runUntilIdle();
    EXPECT_EQ(rig.what().back(), "completed");
    EXPECT_EQ(rig.count("failed D"), 0);
}

TEST(LinkEngine, PortThatCannotOpen) {
    Rig rig(wholeReadProfile());
    // With the line absent, opening fails inside startRead. That reports the port error at once
    // and sets Port_Err without the engine becoming busy.
    rig.line.present = false;
    rig.s.Comm_Port = 8;
    EXPECT_FALSE(rig.engine->startRead());
    EXPECT_EQ(rig.what(), std::vector<std::string>{"port error"});
    EXPECT_EQ(rig.s.Port_Err, True_Flag);
    EXPECT_FALSE(rig.engine->busy());
    // Running the clock afterwards shows that nothing was left scheduled to send.
    rig.clock.runUntilIdle();
    EXPECT_TRUE(rig.line.sent().empty());
}

// ---- Write ----

Bytes rowBytes(const MemImage& m, int r) {
    // The 16 cells of row r, each cut to a byte.
    Bytes b;
    for (int c = 0; c < 16; ++c)
        b.push_back(static_cast<std::uint8_t>(m(r, c)));
    return b;
}

TEST(WholeWrite, SendsTheRowsAsTheyWereWhenStartedInFullOrShortFrames) {
    Rig rig(wholeWriteProfile());
    // Rows 5, 257 and 384 lie where empty rows go out as short frames. Rows 0, 128 and 256 go out
    // full although they are empty.
    for (int r : {0, 5, 128, 256, 257, 384}) // empty rows of each kind
        for (int c = 0; c < 16; ++c)
            rig.s.Mem_Image(r, c) = 0xFF;
    // Taken before the plan is built. The plan carries the rows, so edits made after the start
    // cannot reach the wire.
    const MemImage snapshot = rig.s.Mem_Image;
    const Memory radioBefore = rig.radio.memory();

    ASSERT_TRUE(rig.engine->startWrite(wholeWritePlan(rig.s.Mem_Image)));
    rig.s.Mem_Image(1, 3) = 0x99; // edits after Write was pressed do not travel
    rig.s.Mem_Image(6, 0) = 0xFF;
    ASSERT_TRUE(rig.clock.runUntilIdle());

    std::vector<Bytes> expected{entryCode(), {0x02}, {0x06}};
    std::vector<int> rows;
    // The five written ranges give 129 + 47 + 9 + 5 + 129 = 319 frames. Rows outside them, such as
    // 207, are never written.
    for (auto [first, last] : {std::pair{0, 128}, {160, 206}, {224, 232}, {240, 244}, {256, 384}})
        for (int r = first; r <= last; ++r)
            rows.push_back(r);
    for (int r : rows) {
        // The address is r*16 split into two bytes, so row 257 gives 0x1010, sent as 0x10 and
        // 0x10.
        const std::uint8_t hi = std::uint8_t(r >> 4), lo = std::uint8_t(r << 4);
        if (r == 5 || r == 257 || r == 384) {
            // A short frame has length 0x01 and carries a single 0xFF.
            expected.push_back({'X', hi, lo, 0x01, 0xFF});
        } else {
            expected.push_back({'X', hi, lo, 0x10});
            const Bytes row = rowBytes(snapshot, r);
            expected.back().insert(expected.back().end(), row.begin(), row.end());
        }
    }
    std::vector<Bytes> sent;
    for (const auto& chunk : rig.line.sent())
        sent.push_back(chunk.bytes);
    // The entry code, 0x02 and 0x06 come first, then one write per frame, with no host
    // acknowledgement between frames.
    ASSERT_EQ(sent.size(), 3u + 319u);
    EXPECT_EQ(sent, expected);

    // The radio holds every row written in full, the empty marker of each short frame, and
    // nothing else changed.
    for (int r = 0; r < 0x400; ++r) {
        const bool written = std::find(rows.begin(), rows.end(), r) != rows.end();
        const bool shortFrame = r == 5 || r == 257 || r == 384;
        Bytes want = written && !shortFrame
                         ? rowBytes(snapshot, r)
                         : Bytes(radioBefore.begin() + r * 16, radioBefore.begin() + r * 16 + 16);
        // A short frame changes only the first byte of its row.
        if (shortFrame)
            want[0] = 0xFF;
        ASSERT_EQ(
            Bytes(rig.radio.memory().begin() + r * 16, rig.radio.memory().begin() + r * 16 + 16),
            want)
            << "row " << r;
    }

    EXPECT_EQ(rig.what(),
              (std::vector<std::string>{"status Connect well with radio.", "completed"}));
    ASSERT_EQ(rig.progress.size(), 318u);
    EXPECT_EQ(rig.progress[0], std::make_pair(0, std::string("Writing  0  Data Block")));
    EXPECT_EQ(rig.progress[128], std::make_pair(41, std::string("Writing  159  Data Block")));
    EXPECT_EQ(rig.progress.back(), std::make_pair(100, std::string("Writing  383  Data Block")));
    EXPECT_FALSE(rig.engine->busy());
    EXPECT_FALSE(rig.line.isOpen());
}

TEST(WholeWrite, WrongAcknowledgementEndsInReportD) {
    Rig rig(wholeWriteProfile());
    // The radio refuses frame 10, the eleventh, so 11 'X' frames go out and the link closes after
    // the 1000 ms watch.
    rig.radio.faults.wrongAck = true;
    rig.radio.faults.at = 10;
    const Memory radioBefore = rig.radio.memory();
    rig.engine->startWrite(wholeWritePlan(rig.s.Mem_Image));
    rig.clock.runUntilIdle();

    EXPECT_EQ(rig.framesStartingWith('X'), 11);
    EXPECT_EQ(rig.line.closedAt(), std::vector<std::int64_t>{rig.line.sent().back().at + 1000});
    EXPECT_EQ(rig.events.back(), (Event{rig.line.closedAt()[0] + 1000, "failed D"}));
    // Rows 0-9 reached the radio, the refused row 10 did not.
    EXPECT_EQ(rig.radio.memory()[9 * 16 + 1], rig.s.Mem_Image(9, 1));
    // The Rig's pattern differs from the radio's contents. So row 9 matching the image proves it
    // was written, and row 10 matching the old radio bytes proves it was not.
    EXPECT_EQ(rig.radio.memory()[10 * 16 + 1], radioBefore[10 * 16 + 1]);
}

TEST(WholeWrite, AcknowledgementBeforeTheFrameIsOutDoesNotCount) {
    Rig rig(wholeWriteProfile());
    // An early 0x06 right after the link-up, before row 0 has gone out.
    rig.onStatus = [&] { rig.line.inject({0x06}); };
    rig.engine->startWrite(wholeWritePlan(rig.s.Mem_Image));
    rig.clock.runUntilIdle();
    EXPECT_EQ(rig.what().back(), "completed");
    // All 319 frames go out, so the early byte did not count as row 0's acceptance.
    EXPECT_EQ(rig.framesStartingWith('X'), 319);
}

// ---- The same engine with the editors' kinds of link ----

LinkProfile pacedEditorProfile() {
    // Paced profile shared by the editor tests: the second entry code, one byte every 10 ms, three
    // retries 1500 ms apart and report B. It reads five consecutive 64-byte blocks starting at
    // 0x0E20.
    LinkProfile p;
    p.entryCode = EntryCode::Alt;
    p.entryMode = EntryMode::Whole;
    p.ident = IdentKind::Ident2;
    p.ackLeads = true;
    p.pacing = Pacing::PerByte;
    p.byteMs = 10;
    p.byteWatchMs = 2000;
    p.retryDelayMs = 1500;
    p.retries = 3;
    p.failReport = FailReport::B;
    p.baseAddress = 0x0E20;
    p.readBlocks = {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
    return p;
}

TEST(EditorLink, PacedReadWithTheSecondEntryCode) {
    LinkProfile p = pacedEditorProfile();
    Bytes ident;
    // The identified hook receives the radio's identification frame, which is copied here for
    // comparison.
    p.identified = [&](std::span<const Byte> f, ProgramState&) {
        ident.assign(f.begin(), f.end());
    };
    Rig rig(std::move(p));
    rig.engine->startRead();
    rig.clock.runUntilIdle();

    Bytes wire(Alt_Handshake.begin(), Alt_Handshake.end());
    // One 0x06 answers the identification, and each of the five requests is then followed by a
    // 0x06 for its reply.
    wire.insert(wire.end(), {0x06, 0x53, 0x0E, 0x20, 0x40, 0x06});
    for (int a : {0x0E60, 0x0EA0, 0x0EE0, 0x0F20})
        wire.insert(wire.end(), {0x53, std::uint8_t(a >> 8), std::uint8_t(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(rig.line.sentBytes(), wire);
    // Per-byte pacing puts the first eight bytes at 15, 25 and so on up to 85 ms.
    for (int i = 0; i < 8; ++i) // one byte a tick
        EXPECT_EQ(rig.line.sent()[static_cast<std::size_t>(i)].at, 15 + 10 * i);
    EXPECT_EQ(ident, (Bytes{0xAA, 1, 3, 6, 1, 7, 4, 0xBB}));
    EXPECT_EQ(rig.what().back(), "completed");
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(rig.engine->replies()(k, 0), 0x06);
        // Columns 2 and 3 of each reply echo the block address it answers.
        EXPECT_EQ(rig.engine->replies()(k, 2) << 8 | rig.engine->replies()(k, 3),
                  rig.engine->profile().readBlocks[static_cast<std::size_t>(k - 2)]);
    }
    EXPECT_EQ(rig.progress.back(), std::make_pair(100, std::string("6")));
}

TEST(EditorLink, WriteWithoutLeadingAcknowledgementStillCompletes) {
    LinkProfile p = pacedEditorProfile();
    p.entryCode = EntryCode::Comm;
    p.ident = IdentKind::Ident;
    p.dropLeadingAck = true; // the radio never sees our 0x06 for its identification
    p.byteMs = 20;
    Rig rig(std::move(p));
    std::vector<WriteFrame> plan(3);
    for (int i = 0; i < 3; ++i) {
        // Three 16-byte frames at 0x0B00, 0x0B10 and 0x0B20, filled with 1, 2 and 3.
        plan[static_cast<std::size_t>(i)].address = static_cast<std::uint16_t>(0x0B00 + 16 * i);
        plan[static_cast<std::size_t>(i)].data.fill(static_cast<Byte>(i + 1));
    }
    rig.engine->startWrite(plan);
    rig.clock.runUntilIdle();

    EXPECT_EQ(rig.what().back(), "completed");
    const Bytes wire = rig.line.sentBytes();
    // With dropLeadingAck set, no 0x06 reaches the wire at all, and the write still completes.
    EXPECT_EQ(std::count(wire.begin(), wire.end(), 0x06), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rig.radio.memory()[static_cast<std::size_t>(0x0B00 + 16 * i + 15)], i + 1);
}

TEST(EditorLink, SilentRadioIsTriedFourTimesThenReported) {
    Rig rig(pacedEditorProfile());
    rig.radio.faults.silent = true;
    rig.engine->startRead();
    rig.clock.runUntilIdle();

    // Each attempt: 8 bytes from 15 ms to 85 ms, 1000 ms watch, 1500 ms pause.
    EXPECT_EQ(rig.line.closedAt(), (std::vector<std::int64_t>{1085, 3670, 6255, 8840}));
    // There are four attempts, the first plus three retries, each sending all 8 bytes. Each
    // attempt begins 1500 ms after the previous close, so 1085 + 1500 + 85 + 1000 = 3670.
    EXPECT_EQ(rig.line.sentBytes().size(), 4u * 8u);
    // The last pause ends at 8840 + 1500 = 10340, where report B comes before the fault status.
    EXPECT_EQ(rig.events,
              (std::vector<Event>{{10340, "failed B"}, {10340, "status Communication fault."}}));
}

TEST(EditorLink, RetryStartsOverFromTheEntryCode) {
    Rig rig(pacedEditorProfile());
    rig.radio.faults.stopAfter = 2; // the first attempt stalls at the third block
    rig.engine->startRead();
    // At 2000 ms the first attempt is stalled on its third reply, and clearing the fault lets the
    // retry succeed.
    rig.clock.advance(2000);
    rig.radio.faults.stopAfter = -1;
    rig.clock.runUntilIdle();
    EXPECT_EQ(rig.what().back(), "completed");
    EXPECT_EQ(rig.line.closedAt().size(), 2u);
    // The second attempt sent the entry code again and all five requests.
    const Bytes wire = rig.line.sentBytes();
    const Bytes entry(Alt_Handshake.begin(), Alt_Handshake.end());
    // Searching from the second byte skips the first entry code and finds the retry's.
    const auto second = std::search(wire.begin() + 1, wire.end(), entry.begin(), entry.end());
    ASSERT_NE(second, wire.end());
    // Each request carries 0x40, so five of them after the second entry code show that the retry
    // asked for every block again.
    EXPECT_EQ(std::count(second, wire.end(), 0x40), 5);
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(rig.engine->replies()(k, 5),
                  rig.radio.memory()[rig.engine->profile().readBlocks[std::size_t(k - 2)]]);
}

// ---- Every window's link ----

struct WindowLink {
    // One window's link: a profile factory, a plan built from the state, and whether the radio
    // must answer with the Ident50 identification.
    const char* name;
    std::function<LinkProfile()> profile;
    std::function<std::vector<WriteFrame>(const ProgramState&)> plan;
    bool ident50 = false;
};

std::vector<WindowLink> windowLinks() {
    const tones::SignalArea twoTone{0x2D00, 12, 0x2D00, 48};
    const tones::SignalArea fiveTone{0x2400, 20, 0x2000, 144};
    // Shared staging cells, 144 rows of 16, filled with i*3 % 256.
    std::vector<Int16> stage(144 * 16);
    for (std::size_t i = 0; i < stage.size(); ++i)
        stage[i] = static_cast<Int16>(i * 3 % 256);
    return {
        {"whole radio", wholeWriteProfile,
         [](const ProgramState& s) { return wholeWritePlan(s.Mem_Image); }},
        {"channels", [] { return chann::linkProfile(128); },
         [](const ProgramState& s) { return chann::writePlan(s.Mem_Image, 128); }},
        {"options", optionLinkProfile,
         [](const ProgramState& s) { return optionWritePlan(s.Mem_Image); }},
        {"dtmf", dtmf::dtmfLinkProfile,
         [](const ProgramState& s) { return dtmf::dtmfWritePlan(s.Mem_Image); }},
        {"fm", [] { return fm::fmLinkProfile([](const std::string&) {}); },
         [](const ProgramState&) {
             fm::FmStage st = fm::emptyStage();
             st(3, 0) = 1;
             return fm::fmWritePlan(st);
         }},
        {"two-tone", [twoTone] { return tones::signalLinkProfile(twoTone); },
         [twoTone, stage](const ProgramState&) {
             // The two-tone plan takes only the first 48 rows of the stage.
             return tones::signalWritePlan(twoTone, {stage.begin(), stage.begin() + 48 * 16});
         },
         true},
        {"five-tone", [fiveTone] { return tones::signalLinkProfile(fiveTone); },
         [fiveTone, stage](const ProgramState&) { return tones::signalWritePlan(fiveTone, stage); },
         true},
        {"calibration", adj::adjLinkProfile,
         [](const ProgramState& s) {
             AdjTable block = s.Adj_Data;
             block(1, 15) = 0x5A; // not what the radio holds
             return adj::adjWritePlan(block);
         }},
        {"alternative options", [] { return alt::altLinkProfile([](const std::string&) {}); },
         [stage](const ProgramState&) {
             alt::AltStage st;
             for (int r = 0; r < alt::Stage_Rows; ++r)
                 for (int c = 0; c < 16; ++c)
                     st(r, c) = stage[static_cast<std::size_t>(r * 16 + c)];
             return alt::altWritePlan(st);
         }},
    };
}

TEST(EveryWindowLink, RefusedWriteFrameIsNeverReportedDone) {
    // The radio answers frame 2 with 0x15, on every attempt. Frames led by a 0x06 get one answer
    // only, so nothing in front of the refusal passes for the frame's acceptance.
    for (const WindowLink& w : windowLinks()) {
        SCOPED_TRACE(w.name);
        Rig rig(w.profile());
        if (w.ident50)
            rig.radio.altIdent = AltIdent::Ident50;
        rig.radio.faults.wrongAck = true;
        rig.radio.faults.at = 2;
        const std::vector<WriteFrame> plan = w.plan(rig.s);
        // The radio's memory before the write, for comparing frame 2's row. Every plan here needs
        // at least three frames for plan[2] to exist.
        const Memory before = rig.radio.memory();
        ASSERT_TRUE(rig.engine->startWrite(plan));
        ASSERT_TRUE(rig.clock.runUntilIdle());
        EXPECT_EQ(rig.count("completed"), 0);
        const std::vector<std::string> what = rig.what();
        // Exactly one failure is reported, whichever letter the profile uses.
        EXPECT_EQ(std::count_if(what.begin(), what.end(),
                                [](const std::string& e) { return e.starts_with("failed"); }),
                  1);
        // A short frame writes only its first byte, so that byte is checked. A full frame is
        // checked at its last byte, offset 15.
        EXPECT_FALSE(rig.engine->busy());
        // The refused frame's row never reached the radio.
        EXPECT_EQ(rig.radio.memory()[plan[2].address + (plan[2].empty ? 0u : 15u)],
                  before[plan[2].address + (plan[2].empty ? 0u : 15u)]);
    }
}

TEST(EveryWindowLink, LateByteBeforeTheEntryCodeGoesOutIsNoAnswer) {
    // A 0x06 left over from an earlier exchange arrives just after the start, before the entry
    // code has been sent: it must neither stand for the radio's answer nor replace the code.
    for (const WindowLink& w : windowLinks()) {
        for (const bool write : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (write ? " write" : " read"));
            Rig rig(w.profile());
            if (w.ident50)
                rig.radio.altIdent = AltIdent::Ident50;
            const bool started =
                write ? rig.engine->startWrite(w.plan(rig.s)) : rig.engine->startRead();
            // Only a read may fail to start, and only for a profile with no read blocks.
            if (!started) {
                EXPECT_FALSE(write || !rig.engine->profile().readBlocks.empty());
                continue;
            }
            // The byte arrives at once, and advancing 5 ms keeps it ahead of the first host byte,
            // which went out at 15 ms in the runs above.
            rig.line.inject({0x06});
            rig.clock.advance(5);
            ASSERT_TRUE(rig.clock.runUntilIdle());
            EXPECT_EQ(rig.what().back(), "completed");
            const Bytes wire = rig.line.sentBytes();
            // The wire must begin with the profile's own entry code, so the stray byte changed
            // nothing that the host sends first.
            const Bytes code = rig.engine->profile().entryCode == EntryCode::Comm
                                   ? entryCode()
                                   : Bytes(Alt_Entry_Code.begin(), Alt_Entry_Code.end());
            EXPECT_TRUE(std::equal(code.begin(), code.end(), wire.begin()));
        }
    }
}

} // namespace
