/*
 * Checks how the channel editor drives radio transfers: the read profile's block addresses, the
 * write plan built from the memory image, and, over an emulated line and radio run by a virtual
 * clock, which image rows a read fills and which frames a write sends. Record row r travels at
 * address r * 16 and its name row at 0x1000 + r * 16, always in pairs.
 */
#include "editors/channels/chann_link.h"

#include "app/startup.h"
#include "emulator/emulated_line.h"
#include "emulator/emulated_radio.h"
#include "emulator/virtual_clock.h"
#include "link/link_engine.h"
#include "shell/handshake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zepha {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A block is 64 bytes, four 16-byte rows, so Read_Last is the blocks the channels fill, rounded
// up, plus one: 10 channels are 160 bytes, 3 blocks, so 4; 128 channels fill exactly 32, so 33;
// one channel still takes 2.
TEST(ChannLink, ReadFetchesOnePairOfBlocksMoreThanTheChannelsFill) {
    const struct {
        int total;
        int readLast;
    } cases[] = {{128, 33}, {10, 4}, {8, 3}, {5, 3}, {4, 2}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(chann::Read_Last(c.total), c.readLast);
        const auto blocks = chann::linkProfile(c.total).readBlocks;
        ASSERT_EQ(blocks.size(), std::size_t(2 * c.readLast));
        for (int i = 0; i < c.readLast; ++i) {
            EXPECT_EQ(blocks[std::size_t(2 * i)], 0x0000 + 64 * i);
            EXPECT_EQ(blocks[std::size_t(2 * i + 1)], 0x1000 + 64 * i);
        }
    }
}

// Four channels give eight entries, record then name per channel, and both entries of a channel
// carry its percent, 25, 50, 75, 100; an entry flagged empty goes out as the one-byte frame seen
// in the wire test.
TEST(ChannLink, WritePlanAlternatesRecordsAndNamesAndShortensEmptyRows) {
    ProgramState s;
    initStartupState(s);
    for (int c = 0; c < 16; ++c) {
        // A first byte of 0xFF makes channel 0 empty, but its other bytes are leftovers the plan
        // must still carry.
        s.Mem_Image(0, c) = c == 0 ? 0xFF : 0x20 + c; // empty, with leftovers
        s.Mem_Image(1, c) = 0x40 + c;
        // Row 257 is channel 1's name row; rows 2 and 3 and the other name rows keep their startup
        // contents and are expected in the plan as empty.
        s.Mem_Image(257, c) = c < 3 ? 'A' + c : 0xFF;
    }
    const auto plan = chann::writePlan(s.Mem_Image, 4);

    ASSERT_EQ(plan.size(), 8u);
    const struct {
        std::uint16_t address;
        bool empty;
        int label;
    } want[] = {{0x0000, false, 0}, {0x1000, true, 0}, {0x0010, false, 1}, {0x1010, false, 1},
                {0x0020, true, 2},  {0x1020, true, 2}, {0x0030, true, 3},  {0x1030, true, 3}};
    for (std::size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan[i].address, want[i].address);
        EXPECT_EQ(plan[i].empty, want[i].empty);
        EXPECT_EQ(plan[i].label, want[i].label);
        EXPECT_EQ(plan[i].percent, (want[i].label + 1) * 100 / 4);
    }
    EXPECT_EQ(plan[0].data[1], 0x21) << "channel 0 goes out in full, even when empty";
    EXPECT_EQ(plan[2].data[15], 0x4F);
    EXPECT_EQ(plan[3].data[2], 'C');
}

