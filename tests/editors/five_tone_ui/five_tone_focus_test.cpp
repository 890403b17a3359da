// The five-tone editor with a real window system and real message boxes: run on Xvfb (see
// zepha_add_xvfb_test). A code of the wrong length keeps the focus in its box over its own cell;
// an edit left open goes with whatever another window does next.
#include "support/focus_window_fixture.h"
#include "support/grid_clicks.h"

#include "app/mdi_main.h"
#include "editors/five_tone/frm_5tone.h"
#include "link/file_dialog.h"
#include "link/form_comm_read.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zepha::test {
namespace {

class FiveToneFocus : public FocusWindowTest {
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
    static bool focused(QWidget* box) {
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    }

    frm_5tone* w = nullptr;
};

TEST_F(FiveToneFocus, ShortCodeKeepsTheFocusInItsOwnCell) {
    clickTab(w->TabStrip1, 3);
    clickCell(w->MSF_Decode, 15, 4);
    ASSERT_TRUE(focused(w->Text_Decode));
    QTest::keyClick(w->Text_Decode, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text_Decode, "123");
    EXPECT_TRUE(boxes.shown.empty()) << "digits still to come are no fault";
    const QRect over = w->Text_Decode->geometry();

    clickCell(w->MSF_Decode, 1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    ASSERT_TRUE(waitActive(*main));
    EXPECT_EQ(boxes.shown.back(), "Decode Digit is 5 Bits.");
    EXPECT_TRUE(focused(w->Text_Decode));
    EXPECT_EQ(w->Text_Decode->Text(), "123");
    EXPECT_EQ(w->Text_Decode->geometry(), over);
    EXPECT_EQ(w->MSF_Decode->TextMatrix(15, 4), "45678");
    EXPECT_EQ(w->Cur_Dec_Code(), 14);
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    EXPECT_TRUE(main->grab().save(dir + "/five-tone-short-code.png"));

    // Typed on, it goes into its own cell when the click is made again.
    QTest::keyClicks(w->Text_Decode, "AF");
    clickCell(w->MSF_Decode, 1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->MSF_Decode->TextMatrix(15, 4) == "123AF"; }));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(w->MSF_Decode->TextMatrix(1, 2), "12345");
    EXPECT_EQ(w->Cur_Dec_Code(), 0);
}

// A code box that refuses its code keeps the user on it: the tab strip stays on its page, and a
// Write and a Save wait for it. Leaving for another window says why once and leaves it open,
// and once the code is whole everything goes on with it.
TEST_F(FiveToneFocus, ARefusedCodeIsNotLeftBehindOnAHiddenPage) {
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Encode, 6, 1);
    ASSERT_TRUE(focused(w->Text_Encode));
    QTest::keyClicks(w->Text_Encode, "123");
    const auto waitBoxes = [&](std::size_t n) {
        return QTest::qWaitFor([&] { return boxes.shown.size() >= n; }) && waitActive(*main);
    };
    const auto onTheBox = [&] {
        EXPECT_EQ(w->TabStrip1->SelectedItem(), 2);
        EXPECT_TRUE(w->Frame_encode->isVisible());
        EXPECT_TRUE(w->Text_Encode->isVisible());
        EXPECT_TRUE(focused(w->Text_Encode));
        EXPECT_EQ(w->Text_Encode->Text(), "123");
        EXPECT_EQ(w->MSF_Encode->TextMatrix(6, 1), "");
    };

    // The Decode tab: refused, the page and the box stay.
    clickTab(w->TabStrip1, 3);
    ASSERT_TRUE(waitBoxes(1));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"Encode Digit is 5 Bits."});
    onTheBox();
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    EXPECT_TRUE(main->grab().save(dir + "/five-tone-refused-tab.png"));

    // Write: nothing goes to the radio.
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(waitBoxes(2));
    EXPECT_EQ(boxes.shown.back(), "Encode Digit is 5 Bits.");
    EXPECT_FALSE(w->busy());
    onTheBox();

    // Another window: the message as the user goes, the read window stays in front, and back
    // in the editor the box is still open over its cell.
    QTest::keySequence(w->Text_Encode, QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_TRUE(waitBoxes(3));
    EXPECT_EQ(boxes.shown[2], "Encode Digit is 5 Bits.");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return main->host().activeForm() == main->host().form(forms::Form_Comm_Read); }));
    backToEditor(w);
    EXPECT_EQ(boxes.shown.size(), 3u);
    w->Text_Encode->setFocus();
    onTheBox();

    // Save: the check's message again, and no dialog opens.
    QTest::mouseClick(w->Command_save, Qt::LeftButton);
    ASSERT_TRUE(waitBoxes(4));
    EXPECT_EQ(boxes.shown[3], "Encode Digit is 5 Bits.");
    EXPECT_FALSE(main->host().isLoaded(forms::Form_save_sig));
    onTheBox();

    // Whole, the code is taken by the tab and written.
    QTest::keyClicks(w->Text_Encode, "45");
    clickTab(w->TabStrip1, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Frame_Decode->isVisible(); }));
    EXPECT_EQ(w->MSF_Encode->TextMatrix(6, 1), "12345");
    QTest::mouseClick(w->Command_Write, Qt::LeftButton);
    ASSERT_TRUE(w->busy());
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_TRUE(waitBoxes(5));
    EXPECT_EQ(boxes.shown.back(), "Complete writing Signal parameters to the transceiver.");
    EXPECT_EQ(std::vector<int>(radio.memory().begin() + 0x2550, radio.memory().begin() + 0x2555),
              (std::vector<int>{1, 2, 3, 4, 5}));
}

// Edits still open when the user goes to another window go with what that window does.
TEST_F(FiveToneFocus, OpenEditsAreKeptWhenTheWindowIsLeft) {
    clickTab(w->TabStrip1, 2);
    clickCell(w->MSF_Encode, 6, 1);
    ASSERT_TRUE(focused(w->Text_Encode));
    QTest::keyClicks(w->Text_Encode, "24680");
    QTest::keySequence(w->Text_Encode, QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_NE(main->host().form<Form_Comm_Read>(forms::Form_Comm_Read), nullptr);
    EXPECT_EQ(w->MSF_Encode->TextMatrix(6, 1), "24680");
    EXPECT_FALSE(w->Text_Encode->isVisible());

    // A period chosen in the standards list, and the menu's next window.
    backToEditor(w);
    clickTab(w->TabStrip1, 1);
    clickCell(w->MSF_Chann, 4, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Combo_edit->isVisible(); }));
    w->Combo_edit->setCurrentIndex(w->Combo_edit->findText("190"));
    emit w->Combo_edit->activated(w->Combo_edit->currentIndex());
    QTest::keySequence(w->Combo_edit, QKeySequence(Qt::CTRL | Qt::Key_W));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->host().activeForm() != w; }));
    EXPECT_EQ(w->MSF_Chann->TextMatrix(4, 1), "190");
    EXPECT_EQ(w->stage()(67, 0), 19);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace zepha::test
