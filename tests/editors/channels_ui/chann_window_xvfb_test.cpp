// The channel editor with a real window system (run on Xvfb): keyboard focus follows the
// editors, and activation comes from the windows themselves. There is no window manager, so
// the tests activate windows where one would.
#include "chann_window_fixture.h"

#include <QApplication>

namespace zepha::test {
namespace {

class ChannWindowSystem : public ChannWindowTest {
protected:
    void SetUp() override {
        ChannWindowTest::SetUp();
        putRecord(0, Vhf_Channel);
        putName(0, "CALL");
        reopen();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Types where the keyboard focus is, as the user does.
    static void typeHere(const QString& keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, keys);
    }
    static void enterHere() {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
    }
};

TEST_F(ChannWindowSystem, KeyboardFollowsTheEditorsAlongARow) {
    click(3, 2); // channel 2, empty
    EXPECT_EQ(QApplication::focusWidget(), text);
    typeHere("435.5");
    enterHere();
    typeHere("0440");
    enterHere();
    // On through the tone lists: typed text only where a tone is typed.
    EXPECT_EQ(QApplication::focusWidget(), combo);
    typeHere("d023n");
    enterHere();
    typeHere("67");
    enterHere();
    typeHere("X");
    EXPECT_EQ(combo->Text(), "HIGH") << "the power list takes no typing";
    EXPECT_EQ(QApplication::focusWidget(), combo);
    for (int col = 6; col < 12; ++col)
        enterHere();
    EXPECT_EQ(QApplication::focusWidget(), text);
    typeHere("rpt");
    click(6, 0);

    // A row without band takes VHF limits: 435.5 and 0440 are out of range.
    EXPECT_EQ(record(2), (Record{0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x13, 0x01, 0x00, 0x9E,
                                 0x02, 0x00, 0x00, 0x00, 0x44}));
    EXPECT_EQ(nameRow(2), nameBytes("RPT"));
    EXPECT_EQ(promptTexts(), (std::vector<QString>{"Over the range of receive frequency .",
                                                   "Over the range of transmit frequency ."}));
}

TEST_F(ChannWindowSystem, UhfRowAlongTheKeyboard) {
    click(3, 1);
    choose("UHF");
    enterHere(); // nothing in the band list
    click(3, 2);
    typeHere("435.5");
    enterHere();
    typeHere("0440");
    enterHere();
    click(3, 12);
    typeHere("rpt");
    click(6, 0);

    EXPECT_EQ(record(2), (Record{0x00, 0x00, 0x55, 0x43, 0x00, 0x00, 0x00, 0x44, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0x10, 0x00, 0x00, 0x44}));
    EXPECT_EQ(nameRow(2), nameBytes("RPT"));
    EXPECT_EQ(promptTexts(), std::vector<QString>{});
}

TEST_F(ChannWindowSystem, ADialogWindowTakingActivationCommitsTheOpenEditor) {
    click(1, 12);
    typeHere("NEW");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    ASSERT_EQ(main->host().activeForm(), dialog);
    EXPECT_EQ(nameRow(0), nameBytes("NEW"));

    ASSERT_TRUE(main->host().Unload(forms::Form_type));
    ASSERT_TRUE(showActive(*main));
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(grid->TextMatrix(1, 12), "NEW");
    EXPECT_FALSE(text->isVisible());
}

TEST_F(ChannWindowSystem, ClickIntoTheInactiveEditorActivatesItThenOpensTheCell) {
    main->Prog_read_Click();
    ASSERT_NE(main->host().activeForm(), w);
    putRecord(1, Uhf_Channel); // as a read would have done meanwhile
    const MemImage before = state->Mem_Image;

    click(2, 2);

    EXPECT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(grid->TextMatrix(2, 2), "435.00000") << "decoded on activation";
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_EQ(text->Text(), "435.00000");
    EXPECT_EQ(state->Mem_Image, before);
}

} // namespace
} // namespace zepha::test
