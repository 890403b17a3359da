// What the five-tone editor read goes back as it came unless the user changed it, but for the tone
// tables, which are the program's own: run on Xvfb (see zepha_add_xvfb_test), with real clicks
// and message boxes. What a look at every control leaves is tested for both signalling editors in
// tests/editors/tones_ui.
#include "five_tone_rows.h"

#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"

#include "app/mdi_main.h"
#include "editors/five_tone/frm_5tone.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

constexpr int Area = 0x2000;
constexpr int Rows = 144;

class FiveToneUntouched : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        main->Open_5Tone_Editor();
        w = main->host().form<frm_5tone>(forms::frm_5tone);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
    }

    frm_5tone* w = nullptr;
};

// One action box clicked as the user clicks it: its own bit of its mask, nothing else; the bits
// no box shows and those of the other boxes keep what they came with.
TEST_F(FiveToneUntouched, AnActionBoxClickedChangesOnlyItsBit) {
    const SignalRows rows = fiveToneOddRows();
    putRows(radio.memory(), Area, rows);
    press(w->Command_read);
    clickTab(w->TabStrip1, 3);
    clickCode(w->MSF_Decode, 2);
    ASSERT_EQ(w->Check_Disp[1]->Value(), 0);
    ASSERT_EQ(w->Check_Kz[1]->Value(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }));
    QTest::mouseClick(w->Check_Disp[1], Qt::LeftButton);
    ASSERT_EQ(w->Check_Disp[1]->Value(), 1);
    press(w->Command_Write);

    // Decode code 2, the action mask of frame 2 (function row 129, byte 10): 0xA4 with DISP (1).
    SignalRows want = withToneTables(rows);
    want[129][10] = 0xA5;
    EXPECT_EQ(radioRows(radio.memory(), Area, Rows), want);
}

} // namespace
} // namespace zepha::test
