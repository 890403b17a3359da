// The two-tone editor end to end: its own read and write over the real serial port and timers,
// to the zepha-radio tool on a pseudo-terminal answering with its 50-byte identification.
#include "two_tone_rows.h"
#include "two_tone_window_fixture.h"

#include "emulator/sample_memory.h"
#include "support/pty_radio.h"

namespace zepha::test {
namespace {

class TwoToneOverPty : public TwoToneWindowTest {
protected:
    void SetUp() override {
        TwoToneWindowTest::SetUp();
        // Encode code 2: 1750 and 850 Hz; decode code 3, entry 1: C-B, Transpond, alert 9.
        const std::uint8_t code2[] = {0xD6, 0x06, 0, 0, 0, 0, 0, 0, 0x52, 0x03};
        std::copy(std::begin(code2), std::end(code2), known.begin() + 0x2D10);
        const std::uint8_t entry[] = {7, 2, 9};
        std::copy(std::begin(entry), std::end(entry), known.begin() + 0x2E20);
        ASSERT_TRUE(pty.start(known, *main, {"--ident50"}));
        // A window made now talks over the pseudo-terminal.
        reopen();
    }

    emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(TwoToneOverPty, ReadEditWrite) {
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    EXPECT_EQ(encRow(2), (std::vector<QString>{"1750.0", "850.0"}));
    EXPECT_EQ(decRow(3)[0], "C-B");
    EXPECT_EQ(decRow(3)[1], "2.Transpond");
    EXPECT_EQ(decRow(3)[2], "9");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");

    typeEncode(2, 2, "2750");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text,
              "Complete writing Signal parameters to the transceiver.");
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory));

    // The radio held 0xFF around the two codes: tones the window shows empty, list positions
    // beyond their lists, no entries. All of it goes back as it was; only the second tone of
    // encode code 2 is the one typed, 2750 Hz.
    emulator::Memory expected = known;
    expected[0x2D18] = 0xBE;
    expected[0x2D19] = 0x0A;
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
