// What changes a text without the keyboard: a drop onto a box that does not have it, a paste
// into a list the user only chooses from. Run on Xvfb, the messages real message boxes answered
// as a user answers them.
#include "desk.h"
#include "support/answered_boxes.h"
#include "support/qt_test.h"
#include "support/text_menus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha::test {
namespace {

class UnkeyedChange : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(desk.main));
        a = desk.load("frm_a");
        b = desk.load("frm_b");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(activate(a));
    }

    bool activate(ProbeForm* form) {
        for (QMdiSubWindow* sub : desk.area->subWindowList())
            if (sub->widget() == form)
                desk.area->setActiveSubWindow(sub);
        return QTest::qWaitFor([&] { return desk.host.activeForm() == form; }, 2000);
    }

    Log log;
    AnsweredBoxes boxes{AnsweredBoxes::Press::Enter};
    Desk desk{boxes, log};
    ProbeForm* a = nullptr;
    ProbeForm* b = nullptr;
};

// A box whose check runs as it is left: a text of more than four characters is refused and
// stands for the user to mend; a shorter one is kept. A drop changes its text while the keyboard
// is in another box of the window: the box's rule runs before any action (a refused text stops
// it with its message, the window in front with the keyboard in the box), and as the user leaves
// the window; an accepted text is kept as it is shown.
TEST_F(UnkeyedChange, ADroppedTextIsCheckedBeforeAnyActionAndWhenItsWindowIsLeft) {
    std::vector<QString> kept;
    a->Text1.LostFocus = [&] {
        if (a->Text1.Text().size() > 4) {
            a->prompt().MsgBox("too long", PromptIcon::Warning, "Operate Prompt");
            refuse(a->Text1);
            return;
        }
        kept.push_back(a->Text1.Text());
    };
    a->Text1.fill("12");
    a->Text2.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text2.hasFocus(); }));

    // Dropped past its end: 12 and 999.
    dropText(a->Text1, "999");
    EXPECT_EQ(a->Text1.Text(), "12999");
    EXPECT_TRUE(a->Text1.leaveOwed());
    EXPECT_TRUE(a->Text2.hasFocus()) << "the drop takes no keyboard";
    ASSERT_TRUE(activate(b));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"too long"}) << "leaving the window checks it";
    EXPECT_TRUE(a->Text1.refused());
    boxes.shown.clear();
    EXPECT_FALSE(desk.host.commitPending(QStringList{"frm_b", "frm_a"}));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"too long"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }, 2000));
    EXPECT_EQ(a->Text1.Text(), "12999");
    EXPECT_TRUE(kept.empty());

    // Another drop that the check takes, the keyboard elsewhere again: the gate keeps it, once.
    a->Text1.fill("12");
    a->Text2.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text2.hasFocus(); }));
    boxes.shown.clear();
    dropText(a->Text1, "3");
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_a"}));
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_a"}));
    EXPECT_EQ(kept, std::vector<QString>{"123"});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(a->Text1.leaveOwed());

    // A fill shows data afresh: nothing of the drop is owed any more.
    dropText(a->Text1, "4");
    a->Text1.fill("12");
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_a"}));
    EXPECT_EQ(kept, std::vector<QString>{"123"});
}

