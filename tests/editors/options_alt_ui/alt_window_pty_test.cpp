// The alternative option editor end to end: opened as `zepha --open alt-tune` opens it, a read,
// an edit and a write, over the real serial port and timers to the zepha-radio tool on a
// pseudo-terminal.
#include "alt_window_fixture.h"

#include "emulator/sample_memory.h"
#include "support/pty_radio.h"

namespace zepha::test {
namespace {

class AltWindowOverPty : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        known[0x0E20 + 33] = 4; // ring time
        known[0x0E20 + 57] = 4; // transmit limits 430 to 440
        known[0x0E20 + 58] = 0x30;
        known[0x0E20 + 59] = 4;
        known[0x0E20 + 60] = 0x40;
        ASSERT_TRUE(pty.start(known, *main));
    }

    emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(AltWindowOverPty, OpenReadEditWrite) {
    const CommandLine line = parseCommandLine({"zepha", "--open", "alt-tune"});
    ASSERT_TRUE(line.error.isEmpty());
    openNamed(*main, line.open);
    auto* w = main->host().form<AltOptionForm>(forms::frm_Adj_Tune);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));

    w->Command_read->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    EXPECT_EQ(w->Combo_ring->Text(), "4");
    EXPECT_EQ(w->Text_pvfo_t0->Text(), "430");
    EXPECT_EQ(w->Text_Freq_a->Text(), "146.52000"); // the sample radio's VFO A
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "88.5");
    EXPECT_EQ(main->panelText(8), " 136-- 174 MHZ");

    w->Combo_ring->setListIndex(10);
    w->Combo_wt_led->setListIndex(1);
    w->Command_Write->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text,
              "Complete writing optional parameters to the transceiver.");

    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory)); // the tool saves its memory as it leaves
    // The option block and the two records are what the window stored; nothing else changed.
    emulator::Memory expected = known;
    for (int i = 0; i < 64; ++i)
        expected[static_cast<std::size_t>(0x0E20 + i)] =
            static_cast<std::uint8_t>(w->stage()(i / 16, i % 16));
    for (int i = 0; i < 64; ++i)
        expected[static_cast<std::size_t>(0x0F00 + i)] =
            static_cast<std::uint8_t>(w->stage()(6 + i / 16, i % 16));
    EXPECT_EQ(expected[0x0E20 + 33], 10);
    EXPECT_EQ(expected[0x0E20 + 38], 1);
    EXPECT_EQ(expected[0x0F08], 1) << "146.52 MHz written back";
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