// With a line that does send, the profile's frames are those the radio takes: this is what
// the editor would transfer if it had a sender.
class ChannLinkOnTheWire : public ::testing::Test {
protected:
    // Filling the radio's 0x2000 bytes with a % 251 makes rows differ, since 251 is no multiple of
    // 16, so a row copied to the wrong place shows.
    void SetUp() override {
        initStartupState(s);
        s.Comm_Port = 1;
        s.Chann_Total = 10;
        for (std::size_t a = 0; a < 0x2000; ++a)
            radio.memory()[a] = static_cast<std::uint8_t>(a % 251);
    }
    // Each run gets a fresh engine on the profile for Chann_Total; success needs start to accept,
    // the clock to reach idle and the completed event to have fired.
    bool run(const std::function<bool(link::LinkEngine&)>& start) {
        bool done = false;
        link::LinkEngine::Events ev;
        ev.completed = [&] { done = true; };
        link::LinkEngine engine(s, line, clock, chann::linkProfile(s.Chann_Total), ev);
        return start(engine) && clock.runUntilIdle() && done;
    }

    ProgramState s;
    emulator::EmulatedRadio radio;
    emulator::VirtualClock clock;
    emulator::EmulatedLine line{radio, clock};
};

TEST_F(ChannLinkOnTheWire, ReadPutsTheChannelsAndNamesOfTheTotalIntoTheImage) {
    const MemImage before = s.Mem_Image;
    s.Band_A_Low = 136;
    s.Band_A_High = 175;
    ASSERT_TRUE(run([](link::LinkEngine& e) { return e.startRead(); }));

    const Bytes sent = line.sentBytes();
    const Bytes firstRequest = {Pkt_Ack, 'S', 0x00, 0x00, 0x40};
    EXPECT_TRUE(std::search(sent.begin(), sent.end(), firstRequest.begin(), firstRequest.end()) !=
                sent.end());
    for (int r = 0; r < MemImage::rows; ++r) {
        for (int c = 0; c < 16; ++c) {
            const bool channel = r < 10;
            const bool name = r >= 256 && r < 266;
            const int want =
                channel || name ? radio.memory()[std::size_t(r * 16 + c)] : before(r, c);
            ASSERT_EQ(s.Mem_Image(r, c), want) << r << "," << c;
        }
    }
    EXPECT_EQ(s.Freq_Low, 136) << "typed frequencies are checked against band A";
    EXPECT_EQ(s.Freq_High, 175);
}

TEST_F(ChannLinkOnTheWire, WriteSendsEveryRowWithTheAcknowledgementInFront) {
    for (int c = 0; c < 16; ++c) {
        s.Mem_Image(0, c) = 0xFF; // channel 0 empty: still sent in full
        s.Mem_Image(3, c) = 0xFF; // channel 3 empty: the short frame
        s.Mem_Image(4, c) = 0x10 + c;
        s.Mem_Image(260, c) = c < 4 ? 'W' : 0xFF;
    }
    const MemImage image = s.Mem_Image;
    ASSERT_TRUE(
        run([&](link::LinkEngine& e) { return e.startWrite(chann::writePlan(image, 10)); }));

    const Bytes sent = line.sentBytes();
    auto contains = [&](const Bytes& frame) {
        return std::search(sent.begin(), sent.end(), frame.begin(), frame.end()) != sent.end();
    };
    // Channel 3's short frame: acknowledgement, 'X', address 0x0030 high byte first, length 1, the
    // byte 0xFF.
    EXPECT_TRUE(contains({Pkt_Ack, 'X', 0x00, 0x30, 0x01, 0xFF}));
    Bytes channel0 = {Pkt_Ack, 'X', 0x00, 0x00, 0x10};
    channel0.insert(channel0.end(), 16, 0xFF);
    EXPECT_TRUE(contains(channel0));
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(radio.memory()[std::size_t(4 * 16 + c)], 0x10 + c);
        EXPECT_EQ(radio.memory()[std::size_t(0x1040 + c)], c < 4 ? 'W' : 0xFF);
    }
    // Byte 160 keeps its fill, 160 % 251, because a total of 10 stops at row 9.
    EXPECT_EQ(radio.memory()[10 * 16], 10 * 16 % 251) << "beyond the total: not written";
}

} // namespace
} // namespace zepha
