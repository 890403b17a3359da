// Window activation with a real window system: run on Xvfb (see zepha_add_xvfb_test). There is
// no window manager there, so the tests activate windows themselves where one would.
#include "desk.h"
#include "platform/message_box_prompt.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace zepha::test {
namespace {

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

TEST_F(ActivationTest, AnotherProgramsWindowChangesNothing) {
    QWidget other;
    ASSERT_TRUE(showActive(other));
    ASSERT_TRUE(showActive(desk.main));

    EXPECT_EQ(log, Log{});
}

TEST_F(ActivationTest, DialogWindowOfTheProgramTakesActivationAndGivesItBack) {
    ProbeForm* dialog = desk.load("frm_dialog");
    dialog->Show();
    ASSERT_TRUE(waitActive(*dialog));
    ASSERT_TRUE(showActive(desk.main));

    EXPECT_EQ(log, (Log{"frm_dialog.load", "frm_a.deactivate", "frm_dialog.activate",
                        "frm_dialog.Text1.GotFocus", "frm_dialog.deactivate", "frm_a.activate"}));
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
