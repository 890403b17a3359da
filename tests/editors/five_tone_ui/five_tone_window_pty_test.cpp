// The five-tone editor end to end: its own read and write over the real serial port and timers,
// to the zepha-radio tool on a pseudo-terminal answering with its 50-byte identification.
#include "five_tone_rows.h"
#include "five_tone_window_fixture.h"

#include "emulator/sample_memory.h"
#include "support/pty_radio.h"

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
    // replies set, every list beyond its last item. All of it goes back as it was; the tone
    // tables are the program's, and frame 2 of encode code 2 is the one typed, FEDCB, in its row
    // and in the copy its transpond row carries.
    SignalRows tables(64);
    putToneTables(tables);
    emulator::Memory expected = known;
    putRows(expected, 0x2000, tables);
    for (int a : {0x2515, 0x2615})
        for (int i = 0; i < 5; ++i)
            expected[static_cast<std::size_t>(a + i)] = static_cast<std::uint8_t>(15 - i);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
