// Focus moves with a real window system: run on Xvfb (see zepha_add_xvfb_test).
#include "desk.h"
#include "platform/grid.h"
#include "platform/message_box_prompt.h"
#include "support/qt_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QSpacerItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// A box that shows what data gave it is left without its leave rule, by a tab or by going to
// another window, until the user types into it.
TEST_F(FocusTest, ABoxShowingDataRunsNoLostFocusUntilTheUserTypes) {
    ProbeForm* b = desk.load("frm_b");
    desk.area->setActiveSubWindow(desk.area->subWindowList().at(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
    a->Text1.fill("1,0xFF,3");
    a->Text2.fill("as read");
    log.clear();

    QTest::keyClick(&a->Text1, Qt::Key_Tab);
    QTest::keyClick(&a->Text2, Qt::Key_Backtab);
    desk.area->setActiveSubWindow(desk.area->subWindowList().at(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == b; }));
    desk.area->setActiveSubWindow(desk.area->subWindowList().at(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }));
    EXPECT_EQ(log, (Log{"frm_a.Text2.GotFocus", "frm_a.Text1.GotFocus", "frm_a.deactivate",
                        "frm_b.activate", "frm_b.Text1.LostFocus", "frm_b.deactivate",
                        "frm_a.activate"}));

    log.clear();
    QTest::keyClick(&a->Text1, '7');
    desk.area->setActiveSubWindow(desk.area->subWindowList().at(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == b; }));
    EXPECT_EQ(log, (Log{"frm_a.Text1.LostFocus", "frm_a.deactivate", "frm_b.activate"}));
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

// A grid with a text box and a list to lay over its cells, and after them in the tab order a
// button that empties the grid, as the channel editor has.
class GridForm : public Form {
public:
    explicit GridForm(FormHost& host) : Form("frm_grid", host) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&MSF_Chann);
        layout->addWidget(&Command_Clear);
        MSF_Chann.setRows(5);
        MSF_Chann.setCols(4);
        Text_Edit.hide();
        Combo_edit.hide();
        Combo_edit.AddItem("OFF");
        Combo_edit.AddItem("ON");
        Command_Clear.Click = [this] { ++cleared; };
        // Enter hides the editor first, as the channel editor's does.
        Text_Edit.KeyPress = [this](int& key) {
            if (key == 13) {
                key = 0;
                Text_Edit.hide();
            }
        };
    }

    Grid MSF_Chann{"MSF_Chann", this};
    TextBox Text_Edit{"Text_Edit", this};
    ComboBox Combo_edit{"Combo_edit", this};
    CommandButton Command_Clear{"Command_Clear", this};
    int cleared = 0;
};

class GridFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk.host.registerForm("frm_grid", FormKind::MdiChild,
                               [](FormHost& h) { return std::make_unique<GridForm>(h); });
        ASSERT_TRUE(showActive(desk.main));
        w = dynamic_cast<GridForm*>(desk.host.Load("frm_grid"));
        ASSERT_NE(w, nullptr);
    }

    Log log;
    MessageBoxPrompt boxes;
    Desk desk{boxes, log};
    GridForm* w = nullptr;
};

// However an in-cell editor that holds the keyboard goes away, the keyboard stays in the grid:
// it never moves on to the button after the editor, where a Space would empty the grid.
TEST_F(GridFocusTest, KeyboardStaysInTheGridWhenItsEditorHides) {
    const struct {
        const char* how;
        bool list;
        std::function<void(GridForm&)> close;
    } cases[] = {
        {"Enter in the text box", false,
         [](GridForm& f) { QTest::keyClick(&f.Text_Edit, Qt::Key_Return); }},
        {"commit", false, [](GridForm& f) { f.MSF_Chann.commitOverlay(); }},
        {"discard", false, [](GridForm& f) { f.MSF_Chann.discardOverlay(); }},
        {"move by code", false, [](GridForm& f) { f.MSF_Chann.setCol(2); }},
        {"list, commit", true, [](GridForm& f) { f.MSF_Chann.commitOverlay(); }},
        {"list, hidden by code", true, [](GridForm& f) { f.Combo_edit.hide(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QWidget* editor = c.list ? static_cast<QWidget*>(&w->Combo_edit) : &w->Text_Edit;
        w->MSF_Chann.setRow(1);
        w->MSF_Chann.setCol(1);
        w->MSF_Chann.openOverlay(*editor);
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));

        c.close(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &w->MSF_Chann);
        EXPECT_EQ(w->cleared, 0);
    }
}

// Hidden while the user is in another window (its window was left, say): the grid does not
// take the keyboard, nor the activation, back.
TEST_F(GridFocusTest, EditorHiddenInAWindowTheUserLeftTakesNothingBack) {
    w->MSF_Chann.openOverlay(w->Text_Edit);
    w->Text_Edit.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Text_Edit.hasFocus(); }));
    ProbeForm* other = desk.load("frm_a");
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->Text1.hasFocus(); }));

    w->MSF_Chann.commitOverlay();
    QTest::qWait(50);

    EXPECT_TRUE(other->Text1.hasFocus());
    EXPECT_EQ(desk.host.activeChild(), other);
}

// A window too large for the main window scrolls its inside. A click on its empty room, or on a
// label, leaves the keyboard where it is, as in a window that fits: what scrolls the window takes
// none, so no edit is left behind in a box without its leave rule running.
TEST_F(FocusTest, AClickOnAScrollingWindowsEmptyRoomLeavesTheKeyboardInItsBox) {
    desk.host.registerForm("frm_large", FormKind::MdiChild, [this](FormHost& h) {
        auto form = std::make_unique<ProbeForm>("frm_large", h, log);
        form->layout()->addItem(new QSpacerItem(desk.area->width() + 400, desk.area->height() + 400,
                                                QSizePolicy::Fixed, QSizePolicy::Fixed));
        // Opened at a size of its own, as a window of the program is, and grown to its controls.
        form->onLoad = [](ProbeForm& f) {
            f.setWidth(3000);
            f.setHeight(3000);
        };
        return form;
    });
    ProbeForm* large = desk.load("frm_large");
    ASSERT_NE(large, nullptr);
    auto* scroller = desk.area->findChild<QWidget*>("qt_form_scroller");
    ASSERT_NE(scroller, nullptr) << "the window does not scroll";
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == large; }));
    QTest::mouseClick(&large->Text1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return large->Text1.hasFocus(); }));
    QTest::keyClicks(&large->Text1, "12");
    log.clear();

    // Below the controls, in the window's empty room; with each button.
    const QPoint empty(large->width() / 4, scroller->height() - 30);
    ASSERT_EQ(large->childAt(empty), nullptr);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(large, button, {}, empty);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), &large->Text1) << button;
    }
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace zepha::test
