// What the five-tone editor read or loaded goes back as it came unless the user changed it, but
// for the tone tables, which are the program's own: run on Xvfb (see zepha_add_xvfb_test), with
// real focus moves, window switches and message boxes.
#include "five_tone_rows.h"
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

constexpr int Area = 0x2000;
constexpr int Rows = 144;
constexpr int Tables = 64; // rows of tone tables, from 0x2000

// The five-tone area as a radio may hold it: every byte its own value of 0x80 and more (digits
// above 15, standards and call types beyond their lists, periods no list has, list positions
// beyond their lists, masks with bits no box shows), then the cases each field can meet.
SignalRows oddRows() {
    SignalRows rows(Rows);
    for (int r = 0; r < Rows; ++r)
        markBytes(rows, r, 0, 15);
    auto put = [&](int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c++)] = b;
    };
    put(64, 0, {255, 16, 10}); // CCIR1: 2550 ms, a group digit above F, repeat A
    put(65, 0, {7, 255, 14});  // CCIR2: 70 ms, no group digit, repeat E
    // Encode code 1: frame 1 the digits 200 and 2 and no more, frame 2 12345, frame 3 1, a gap,
    // 3; a standard beyond the list. Its transpond row: 01234, then bytes that copy nothing.
    put(80, 0, {200, 2, 255, 255, 255, 1, 2, 3, 4, 5, 1, 255, 3, 255, 255, 15});
    put(96, 0, {0, 1, 2, 3, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // Encode code 2: a whole code in ZVEI1.
    put(81, 0, {2, 4, 6, 8, 10, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 3});
    put(111, 0, {150, 40, 20, 0}); // delays: beyond the list, 400, 200, 0 ms
    put(127, 0, {1, 2, 3, 4});     // their copy, which is none
    // Decode code 1: frame 1 12345, frame 2 none, frame 3 with gaps, in CCIR1; its functions 9,
    // 3 and 200, transpond with digits above 15, masks with every bit.
    put(112, 0, {1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 1, 255, 3, 255, 5, 0});
    put(128, 0, {16, 17, 1, 2, 3, 9, 3, 200, 0xFF, 0xFF, 0x3F, 0xE0, 0x10, 0x01, 7, 7});
    // Decode code 2: EEA, frame 1 13579 with 5.Emergency; masks with bits no box shows.
    put(113, 0, {1, 3, 5, 7, 9, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 9});
    put(129, 5, {5, 255, 255, 0xF3, 0xE1, 0xA4, 0x40, 0, 0});
    put(143, 0, {90, 7, 1, 30}); // reset and reply delay beyond their lists, odd reply bytes
    return rows;
}

// The rows with the program's tone tables in place of the first 64.
SignalRows withToneTables(SignalRows rows) {
    putToneTables(rows);
    return rows;
}

class FiveToneUntouched : public FocusWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        FocusWindowTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        radio.altIdent = emulator::AltIdent::Ident50;
        main->Open_5Tone_Editor();
        w = main->host().form<frm_5tone>(forms::frm_5tone);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitActive(*main));
        ASSERT_TRUE(dir.isValid());
    }

    static void clickCells(Grid* g, std::initializer_list<std::pair<int, int>> cells) {
        for (auto [r, c] : cells)
            clickCell(g, r, c);
    }

    // What a user does who only looks: every page, the cells, boxes and lists, another window and
    // back.
    void lookEverywhere() {
        clickTab(w->TabStrip1, 1);
        clickCells(w->MSF_Chann, {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {15, 1}});
        ASSERT_TRUE(w->Combo_edit->isVisible());
        focusAndLeave(w, w->Combo_stxh);

        clickTab(w->TabStrip1, 2);
        clickCells(w->MSF_Encode, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 1}, {3, 4}});
        for (QWidget* list :
             {w->Combo_Enc_ys1, w->Combo_Enc_ys2, w->Combo_enc_ys3, w->Combo_Enc_ys4})
            focusAndLeave(w, list);

        clickTab(w->TabStrip1, 3);
        clickCells(
            w->MSF_Decode,
            {{1, 1}, {1, 2}, {1, 3}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 3}, {3, 1}, {3, 4}});
        for (int code : {1, 2, 9})
            clickCode(w->MSF_Decode, code);
        focusAndLeave(w, w->Combo_Dec_Res_Time);

        main->Open_2Tone_Editor();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
        backToEditor(w);
        main->host().Unload(forms::frm_2tone);
        for (int tab : {2, 1, 3})
            clickTab(w->TabStrip1, tab);
        EXPECT_TRUE(std::all_of(boxes.shown.begin(), boxes.shown.end(), [](const QString& t) {
            return t.startsWith("Complete") || t.startsWith("Succeed");
        })) << "looking says nothing";
    }

    frm_5tone* w = nullptr;
};

TEST_F(FiveToneUntouched, ReadLookWriteGivesTheRadioEveryByteBack) {
    const struct {
        const char* name;
        SignalRows rows;
        const char* code1Frame1; // as the window shows it
    } cases[] = {
        {"odd values", oddRows(), " 2   "},
        {"erased", SignalRows(Rows, filledRow(0xFF)), "     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putRows(radio.memory(), Area, c.rows);
        const emulator::Memory held = radio.memory();
        press(w->Command_read);
        ASSERT_EQ(boxes.shown.back(), "Complete reading the data from transceiver.");
        ASSERT_EQ(w->MSF_Encode->TextMatrix(1, 1), c.code1Frame1);

        lookEverywhere();
        std::fill(radio.memory().begin() + Area, radio.memory().begin() + Area + 16 * Rows, 0x5A);
        press(w->Command_Write);
        ASSERT_EQ(boxes.shown.back(), "Complete writing Signal parameters to the transceiver.");
        // The tone tables are written whatever the radio held; every other byte as it was.
        EXPECT_EQ(radioRows(radio.memory(), Area, Rows), withToneTables(c.rows));
        EXPECT_TRUE(std::equal(held.begin(), held.begin() + Area, radio.memory().begin()));
        EXPECT_TRUE(std::equal(held.begin() + Area + 16 * Rows, held.end(),
                               radio.memory().begin() + Area + 16 * Rows))
            << "nothing else written";
    }
}

TEST_F(FiveToneUntouched, LoadLookSaveGivesTheFileEveryValueBack) {
    const SignalRows rows = oddRows();
    writeAll(path("in.dat"), fileText(rows));
    raiseFor(state, FileRequest::Open, path("in.dat"), w);
    w->signal().Timer4_Timer();
    ASSERT_EQ(boxes.shown.back(), "Succeed fold the Signal parameters from file.");
    ASSERT_TRUE(waitActive(*main));
    ASSERT_EQ(w->MSF_Encode->TextMatrix(1, 1), " 2   ");

    lookEverywhere();
    raiseFor(state, FileRequest::Save, path("out.dat"), w);
    w->signal().Timer4_Timer();
    ASSERT_EQ(boxes.shown.back(), "Complete storing Signal parameters.");
    EXPECT_EQ(readAll(path("out.dat")), fileText(withToneTables(rows)));
}

// One action box clicked as the user clicks it: its own bit of its mask, nothing else; the bits
// no box shows and those of the other boxes keep what they came with.
TEST_F(FiveToneUntouched, AnActionBoxClickedChangesOnlyItsBit) {
    const SignalRows rows = oddRows();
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
