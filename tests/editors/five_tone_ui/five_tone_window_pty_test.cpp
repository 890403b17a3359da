// The five-tone editor end to end: its own read and write over the real serial port and timers,
// to the zepha-radio tool on a pseudo-terminal answering with its 50-byte identification.
#include "five_tone_rows.h"
#include "five_tone_window_fixture.h"

#include "../../shell_ui/pty_radio.h"
#include "emulator/sample_memory.h"

namespace zepha::test {
namespace {

class FiveToneOverPty : public FiveToneWindowTest {
protected:
    void SetUp() override {
        FiveToneWindowTest::SetUp();
        // Encode code 2: frame 1 "2468A" in ZVEI1; decode code 3: EEA, frame 1 "13579" with the
        // call type "5.Emergency".
        const std::uint8_t code2[] = {2,   4,   6,   8,   10,  255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 3};
        std::copy(std::begin(code2), std::end(code2), known.begin() + 0x2510);
        const std::uint8_t code3[] = {1,   3,   5,   7,   9,   255, 255, 255,
                                      255, 255, 255, 255, 255, 255, 255, 9};
        std::copy(std::begin(code3), std::end(code3), known.begin() + 0x2720);
        known[0x2825] = 5;
        ASSERT_TRUE(pty.start(known, *main, {"--ident50"}));
        // A window made now talks over the pseudo-terminal.
        reopen();
    }

    emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(FiveToneOverPty, ReadEditWrite) {
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    EXPECT_EQ(row(w->MSF_Encode, 2)[0], "2468A");
    EXPECT_EQ(row(w->MSF_Encode, 2)[4], "ZVEI1");
    EXPECT_EQ(row(w->MSF_Decode, 3)[0], "EEA");
    EXPECT_EQ(row(w->MSF_Decode, 3)[2], "5.Emergency");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");

    clickTab(w->TabStrip1, 2);
    typeEncode(2, 2, "FEDCB");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text,
              "Complete writing Signal parameters to the transceiver.");
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory));

    // The radio held 0xFF around the codes: no digits, no standard, no call type, all masks and
    // replies set, every list on its last item; everything the window does not hold stays 0xFF.
    SignalRows area(144, filledRow(0xFF));
    putToneTables(area);
    // Encode code 2: frame 1 2468A as read, frame 2 FEDCB typed, ZVEI1; the same in its
    // transpond row after the (empty) transpond code.
    area[81] = {2, 4, 6, 8, 10, 15, 14, 13, 12, 11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3};
    area[97] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 15, 14, 13, 12, 11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 3};
    for (std::size_t r : {111, 127})
        area[r][0] = area[r][1] = area[r][2] = area[r][3] = 100; // 1000 ms each
    // Decode code 3: EEA, frame 1 13579 with 5.Emergency.
    area[114] = {1, 3, 5, 7, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 9};
    area[130][5] = 5;
    area[130][15] = 9;
    // Reset 8000 ms, both replies on (1 and 2), reply delay 2500 ms.
    area[143][0] = 79;
    area[143][1] = 1;
    area[143][2] = 2;
    area[143][3] = 20;
    emulator::Memory expected = known;
    putRows(expected, 0x2000, area);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