// A list only chosen from takes no text but its items: a paste (Shift+Insert, a middle click,
// the menu's Paste) and a drop change nothing, as a typed key changes nothing. What still edits
// its text part (Delete, Cut) chooses nothing and stores nothing, and leaving the list shows the
// item it holds again.
TEST_F(UnkeyedChange, AListOnlyChosenFromTakesNoPasteAndShowsItsItemOnLeaving) {
    ComboBox& list = a->Combo1;
    list.chooseOnly();
    list.fill(1);
    int clicks = 0;
    int changes = 0;
    list.Click = [&] { ++clicks; };
    list.Change = [&] { ++changes; };
    QGuiApplication::clipboard()->setText("OFFON");
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText("60999", QClipboard::Selection);
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));

    QLineEdit& line = *list.lineEdit();
    const struct {
        const char* how;
        std::function<void()> paste;
    } pastes[] = {
        {"Shift+Insert", [&] { QTest::keyClick(&list, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+V", [&] { QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier); }},
        {"middle click", [&] { QTest::mouseClick(&line, Qt::MiddleButton); }},
        {"the menu's Paste", [&] { EXPECT_FALSE(pickFromMenu(line, "Paste")->chosen); }},
        {"a drop", [&] { dropText(line, "OFFON"); }},
        {"typed", [&] { QTest::keyClicks(&list, "60"); }},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.how);
        p.paste();
        QTest::qWait(50);
        EXPECT_EQ(list.Text(), "b");
        EXPECT_EQ(list.ListIndex(), 1);
        EXPECT_TRUE(list.holdsData());
        EXPECT_FALSE(list.leaveOwed());
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);

    // Delete empties the text part and chooses nothing; leaving shows the item held, as data.
    line.selectAll();
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(list.ListIndex(), -1);
    a->Text1.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
    EXPECT_EQ(list.Text(), "b");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(list.holdsData());
    EXPECT_EQ(clicks, 0);

    // The user's own pick, then Cut from the menu, then the window left: his pick again.
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    line.selectAll();
    EXPECT_TRUE(pickFromMenu(line, "Cut")->chosen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Text().isEmpty(); }));
    ASSERT_TRUE(activate(b));
    EXPECT_EQ(list.Text(), "a");
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_TRUE(list.edited());
    EXPECT_EQ(clicks, 1);
}

// A list whose text edit chooses an item of its own (its Change picks the first item when none
// is chosen) ends with that item: leaving it shows what was chosen, not what was there before.
TEST_F(UnkeyedChange, AnEditThatChoosesAnItemStandsOnLeaving) {
    ComboBox& list = a->Combo1;
    list.chooseOnly();
    list.fill(1);
    std::vector<int> clicked;
    list.Click = [&] { clicked.push_back(list.ListIndex()); };
    list.Change = [&] {
        if (list.ListIndex() < 0)
            list.setListIndex(0);
    };
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    list.lineEdit()->selectAll();
    QTest::keyClick(&list, Qt::Key_Delete);
    a->Text1.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(list.Text(), "a");
    EXPECT_EQ(clicked, std::vector<int>{0});
}

// The right press on a box moves the keyboard there, which runs the check of the box it left;
// that check refuses its value and takes the keyboard back. The right-click menu then comes up
// over the other box all the same, and its Paste changes that box's text without the keyboard:
// its leave rule is owed, and runs before any action.
TEST_F(UnkeyedChange, AMenuEntryAfterAMessageTookTheKeyboardAwayOwesTheLeaveRule) {
    std::vector<QString> kept;
    bool refusing = true;
    a->Text1.LostFocus = [&] {
        if (!refusing)
            return;
        a->prompt().MsgBox("refused", PromptIcon::Warning, "Operate Prompt");
        refuse(a->Text1);
    };
    a->Text2.LostFocus = [&] { kept.push_back(a->Text2.Text()); };
    a->Text2.fill("40");
    a->Text1.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
    QTest::keyClicks(&a->Text1, "9");
    QGuiApplication::clipboard()->setText("0");

    a->Text2.setCursorPosition(2);
    const auto picked = pickFromMenu(a->Text2, "Paste");
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked->done; }, 5000));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"refused"});
    EXPECT_EQ(a->Text2.Text(), "400");
    EXPECT_TRUE(a->Text1.hasFocus());
    EXPECT_TRUE(a->Text2.leaveOwed());

    // Mended, and the action goes: the pasted text is kept first.
    refusing = false;
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_a"}));
    EXPECT_EQ(kept, std::vector<QString>{"400"});
}

} // namespace
} // namespace zepha::test
