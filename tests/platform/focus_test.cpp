// Focus moves with a real window system: run on Xvfb (see zepha_add_xvfb_test).
#include "desk.h"
#include "platform/message_box_prompt.h"
#include "support/qt_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(desk.main));
        a = desk.load("frm_a");
        ASSERT_NE(a, nullptr);
        a->Text1.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
        log.clear();
    }

    // Shows a message box from window code and presses its OK button once it is up; returns
    // whether the focus had really left the window meanwhile.
    bool showMessageBox(ProbeForm& form) {
        bool focusLeft = false;
        whenMessageBoxShows([&](QMessageBox& box) {
            focusLeft = form.ActiveControl() != QApplication::focusWidget();
            box.button(QMessageBox::Ok)->click();
        });
        form.prompt().MsgBox("Channel select from 1 to 128 .", PromptIcon::Warning,
                             "Operate Prompt");
        return focusLeft;
    }

    Log log;
    MessageBoxPrompt boxes;
    Desk desk{boxes, log};
    ProbeForm* a = nullptr;
};

TEST_F(FocusTest, MoveInsideTheWindowRunsLostFocusThenGotFocus) {
    QTest::keyClick(&a->Text1, Qt::Key_Tab);
    QTest::keyClick(&a->Text2, Qt::Key_Tab);
    QTest::keyClick(&a->Combo1, Qt::Key_Tab); // to the button, which has no focus handlers
    QTest::mouseClick(&a->Text1, Qt::LeftButton);

    EXPECT_EQ(log, (Log{"frm_a.Text1.LostFocus", "frm_a.Text2.GotFocus",  //
                        "frm_a.Text2.LostFocus", "frm_a.Combo1.GotFocus", //
                        "frm_a.Combo1.LostFocus",                         //
                        "frm_a.Text1.GotFocus"}));
}

TEST_F(FocusTest, FocusLostToAMessageBoxRunsNothing) {
    EXPECT_TRUE(showMessageBox(*a));
    ASSERT_TRUE(waitActive(desk.main));

    EXPECT_TRUE(a->Text1.hasFocus());
    EXPECT_EQ(log, Log{});
}

// A check that warns and puts the focus back into its box when the box is left.
TEST_F(FocusTest, LostFocusThatWarnsAndTakesTheFocusBackEnds) {
    int warnings = 0;
    a->Text1.LostFocus = [&] {
        a->note("Text1.LostFocus");
        ++warnings;
        showMessageBox(*a);
        a->Text1.setFocus();
    };

    QTest::keyClick(&a->Text1, Qt::Key_Tab);
    ASSERT_TRUE(waitActive(desk.main));
    QTest::qWait(50);

    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(a->Text1.hasFocus());
    EXPECT_EQ(log, (Log{"frm_a.Text1.LostFocus", "frm_a.Text1.GotFocus"}));
}

// Two checks that each take the focus back would chase each other if their own focus moves ran
// the other's handler.
TEST_F(FocusTest, HandlersThatTakeTheFocusBackDoNotChaseEachOther) {
    for (TextBox* box : {&a->Text1, &a->Text2}) {
        box->LostFocus = [this, box] {
            a->note(box->objectName() + ".LostFocus");
            box->setFocus();
        };
    }

    QTest::keyClick(&a->Text1, Qt::Key_Tab);
    QTest::qWait(50);

    EXPECT_TRUE(a->Text1.hasFocus());
    EXPECT_EQ(log, (Log{"frm_a.Text1.LostFocus", "frm_a.Text1.GotFocus"}));
}

TEST_F(FocusTest, DropDownListRunsNoFocusHandlers) {
    a->Combo1.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Combo1.hasFocus(); }));
    log.clear();

    a->Combo1.showPopup();
    QAbstractItemView* list = a->Combo1.view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
    QTest::qWait(50);

    EXPECT_TRUE(a->Combo1.hasFocus());
    EXPECT_EQ(log, Log{"frm_a.Combo1.Click"});
}

// Each window keeps its own focused control. Going to another child leaves the focused box (its
// check runs as on a tab); coming back to it runs nothing, coming back to another control runs
// the move from the one that had the focus.
TEST_F(FocusTest, OtherChildWindowsKeepTheirOwnFocus) {
    ProbeForm* b = desk.load("frm_b");
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->Text1.hasFocus(); }));
    QTest::mouseClick(&a->Text2, Qt::LeftButton);
    desk.area->setActiveSubWindow(desk.area->subWindowList().at(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->Text1.hasFocus(); }));

    EXPECT_EQ(log, (Log{"frm_b.load", "frm_a.Text1.LostFocus", "frm_a.deactivate", "frm_b.activate",
                        "frm_b.Text1.GotFocus",                                        //
                        "frm_b.Text1.LostFocus", "frm_b.deactivate", "frm_a.activate", //
                        "frm_a.Text1.LostFocus", "frm_a.Text2.GotFocus",               //
                        "frm_a.Text2.LostFocus", "frm_a.deactivate", "frm_b.activate"}));
}

} // namespace
} // namespace zepha::test
