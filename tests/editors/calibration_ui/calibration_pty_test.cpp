// The calibration editor end to end: its own read and write over the real serial port and
// timers to the zepha-radio tool on a pseudo-terminal, paced a byte every 10 ms.
#include "calibration_window_fixture.h"

#include "editors/calibration/adj_link.h"
#include "emulator/sample_memory.h"
#include "support/pty_radio.h"

#include <QTest>

namespace zepha::test {
namespace {

class CalibrationOverPty : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(pty.start(known, *main));
    }

    const emulator::Memory known = emulator::sampleMemory();
    PtyRadio pty;
};

TEST_F(CalibrationOverPty, ReadEditWrite) {
    openNamed(*main, {QStringLiteral("calibration")});
    auto* w = main->host().form<frm_Adj_Txp>(forms::frm_Adj_Txp);
    ASSERT_NE(w, nullptr);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            state->Adj_Data(r, c) = 0;
    QTest::mouseClick(w->Command_read, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text, "Complete reading the data from transceiver.");
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(state->Adj_Data(i / 16, i % 16), known[static_cast<std::size_t>(0x1F00 + i)])
            << i;

    // The second VHF point one lower, then back to the radio.
    w->Text1[1]->setFocus();
    w->Text1[1]->selectAll();
    QTest::keyClicks(w->Text1[1], "99");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(waitForPrompt(prompts));
    ASSERT_EQ(prompts.shown().back().text,
              "Complete writing optional parameters to the transceiver.");
    emulator::Memory radioMemory{};
    ASSERT_TRUE(pty.stop(radioMemory));

    emulator::Memory expected = known;
    expected[0x1F01] = 99;
    const std::array<Byte, 16> prelude = adj::Adj_Prelude();
    std::copy(prelude.begin(), prelude.end(), expected.begin() + 0x0CF0);
    for (std::size_t a = 0; a < radioMemory.size(); ++a)
        ASSERT_EQ(radioMemory[a], expected[a]) << "address 0x" << std::hex << a;
}

} // namespace
} // namespace zepha::test
