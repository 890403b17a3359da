// The commit gate and the window in front, with a real window system: run on Xvfb.
#include "desk.h"
#include "platform/grid.h"
#include "platform/message_box_prompt.h"
#include "support/qt_test.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace zepha::test {
namespace {

class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk.host.registerForm("frm_c", FormKind::MdiChild, [this](FormHost& h) {
            return std::make_unique<ProbeForm>("frm_c", h, log);
        });
        ASSERT_TRUE(showActive(desk.main));
        a = desk.load("frm_a");
        b = desk.load("frm_b");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == b; }));
    }

    bool activate(ProbeForm* form) {
        for (QMdiSubWindow* sub : desk.area->subWindowList())
            if (sub->widget() == form)
                desk.area->setActiveSubWindow(sub);
        return QTest::qWaitFor([&] { return desk.host.activeForm() == form; }, 2000);
    }

    Log log;
    MessageBoxPrompt boxes;
    Desk desk{boxes, log};
    ProbeForm* a = nullptr;
    ProbeForm* b = nullptr;
};

// A value a check refused stops the action wherever it stands in the window, also in a control
// that no longer has the keyboard and said nothing this time; the window comes in front with the
// keyboard in that control.
TEST_F(GateTest, ARefusedValueStopsTheActionWhereverItStands) {
    ASSERT_TRUE(activate(a));
    // A check that spoke as the text changed, and whose box has no leave rule of its own.
    a->Text1.LostFocus = nullptr;
    a->Text1.setFocus();
    QTest::keyClicks(&a->Text1, "1234");
    refuse(a->Text1);
    a->Text2.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text2.hasFocus(); }));
    ASSERT_TRUE(activate(b));

    EXPECT_FALSE(desk.host.commitPending(QStringList{"frm_b", "frm_a"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }, 2000))
        << "the window that stopped the action is in front";
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }, 2000));
    EXPECT_EQ(a->Text1.Text(), "1234");

    // Mended, the action goes through.
    QTest::keyClicks(&a->Text1, "5");
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_b", "frm_a"}));
}

// Counts the times a window becomes the active one.
class ActivationCount : public QObject {
public:
    explicit ActivationCount(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// The action is chosen while a dialog window is active, and a child's refused value says why
// again: the box comes up over the dialog window, and when it closes the activation goes to the
// main window alone, where the child comes in front. Asked for the dialog window first and the
// main window at once after, a window manager may answer the first request last and take the
// activation from the child again, whose value would then speak a second time.
TEST_F(GateTest, TheBoxOfAStoppedActionHandsTheActivationToTheStoppedWindowAlone) {
    ASSERT_TRUE(activate(a));
    bool speak = false;
    a->Text1.LostFocus = [&] {
        if (!speak)
            return;
        refuse(a->Text1);
        a->prompt().MsgBox("Groupdigits only by 0 to 9 and* # A B C D.", PromptIcon::Warning,
                           "Operate prompt");
    };
    a->Text1.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }));
    ProbeForm* dialog = desk.load("frm_dialog");
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    ASSERT_TRUE(waitActive(*dialog));
    speak = true;
    const ActivationCount dialogActivations(*dialog->window());

    whenMessageBoxShows([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_FALSE(desk.host.commitPending(QStringList{"frm_a"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->Text1.hasFocus(); }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(dialogActivations.count, 0) << "the closed box gave the dialog window the activation";
    EXPECT_EQ(desk.host.activeForm(), a);
}

// A cell whose commit its check refused is the window's refused control, as a box is: the user
// who goes to another window leaves the cell committed or refused, and stays there; the gate stops
// at the cell wherever the keyboard is in its window, and brings the window in front with the
// keyboard in the cell's editor. Once mended, the action goes through.
TEST_F(GateTest, ARefusedCellIsRefusedAsABoxIs) {
    ASSERT_TRUE(activate(a));
    auto* grid = new Grid("Grid1", a);
    auto* cellBox = new TextBox("Text_Edit", a);
    a->layout()->addWidget(grid);
    grid->setRows(4);
    grid->setCols(3);
    // A code of three characters or more.
    grid->OverlayCommit = [&](int row, int col) {
        a->note(QString("commit %1").arg(cellBox->Text()));
        if (cellBox->Text().size() < 3)
            grid->keepOverlay();
        else
            grid->setTextMatrix(row, col, cellBox->Text());
    };
    grid->setRow(2);
    grid->openOverlay(*cellBox);
    cellBox->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellBox->hasFocus(); }));
    QTest::keyClicks(cellBox, "12");
    log.clear();

    // Left for another window: committed, refused, and the user stays where he went.
    ASSERT_TRUE(activate(b));
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"frm_a.commit 12", "frm_a.deactivate"}));
    EXPECT_EQ(a->refusedControl(), cellBox);
    EXPECT_TRUE(grid->overlayOpen());
    QTest::qWait(200);
    EXPECT_EQ(desk.host.activeForm(), b);
    EXPECT_TRUE(b->isAncestorOf(QApplication::focusWidget()));

    // Back, with the keyboard in another box of the window, and left again.
    ASSERT_TRUE(activate(a));
    a->Text2.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->Text2.hasFocus(); }));
    ASSERT_TRUE(activate(b));

    log.clear();
    EXPECT_FALSE(desk.host.commitPending(QStringList{"frm_b", "frm_a"}));
    // Its box's rule as the user left it, then the cell's.
    const auto left = std::find(log.begin(), log.end(), "frm_a.Text2.LostFocus");
    EXPECT_TRUE(left != log.end() && std::next(left) != log.end() &&
                *std::next(left) == "frm_a.commit 12");
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }, 2000))
        << "the window that stopped the action is in front";
    EXPECT_TRUE(QTest::qWaitFor([&] { return cellBox->hasFocus(); }, 2000))
        << "the keyboard is in the refused cell's editor, not in the box it was in";
    EXPECT_EQ(grid->TextMatrix(2, 1), "");

    QTest::keyClicks(cellBox, "3");
    EXPECT_TRUE(desk.host.commitPending(QStringList{"frm_b", "frm_a"}));
    EXPECT_EQ(grid->TextMatrix(2, 1), "123");
    EXPECT_FALSE(grid->overlayOpen());
    EXPECT_EQ(a->refusedControl(), nullptr);
}

// A window that closes gives the activation back to the one that was active before it, not to
// the first one opened.
TEST_F(GateTest, AClosingWindowGivesTheActivationBackToTheOneBefore) {
    ProbeForm* c = desk.load("frm_c");
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == c; }));
    ASSERT_TRUE(desk.host.Close("frm_c"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == b; }, 2000));
    EXPECT_EQ(desk.area->activeSubWindow()->widget(), b);

    // And after a walk through the windows, the last one left before.
    c = desk.load("frm_c");
    ASSERT_TRUE(activate(a));
    ASSERT_TRUE(activate(c));
    ASSERT_TRUE(desk.host.Close("frm_c"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.host.activeForm() == a; }, 2000));
}

} // namespace
} // namespace zepha::test
