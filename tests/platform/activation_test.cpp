// Window activation with a real window system: run on Xvfb (see zepha_add_xvfb_test). There is
// no window manager there, so the tests activate windows themselves where one would.
#include "desk.h"
#include "platform/message_box_prompt.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

void pressOkOnNextMessageBoxOf(ProbeForm&) {
    whenMessageBoxShows([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
}

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(desk.main));
        ASSERT_NE(desk.load("frm_a"), nullptr);
        log.clear();
    }

    void pressOkOnNextMessageBox() {
        whenMessageBoxShows([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    }

    Log log;
    MessageBoxPrompt boxes;
    Desk desk{boxes, log};
};

TEST_F(ActivationTest, MessageBoxChangesNothing) {
    pressOkOnNextMessageBox();
    boxes.MsgBox("Connect well with radio.", PromptIcon::Information, "Operate prompt");
    ASSERT_TRUE(waitActive(desk.main));

    EXPECT_EQ(log, Log{});
}

// A warning shown while a child is being activated: the child stays the active one, and neither
// it nor the other child hears of the way back from the box.
TEST_F(ActivationTest, MessageBoxFromAnActivationKeepsThatChildActive) {
    ProbeForm* b = desk.load("frm_b");
    ASSERT_NE(b, nullptr);
    ProbeForm* a = desk.form("frm_a");
    desk.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }));
    b->onActivate = [](ProbeForm& f) {
        pressOkOnNextMessageBoxOf(f);
        f.prompt().MsgBox("Channel select from 1 to 128 .", PromptIcon::Warning, "Operate prompt");
    };
    log.clear();

    desk.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    ASSERT_TRUE(waitActive(desk.main));
    QTest::qWait(100);

    EXPECT_EQ(log, (Log{"frm_a.Text1.LostFocus", "frm_a.deactivate", "frm_b.activate"}));
    EXPECT_EQ(desk.host.activeForm(), b);
    EXPECT_EQ(desk.area->currentSubWindow()->widget(), b);
}

TEST_F(ActivationTest, AnotherProgramsWindowChangesNothing) {
    QWidget other;
    ASSERT_TRUE(showActive(other));
    ASSERT_TRUE(showActive(desk.main));

    EXPECT_EQ(log, Log{});
}

// The child commits what the user typed on the way to a dialog window (which may save it), but
// it stays the active child: coming back runs no Activate, which would show its data afresh
// over what the user sees. The dialog window is activated each time.
TEST_F(ActivationTest, DialogWindowRoundTripRunsNoActivateOfTheChild) {
    ProbeForm* dialog = desk.load("frm_dialog");
    for (int trip = 0; trip < 2; ++trip) {
        dialog->Show();
        ASSERT_TRUE(waitActive(*dialog));
        ASSERT_TRUE(showActive(desk.main));
    }

    EXPECT_EQ(log, (Log{"frm_dialog.load",                                     //
                        "frm_a.Text1.LostFocus", "frm_a.deactivate",           //
                        "frm_dialog.activate", "frm_dialog.Text1.GotFocus",    //
                        "frm_dialog.Text1.LostFocus", "frm_dialog.deactivate", //
                        "frm_a.Text1.LostFocus", "frm_a.deactivate",           //
                        "frm_dialog.activate",                                 //
                        "frm_dialog.Text1.LostFocus", "frm_dialog.deactivate"}));
    EXPECT_EQ(desk.host.activeForm(), desk.form("frm_a"));
    EXPECT_EQ(desk.host.activeChild(), desk.form("frm_a"));
}

// From a dialog window on to another child: that child is activated, and the one the user had
// left for the dialog is not left a second time.
TEST_F(ActivationTest, DialogWindowThenAnotherChild) {
    ProbeForm* b = desk.load("frm_b");
    ProbeForm* a = desk.form("frm_a");
    desk.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }));
    ProbeForm* dialog = desk.load("frm_dialog");
    dialog->Show();
    ASSERT_TRUE(waitActive(*dialog));
    log.clear();

    desk.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    ASSERT_TRUE(showActive(desk.main));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == b; }));

    EXPECT_EQ(log, (Log{"frm_dialog.Text1.LostFocus", "frm_dialog.deactivate", "frm_b.activate"}));
    EXPECT_EQ(desk.host.activeChild(), b);
}

// The dialog closes (as Cancel or OK closes it): back to the child, which runs nothing.
TEST_F(ActivationTest, ClosingADialogWindowRunsNoActivateOfTheChild) {
    ProbeForm* dialog = desk.load("frm_dialog");
    dialog->Show();
    ASSERT_TRUE(waitActive(*dialog));
    log.clear();

    QTest::mouseClick(&dialog->Command_close, Qt::LeftButton);
    deleteClosedWindows();
    ASSERT_TRUE(showActive(desk.main)); // as the window manager would
    QTest::qWait(50);

    EXPECT_EQ(log, (Log{"frm_dialog.Text1.LostFocus", "frm_dialog.unload"}));
    EXPECT_EQ(desk.host.activeForm(), desk.form("frm_a"));
}

TEST_F(ActivationTest, MessageBoxOverADialogWindowChangesNothing) {
    ProbeForm* dialog = desk.load("frm_dialog");
    dialog->Show();
    ASSERT_TRUE(waitActive(*dialog));
    log.clear();

    pressOkOnNextMessageBox();
    dialog->prompt().MsgBox("Save File ", PromptIcon::Warning, "Operate prompt");
    ASSERT_TRUE(waitActive(*dialog));

    EXPECT_EQ(log, Log{});
}

} // namespace
} // namespace zepha::test
