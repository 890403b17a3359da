// The channel editor end to end: a whole-radio read through the main window into the grid, edits
// in the grid, and a whole-radio write, over the real serial port and timers to the zepha-radio
// tool on a pseudo-terminal.
#include "chann_window_fixture.h"

#include "emulator/sample_memory.h"
#include "link/form_comm_read.h"
#include "support/pty_radio.h"

namespace zepha::test {
namespace {

class ChannWindowOverPty : public ChannWindowTest {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        ASSERT_TRUE(pty.start(known, *main));
    }

    const emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(ChannWindowOverPty, ReadEditInTheGridWrite) {
    main->Prog_read_Click();
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    reader->Command_read->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    reader->Command_Cancel->click();
    ASSERT_EQ(main->host().activeForm(), w);

    // The grid shows the radio's channels.
    EXPECT_EQ(cells(1), (std::vector<QString>{"VHF", "145.50000", "145.50000", "OFF", "OFF", "HIGH",
                                              "W", "OFF", "OFF", "ON", "1", "CALL"}));
    EXPECT_EQ(cells(3)[0], "UHF");
    EXPECT_EQ(cells(3)[4], "D023N");
    EXPECT_EQ(cells(6), std::vector<QString>(12)) << "channel 5 is empty";

    // Channel 1 on another receive frequency, with another name. The name is still in its
    // editor when Write opens: it goes with the write.
    typeInto(2, 2, "146.52");
    typeInto(2, 12, "new1");
    main->Prog_write_Click();
    auto* writer = main->host().form<Form_Comm_Write>(forms::Form_Comm_Write);
    ASSERT_NE(writer, nullptr);
    writer->Command_Write->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete writing parameters to the transceiver.");
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory)); // the tool saves its memory as it leaves

    emulator::Memory expected = known;
    const std::uint8_t rx[] = {0x00, 0x20, 0x65, 0x14};
    std::copy(std::begin(rx), std::end(rx), expected.begin() + 1 * 16);
    const std::uint8_t name[] = {'N', 'E', 'W', '1', 0xFF, 0xFF};
    std::copy(std::begin(name), std::end(name), expected.begin() + 0x1000 + 1 * 16);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
