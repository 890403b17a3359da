// What the two-tone editor read goes back as it came unless the user changed it, and what a tone
// box shows after the user's change is what goes: run on Xvfb (see zepha_add_xvfb_test), with
// real focus moves and message boxes. What a look at every control leaves is tested for both
// signalling editors in tests/editors/tones_ui.
#include "two_tone_rows.h"

#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"

#include "app/mdi_main.h"
#include "editors/two_tone/frm_2tone.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

constexpr int Area = 0x2D00;
constexpr int Rows = 48;

class TwoToneUntouched : public FocusWindowTest {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        main->Open_2Tone_Editor();
        w = main->host().form<frm_2tone>(forms::frm_2tone);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
    }

    // Reads the radio, and types over tone `box` of decode code 1, leaving it with Tab.
    void readAndTypeTone(TextBox* box, const char* shown, const char* typed) {
        press(w->Command_read);
        ASSERT_EQ(boxes.shown.back(), "Complete reading the data from transceiver.");
        clickTab(w->TabStrip1, 2);
        clickCode(w->MSF_Decode, 1);
        ASSERT_EQ(box->Text(), shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }));
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (*typed == '\0')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    frm_2tone* w = nullptr;
};

// One tone box changed as the user changes it: its tone and its period, nothing else; the
// other tones of the code keep the bytes they came with.
TEST_F(TwoToneUntouched, AToneTypedChangesOnlyItsToneAndPeriod) {
    const SignalRows rows = twoToneOddRows();
    putRows(radio.memory(), Area, rows);
    ASSERT_NO_FATAL_FAILURE(readAndTypeTone(w->Text_C, "299.0", "1000"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_C->Text() == "1000.0"; }));
    press(w->Command_Write);

    // Tone C, bytes 4-5: 1000 Hz. Its period, bytes 12-13: 1000 / 1000 / 0.000434028 = 2303.97
    // ticks, rounded 2304 = 0x0900.
    SignalRows want = rows;
    want[32][4] = 0xE8;
    want[32][5] = 0x03;
    want[32][12] = 0x00;
    want[32][13] = 0x09;
    EXPECT_EQ(radioRows(radio.memory(), Area, Rows), want);
}

// A tone the box refuses, and a box the user empties, keep the tone the code holds: the box
// shows it again at once, and the radio gets it back as it was read.
TEST_F(TwoToneUntouched, ARefusedOrEmptiedToneKeepsTheStoredToneShownAndSent) {
    SignalRows rows = twoToneOddRows();
    // Decode code 1's tone B: 1000 Hz, period 2304 = 0x0900.
    rows[32][2] = 0xE8;
    rows[32][3] = 0x03;
    rows[32][10] = 0x00;
    rows[32][11] = 0x09;
    putRows(radio.memory(), Area, rows);
    const struct {
        const char* name;
        const char* typed;
        bool refused;
    } cases[] = {{"refused", "5000", true}, {"emptied", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        ASSERT_NO_FATAL_FAILURE(readAndTypeTone(w->Text_B, "1000.0", c.typed));
        if (c.refused) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 2; }));
            ASSERT_TRUE(waitActive(*main));
            EXPECT_EQ(boxes.shown.back(), "Frequency range 300Hz to 3000Hz");
            EXPECT_TRUE(QTest::qWaitFor([&] { return w->Text_B->hasFocus(); }));
        }
        EXPECT_EQ(w->Text_B->Text(), "1000.0");
        press(w->Command_Write);
        ASSERT_EQ(boxes.shown.back(), "Complete writing Signal parameters to the transceiver.");
        EXPECT_EQ(boxes.shown.size(), c.refused ? 3u : 2u);

        // Every byte as read, tone B and its period too.
        EXPECT_EQ(radioRows(radio.memory(), Area, Rows), rows);
        // Shown afresh, the code has its tone B.
        clickCode(w->MSF_Decode, 2);
        clickCode(w->MSF_Decode, 1);
        EXPECT_EQ(w->Text_B->Text(), "1000.0");
    }
}

} // namespace
} // namespace zepha::test
