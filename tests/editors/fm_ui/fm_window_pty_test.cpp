// The FM editor end to end: opened as `zepha --open fm` opens it, a read, an edit in the grid
// and a write, over the real serial port and timers to the zepha-radio tool on a pseudo-terminal.
#include "fm_window_fixture.h"

#include "app/named_openers.h"
#include "emulator/sample_memory.h"
#include "support/pty_radio.h"

namespace zepha::test {
namespace {

class FmWindowOverPty : public RadioWindowTest {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        // The radio's FM area: one station on channel 1, its band limits at 0x3F80.
        std::fill_n(known.begin() + 0x3000, 256, 0x00);
        for (int n = 0; n < 16; ++n)
            std::fill_n(known.begin() + 0x3000 + 16 * n + 8, 8, 0xFF);
        const std::uint8_t station[] = {0, 9, 1, 5, 0, 0, 0, 0, 0xFF, 0xFF, 'C', 'I', 'T', 'Y'};
        std::copy(std::begin(station), std::end(station), known.begin() + 0x3000);
        const std::uint8_t limits[] = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 9, 0xA1, 0xA2, 0xA3, 0xA4};
        std::copy(std::begin(limits), std::end(limits), known.begin() + 0x3F80);
        ASSERT_TRUE(pty.start(known, *main));
    }

    emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(FmWindowOverPty, OpenReadEditWrite) {
    const CommandLine line = parseCommandLine({"zepha", "--open", "fm"});
    ASSERT_TRUE(line.error.isEmpty());
    openNamed(*main, line.open);
    auto* w = main->host().form<frm_FM>(forms::frm_FM);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    Grid* grid = w->MSF_Chann;

    w->Command_read->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    EXPECT_EQ(grid->TextMatrix(1, 1), "91.50000");
    EXPECT_EQ(grid->TextMatrix(1, 2), "CITY");
    EXPECT_EQ(w->Text_pvfo2_A->Text(), "174.00000");
    EXPECT_EQ(main->panelText(8), " 136-- 174 MHZ");

    // Channel 3 gets a station; its name is still in the editor when Write is pressed.
    auto click = [grid](int r, int c) {
        const QModelIndex index = grid->model()->index(r - 1, c - 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    };
    click(3, 1);
    QTest::keyClicks(w->Text_Edit, "102.5");
    click(3, 2);
    QTest::keyClicks(w->Text_Edit, "jazz");
    w->Command_Write->click();
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text,
              "Complete writing FM Radio parameters to the transceiver.");

    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory)); // the tool saves its memory as it leaves
    emulator::Memory expected = known;
    const std::uint8_t record[] = {1,    0,    2,   5,   0,   0,   0,    0,
                                   0xFF, 0xFF, 'J', 'A', 'Z', 'Z', 0xFF, 0xFF};
    std::copy(std::begin(record), std::end(record), expected.begin() + 0x3020);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
