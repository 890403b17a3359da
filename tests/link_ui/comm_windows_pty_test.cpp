// The whole-radio windows end to end: the main window's Read and Write windows, the real serial
// port and timers, and the zepha-radio tool on a pseudo-terminal.

#include "support/main_window_fixture.h"

#include "link/form_comm_read.h"
#include "shell/memory_map.h"
#include "support/pty_radio.h"

namespace zepha::test {
namespace {

// Before each test the radio end holds `known`, so a read can be checked byte for byte against it
// and a write can be checked against it plus the rows that were sent.
class CommWindowsOverPty : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The pattern depends on the address, so a block shifted or swapped shows up. Address 100
        // gives (1300 + 1) % 256 = 21.
        for (std::size_t a = 0; a < known.size(); ++a)
            known[a] = static_cast<std::uint8_t>((a * 13 + a / 97) % 256);
        // The ASSERT stops the test before its body if the radio end cannot be started on the
        // pseudo-terminal.
        ASSERT_TRUE(pty.start(known, *main));
    }

    emulator::Memory known{};
    PtyRadio pty;
};

TEST_F(CommWindowsOverPty, ReadThenWriteBackChanged) {
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    reader->Command_read->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    // Rows 0 to 383 of 16 columns are the 6144 bytes read. The prelude row is expected as all 255
    // rather than as the radio's bytes.
    for (int r = 0; r <= 383; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(state->Mem_Image(r, c),
                      r == memmap::Prelude_Row ? 255 : known[static_cast<std::size_t>(r * 16 + c)])
                << r << "," << c;
    reader->Command_Cancel->click();

    // Channel 7 emptied, channel 3 on another frequency.
    for (int c = 0; c < 16; ++c)
        state->Mem_Image(7, c) = 255;
    const int freq[] = {0x50, 0x12, 0x50, 0x14};
    for (int c = 0; c < 4; ++c)
        state->Mem_Image(3, c) = static_cast<Int16>(freq[c]);

    main->Prog_write_Click();
    auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(writer, nullptr);
    writer->Command_Write->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete writing parameters to the transceiver.");
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory));

    // After the write, the radio should hold what it held before, overwritten only by the rows
    // that the whole write covers.
    emulator::Memory expected = known;
    for (const auto& range : memmap::Whole_Write_Ranges)
        for (int r = range.first; r <= range.last; ++r) {
            // Empty channel and name rows go out in the short frame: only their empty marker.
            const bool shortFrame =
                ((r >= 1 && r <= 127) || r >= 257) && state->Mem_Image(r, 0) == 255;
            // Row 7, emptied above, has byte 0 = 255 and lies in 1..127. So only address 112 takes
            // the image value, and its other 15 bytes keep `known`.
            for (int c = 0; c < (shortFrame ? 1 : 16); ++c)
                expected[static_cast<std::size_t>(r * 16 + c)] =
                    static_cast<std::uint8_t>(state->Mem_Image(r, c));
        }
    // Every address is compared, so bytes outside the write ranges must still equal `known`.
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
    EXPECT_EQ(radioMemory[7 * 16], 255) << "the emptied channel is empty in the radio";
    // Byte 5 of row 7 keeps the radio's old value because the short frame carries byte 0 alone.
    EXPECT_EQ(radioMemory[7 * 16 + 5], known[7 * 16 + 5]) << "sent as a short frame";
}

} // namespace
} // namespace zepha::test
