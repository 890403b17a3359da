// The two-tone editor end to end: its own read and write over the real serial port and timers,
// to the zepha-radio tool on a pseudo-terminal answering with its 50-byte identification.
#include "two_tone_rows.h"
#include "two_tone_window_fixture.h"

#include "../../shell_ui/pty_radio.h"
#include "emulator/sample_memory.h"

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

    // The radio held 0xFF around the two codes: a tone of 0xFFFF is none (0), a list position of
    // 255 the list's last item; everything the window does not hold stays 0xFF.
    SignalRows area(48, filledRow(0xFF));
    for (std::size_t r = 0; r < 15; ++r)
        area[r] = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Encode code 2: 1750 Hz as read, 2750 Hz typed.
    area[1] = {0xD6, 0x06, 0, 0, 0, 0, 0, 0, 0xBE, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    area[15] = {100,  100,  100,  0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}; // 1000 ms each
    area[18][0] = 7; // decode code 3: C-B, Transpond, alert 9
    area[18][1] = 2;
    area[18][2] = 9;
    area[47][0] = 79; // 8000 ms
    emulator::Memory expected = known;
    putRows(expected, 0x2D00, area);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
