// A check that speaks on every change of a text shows a message box, whose event loop runs while
// the change is still being dispatched: by an entry of the line's right-click menu, or by a drop.
// Nothing that loop does may destroy what is dispatching it. Run on Xvfb, the message answered as
// a user answers it, through the window system.
#include "desk.h"
#include "support/answered_boxes.h"
#include "support/qt_test.h"
#include "support/text_menus.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

namespace zepha::test {
namespace {

enum class Gesture { Cut, Paste, Delete, Undo, Redo, Drop };

struct MenuCase {
    const char* name;
    bool list; // the text part of a list, or else a text box
    Gesture gesture;
    AnsweredBoxes::Press press;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

// A box whose check speaks at once on a text it refuses. The channel count's kind puts its own
// value in place of a count outside 1 to 128; the band limit's kind keeps a text of more than
// three characters for the user to mend.
class TextMenuTest : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(showActive(desk.main));
        form = desk.load("frm_a");
        ASSERT_NE(form, nullptr);
        const MenuCase& c = GetParam();
        line = c.list ? form->Combo1.lineEdit() : static_cast<QLineEdit*>(&form->Text1);
        std::function<void()>& change = c.list ? form->Combo1.Change : form->Text1.Change;
        change = [this] {
            const QString text = line->text();
            const bool refused = keeps() ? text.size() > 3 : text.toInt() < 1 || text.toInt() > 128;
            if (!refused)
                return;
            form->prompt().MsgBox("refused", PromptIcon::Warning, "Operate Prompt");
            line->setFocus();
            if (!keeps())
                line->setText("128");
        };
        line->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return line->hasFocus(); }, 2000));
    }

    bool keeps() const {
        return GetParam().gesture == Gesture::Undo || GetParam().gesture == Gesture::Redo;
    }

    // The entries picked by the mouse where the message is answered by the keys, and the other
    // way round.
    Pick pick() const {
        return GetParam().press == AnsweredBoxes::Press::Mouse ? Pick::Keys : Pick::Mouse;
    }

    // The entry picked from the line's menu: true when it was there to pick and the menu lasted
    // until it had run.
    bool pickEntry(const QString& entry) {
        const std::shared_ptr<MenuPick> picked = pickFromMenu(*line, entry, pick());
        menuLasted_ = menuLasted_ && !picked->goneTooEarly;
        return picked->chosen;
    }

    // Sets the text as the user's typing would.
    void typed(const QString& text) {
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    Log log;
    AnsweredBoxes boxes{GetParam().press};
    Desk desk{boxes, log};
    ProbeForm* form = nullptr;
    QLineEdit* line = nullptr;
    bool menuLasted_ = true;
};

TEST_P(TextMenuTest, TheProgramRunsOnAndTheBoxShowsWhatItsCheckLeft) {
    const MenuCase& c = GetParam();
    typed("64");
    ASSERT_TRUE(boxes.shown.empty());
    QString left = "128";
    switch (c.gesture) {
    case Gesture::Cut:
    case Gesture::Delete:
        line->selectAll();
        ASSERT_TRUE(pickEntry(c.gesture == Gesture::Cut ? "Cut" : "Delete"));
        break;
    case Gesture::Paste:
        QGuiApplication::clipboard()->setText("999");
        line->selectAll();
        ASSERT_TRUE(pickEntry("Paste"));
        break;
    case Gesture::Undo:
        // 1234, refused and kept; then 5 typed over it, which the menu's Undo takes back.
        typed("1234");
        ASSERT_EQ(boxes.shown.size(), 1u);
        typed("5");
        boxes.shown.clear();
        ASSERT_TRUE(pickEntry("Undo"));
        left = "1234";
        break;
    case Gesture::Redo:
        // 1234 typed over 64, refused and kept; the menu's Undo gives back 64, its Redo 1234.
        typed("1234");
        ASSERT_EQ(boxes.shown.size(), 1u);
        ASSERT_TRUE(pickEntry("Undo"));
        ASSERT_EQ(line->text(), "64");
        boxes.shown.clear();
        ASSERT_TRUE(pickEntry("Redo"));
        left = "1234";
        break;
    case Gesture::Drop:
        dropText(*line, "999");
        break;
    }
    // A pick returns once all it ran is done. A drop's check comes from the event loop, which
    // looks for the message only between events: once it is there, the check has run whole.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }, 10000));
    EXPECT_EQ(boxes.shown, std::vector<QString>{"refused"});
    EXPECT_TRUE(menuLasted_) << "the menu was freed while its entry ran";
    EXPECT_EQ(line->text(), left);
    // And the box goes on taking what the user types.
    typed("12");
    EXPECT_EQ(line->text(), "12");
}

using P = AnsweredBoxes::Press;

INSTANTIATE_TEST_SUITE_P(EveryWay, TextMenuTest,
                         ::testing::Values(MenuCase{"box_cut", false, Gesture::Cut, P::Mouse},
                                           MenuCase{"box_paste", false, Gesture::Paste, P::Enter},
                                           MenuCase{"box_delete", false, Gesture::Delete, P::Mouse},
                                           MenuCase{"box_undo", false, Gesture::Undo, P::Mouse},
                                           MenuCase{"box_redo", false, Gesture::Redo, P::Enter},
                                           MenuCase{"box_drop", false, Gesture::Drop, P::Mouse},
                                           MenuCase{"list_cut", true, Gesture::Cut, P::Enter},
                                           MenuCase{"list_paste", true, Gesture::Paste, P::Mouse},
                                           MenuCase{"list_delete", true, Gesture::Delete, P::Enter},
                                           MenuCase{"list_undo", true, Gesture::Undo, P::Enter},
                                           MenuCase{"list_redo", true, Gesture::Redo, P::Mouse},
                                           MenuCase{"list_drop", true, Gesture::Drop, P::Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zepha::test
