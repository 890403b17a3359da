// What the two-tone editor read or loaded goes back as it came unless the user changed it: run on
// Xvfb (see zepha_add_xvfb_test), with real focus moves, window switches and message boxes.
#include "editors/tones/signal_rows.h"
#include "support/file_requests.h"
#include "support/file_text.h"
#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"
#include "support/temp_folder.h"

#include "app/mdi_main.h"
#include "editors/five_tone/frm_5tone.h"
#include "editors/two_tone/frm_2tone.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zepha::test {
namespace {

constexpr int Area = 0x2D00;
constexpr int Rows = 48;

// The two-tone area as a radio may hold it: every byte its own value of 0x80 and more (tones of
// 32896 Hz and more, list positions, pairs, responses and alerts beyond their lists), then the
// cases each field can meet.
SignalRows oddRows() {
    SignalRows rows(Rows);
    for (int r = 0; r < Rows; ++r)
        markBytes(rows, r, 0, 15);
    auto put = [&](int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c++)] = b;
    };
    put(0, 0, {0xFF, 0xFF});    // encode code 1: 65535 Hz, shown empty
    put(0, 8, {0x2B, 0x01});    // and 299 Hz, shown empty
    put(1, 0, {0xB9, 0x0B});    // code 2: 3001 Hz, shown empty
    put(1, 8, {0x2C, 0x01});    // and 300 Hz
    put(2, 0, {0, 0});          // code 3: no tone
    put(2, 8, {0xB8, 0x0B});    // and 3000 Hz
    put(15, 0, {150, 60, 255}); // durations 1500 and 600 ms, a gap beyond the list
    // Decode code 1: a pair beyond the list, response 4 and alert 17; A-B, 1, 1; pair 200,
    // response 7, alert 0; D-C, response 254, alert 16.
    put(16, 0, {12, 4, 17, 0, 1, 1, 200, 7, 0, 11, 254, 16});
    // Decode code 2: A-B without response and alert; then nothing, as the radio marks it.
    put(17, 0, {0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    // Decode code 1's tones: 5 Hz, 65535 Hz, 299 Hz and 1981 Hz, periods no tone gives.
    put(32, 0, {5, 0, 0xFF, 0xFF, 0x2B, 0x01, 0xBD, 0x07, 1, 2, 3, 4, 5, 6, 7, 8});
    put(47, 0, {200}); // a reset time beyond the list
    return rows;
}

class TwoToneUntouched : public FocusWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        main->Open_2Tone_Editor();
        w = main->host().form<frm_2tone>(forms::frm_2tone);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_TRUE(dir.isValid());
    }

    // What a user does who only looks: every page, the cells, boxes and lists, another window and
    // back.
    void lookEverywhere() {
        clickTab(w->TabStrip1, 1);
        for (auto [r, c] : {std::pair{1, 1}, {1, 2}, {2, 1}, {3, 2}, {15, 1}})
            clickCell(w->MSF_Encode, r, c); // each opens its editor over the cell
        ASSERT_TRUE(w->Text_Encode->isVisible());
        for (QWidget* list : {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3})
            focusAndLeave(w, list);

        clickTab(w->TabStrip1, 2);
        for (int code : {1, 2, 8}) {
            clickCode(w->MSF_Decode, code);
            for (TextBox* box : {w->Text_A, w->Text_B, w->Text_C, w->Text_D})
                focusAndLeave(w, box);
        }
        for (auto [r, c] : std::initializer_list<std::pair<int, int>>{
                 {1, 1}, {1, 2}, {1, 3}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {2, 2}, {4, 12}})
            clickCell(w->MSF_Decode, r, c); // each opens its list on the cell
        ASSERT_TRUE(w->Combo_Decode->isVisible());
        focusAndLeave(w, w->Combo_Dec_Res_Time);

        main->Open_5Tone_Editor();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        backToEditor(w);
        main->host().Unload(forms::frm_5tone);
        clickTab(w->TabStrip1, 1);
        clickTab(w->TabStrip1, 2);
        EXPECT_TRUE(std::all_of(boxes.shown.begin(), boxes.shown.end(), [](const QString& t) {
            return t.startsWith("Complete") || t.startsWith("Succeed");
        })) << "looking says nothing";
    }

    frm_2tone* w = nullptr;
};

TEST_F(TwoToneUntouched, ReadLookWriteGivesTheRadioEveryByteBack) {
    const struct {
        const char* name;
        SignalRows rows;
        const char* code2Second; // as the window shows it
    } cases[] = {
        {"odd values", oddRows(), "300.0"},
        {"erased", SignalRows(Rows, filledRow(0xFF)), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putRows(radio.memory(), Area, c.rows);
        const emulator::Memory held = radio.memory();
        press(w->Command_read);
        ASSERT_EQ(boxes.shown.back(), "Complete reading the data from transceiver.");
        ASSERT_EQ(w->MSF_Encode->TextMatrix(2, 2), c.code2Second);

        lookEverywhere();
        std::fill(radio.memory().begin() + Area, radio.memory().begin() + Area + 16 * Rows, 0x5A);
        press(w->Command_Write);
        ASSERT_EQ(boxes.shown.back(), "Complete writing Signal parameters to the transceiver.");
        EXPECT_EQ(radioRows(radio.memory(), Area, Rows), c.rows);
        EXPECT_TRUE(std::equal(held.begin(), held.end(), radio.memory().begin()))
            << "nothing else written";
    }
}

TEST_F(TwoToneUntouched, LoadLookSaveGivesTheFileEveryValueBack) {
    const SignalRows rows = oddRows();
    writeAll(path("in.dat"), fileText(rows));
    raiseFor(state, FileRequest::Open, path("in.dat"), w);
    w->signal().Timer4_Timer();
    ASSERT_EQ(boxes.shown.back(), "Succeed fold the Signal parameters from file.");
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(w->MSF_Encode->TextMatrix(2, 2), "300.0");

    lookEverywhere();
    raiseFor(state, FileRequest::Save, path("out.dat"), w);
    w->signal().Timer4_Timer();
    ASSERT_EQ(boxes.shown.back(), "Complete storing Signal parameters.");
    EXPECT_EQ(readAll(path("out.dat")), fileText(rows));
}

// One tone box changed as the user changes it: its tone and its period, nothing else; the
// other tones of the code keep the bytes they came with.
TEST_F(TwoToneUntouched, AToneTypedChangesOnlyItsToneAndPeriod) {
    const SignalRows rows = oddRows();
    putRows(radio.memory(), Area, rows);
    press(w->Command_read);
    clickTab(w->TabStrip1, 2);
    clickCode(w->MSF_Decode, 1);
    ASSERT_EQ(w->Text_C->Text(), "299.0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }));
    QTest::mouseClick(w->Text_C, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_C->hasFocus(); }));
    QTest::keyClick(w->Text_C, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text_C, "1000");
    QTest::keyClick(w->Text_C, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_C->Text() == " 1000.0"; }));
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

} // namespace
} // namespace zepha::test
