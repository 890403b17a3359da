// The window that matters is in front: a window that closes gives the activation back to the one
// the user left for it, and an action that a check stops brings the window whose check spoke in
// front, with the keyboard in the box that holds what it left. And a box's commit shows what it
// stored.
#include "support/focus_window_fixture.h"
#include "support/untouched.h"

#include "app/form_setup.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "link/form_comm_read.h"

namespace zepha::test {
namespace {

// Option byte 46, the channel count: radio 0x0E4E.
constexpr int Count_Address = 0x0E20 + 46;

class InFront : public FocusWindowTest {
protected:
    frm_option* options() const { return main->host().form<frm_option>(forms::frm_option); }
    frm_chann* channels() const { return main->host().form<frm_chann>(forms::frm_chann); }
    frm_dtmf* dtmf() const { return main->host().form<frm_dtmf>(forms::frm_dtmf); }
    Form* active() const { return main->host().activeForm(); }
    // The window the keyboard is in: the one that holds the focus widget.
    const Form* keyboardIn() const {
        for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
            if (auto* form = qobject_cast<Form*>(w))
                return form;
        return nullptr;
    }
    void entry(const char* name) { main->findChild<QAction*>(name)->trigger(); }

    // The DTMF editor's ID code typed too short and left with Tab: its check refuses it.
    static inline const QString tooShort = " The Group Digits range is 3 - 5 Bits.";
    void refuseDtmfId() {
        entry("Dtmf_edit");
        ASSERT_TRUE(QTest::qWaitFor([&] { return active() == dtmf(); }));
        ASSERT_TRUE(typeInto(dtmf()->Text_Ani, "12"));
        keyHere(Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown.back(), tooShort);
    }
};

// Closing the port dialog, or the read window, gives the activation back to the options
// editor, which the user left for it, not to the channel editor opened first.
TEST_F(InFront, AClosedWindowGivesTheKeyboardBackToTheEditorLeftForIt) {
    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));

    entry("proc_setup");
    auto* port = main->host().form<Form_setup>(forms::Form_setup);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == port; }));
    QTest::mouseClick(port->Command1, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == options(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardIn() == options(); }, 2000));

    shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
    auto* reader = main->host().form<Form_Comm_Read>(forms::Form_Comm_Read);
    ASSERT_NE(reader, nullptr);
    QTest::mouseClick(reader->Command_Cancel, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return active() == options(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyboardIn() == options(); }, 2000));
}

// A refused ID code in the DTMF editor stops Exit and a whole-radio read begun in the channel
// editor: the DTMF editor comes in front with the keyboard in its box, and nothing closes.
TEST_F(InFront, TheWindowWhoseCheckStoppedTheActionComesInFront) {
    ASSERT_NO_FATAL_FAILURE(refuseDtmfId());

    for (const char* action : {"Ctrl+R", "Exit"}) {
        SCOPED_TRACE(action);
        backToEditor(channels());
        ASSERT_TRUE(waitActive(*main));
        boxes.shown.clear();
        if (std::string(action) == "Exit")
            entry("Menu_Exit");
        else
            shortcutHere(QKeySequence(Qt::CTRL | Qt::Key_R));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
        EXPECT_EQ(boxes.shown.back(), tooShort);
        EXPECT_FALSE(main->host().isLoaded(forms::Form_Comm_Read));
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return active() == dtmf(); }, 2000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == dtmf()->Text_Ani; }, 2000));
        EXPECT_EQ(dtmf()->Text_Ani->Text(), "12");
    }
}

// Two editors each with a value their checks refused: the user goes from the options editor,
// where he typed a short password, to a box of the DTMF editor, whose ID code stands refused.
// Each check says its message once (the options editor's as it is left, the DTMF editor's as the
// keyboard leaves its box), the user stays in the window he went to with the keyboard back in
// its refused box, and then nothing more comes: no window takes him back to the other, whose
// check would speak again, and so on for as long as he answers.
TEST_F(InFront, GoingBetweenTwoRefusedValuesSaysEachOnceAndStays) {
    ASSERT_NO_FATAL_FAILURE(refuseDtmfId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dtmf()->Text_Ani; }));

    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));
    ASSERT_TRUE(typeInto(options()->Text_menu_pwd, "12"));
    // The user moves the options editor aside, to see the DTMF editor beside it.
    QWidget* frame = options()->parentWidget();
    frame->move(dtmf()->parentWidget()->geometry().right() - 40, frame->y());
    QTest::qWait(200);
    boxes.shown.clear();
    // A box of the DTMF editor that the options editor does not cover, clicked where it is.
    TextBox* other = nullptr;
    for (TextBox* box : dtmf()->findChildren<TextBox*>())
        if (box != dtmf()->Text_Ani && box->isVisible() && box->isEnabled() &&
            QApplication::widgetAt(box->mapToGlobal(box->rect().center())) == box) {
            other = box;
            break;
        }
    ASSERT_NE(other, nullptr);
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() >= 2; }, 3000));
    QTest::qWait(1000);
    EXPECT_EQ(boxes.shown, (std::vector<QString>{"Password length is 6 digit.", tooShort}));
    EXPECT_EQ(active(), dtmf());
    EXPECT_EQ(QApplication::focusWidget(), dtmf()->Text_Ani);
    EXPECT_EQ(options()->Text_menu_pwd->Text(), "12");
    EXPECT_EQ(dtmf()->Text_Ani->Text(), "12");
}

// The channel count typed as 12.6 stores 13 and shows 13, 1e2 stores and shows 100: the channel
// editor gets that many rows, a Write sends that count, and a read shows it again.
TEST_F(InFront, TheChannelCountShowsTheCountStored) {
    ASSERT_TRUE(wholeRadio(*main, clock, false));
    deleteClosedWindows();
    entry("Optional_edit");
    ASSERT_TRUE(QTest::qWaitFor([&] { return active() == options(); }));
    const std::pair<const char*, int> counts[] = {{"12.6", 13}, {"1e2", 100}};
    for (const auto& [typed, count] : counts) {
        SCOPED_TRACE(typed);
        typeOverSelection(options()->Text_chann_total, -1, typed);
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
        EXPECT_EQ(state.Chann_Total, count);
        // The channel editor shows that many channels, and the options editor's next
        // activation shows the same count.
        backToEditor(channels());
        EXPECT_EQ(channels()->MSF_Chann->Rows() - 1, count);
        backToEditor(options());
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
        ASSERT_TRUE(wholeRadio(*main, clock, true));
        deleteClosedWindows();
        EXPECT_EQ(radio.memory()[Count_Address], count);
        radio.memory()[Count_Address] = 64;
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        deleteClosedWindows();
        radio.memory()[Count_Address] = static_cast<std::uint8_t>(count);
        ASSERT_TRUE(wholeRadio(*main, clock, false));
        deleteClosedWindows();
        backToEditor(options());
        EXPECT_EQ(options()->Text_chann_total->Text(), QString::number(count));
    }
}

} // namespace
} // namespace zepha::test
