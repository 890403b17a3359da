// The alternative option editor on a real window system (run on Xvfb): the field checks run when
// the user leaves a box with the keyboard, and when another window takes the activation.
#include "alt_window_fixture.h"

#include <QApplication>

namespace zepha::test {
namespace {

class AltFocus : public AltWindowTest {
protected:
    void SetUp() override {
        AltWindowTest::SetUp();
        ASSERT_TRUE(showActive(*main));
        ASSERT_EQ(main->host().activeForm(), w);
        prompts.clear();
    }

    // Clicks into a box and types over its text, as the user does.
    static void typeOver(TextBox* box, const QString& keys) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, keys);
    }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
};

TEST_F(AltFocus, FrequencyBoxesAreCheckedWhenLeft) {
    const struct {
        TextBox* AltOptionForm::*box;
        const char* typed;
        const char* text;
        Prompt prompt;
    } cases[] = {
        {&AltOptionForm::Text_Freq_a,
         "471.01",
         "470.62500",
         {"当前工作频率超出范围 ！", "操作提示", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_b,
         "399.99",
         "400.02500",
         {"Over the range of Work frequency .", "Operate prompt", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_b,
         "",
         "400.02500",
         {"Over the range of Work frequency .", "Operate prompt", PromptIcon::Warning}},
        {&AltOptionForm::Text_Freq_a, "435.0124", "435.01225", {}},
        {&AltOptionForm::Text_Freq_b, "471", "471.00000", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        TextBox* box = w->*c.box;
        typeOver(box, c.typed);
        tab();
        EXPECT_EQ(box->Text(), c.text);
        if (c.prompt.text.isEmpty()) {
            EXPECT_TRUE(prompts.shown().empty());
            EXPECT_NE(QApplication::focusWidget(), box);
        } else {
            EXPECT_EQ(prompts.shown(), std::vector<Prompt>{c.prompt});
            EXPECT_EQ(QApplication::focusWidget(), box) << "the focus stays in the box";
        }
    }
}

TEST_F(AltFocus, ChannelCountIsCheckedWhileTypedAndWhenLeft) {
    typeOver(w->Text_chann_total, "");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Channel select from 1 to 128 ."});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(state->Chann_Total, 128);

    prompts.clear();
    typeOver(w->Text_chann_total, "64");
    tab();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(state->Chann_Total, 64);
    typeOver(w->Text_chann_total, "129");
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Channel select from 1 to 128 ."});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(state->Chann_Total, 64) << "only a leave with an accepted count sets it";
}

TEST_F(AltFocus, PasswordNeedsSixDigits) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"12345", "Password length is 6 digit."},
        {"12345a", "  Available Password from 000000 to 999999 "},
        {"123456", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        typeOver(w->Text_menu_pwd, c.typed);
        tab();
        if (c.message == nullptr) {
            EXPECT_TRUE(prompts.shown().empty());
            EXPECT_NE(QApplication::focusWidget(), w->Text_menu_pwd);
        } else {
            EXPECT_EQ(promptTexts(), std::vector<QString>{c.message});
            EXPECT_EQ(QApplication::focusWidget(), w->Text_menu_pwd);
        }
        EXPECT_EQ(w->Text_menu_pwd->Text(), c.typed) << "the check never changes the text";
    }
}

TEST_F(AltFocus, LimitsPullEachOtherAlong) {
    typeOver(w->Text_pvfo_d0, "450");
    tab();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(w->Text_pvfo_t0->Text(), "450");

    typeOver(w->Text_pvfo_t1, "475");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Transmit frequency of upper limit can't more than receive "
                                   "frequency of upper limit."});
    EXPECT_EQ(w->Text_pvfo_t1->Text(), "470");
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_t1);
    prompts.clear();
    tab();
    EXPECT_TRUE(prompts.shown().empty()) << "the value put back passes";

    typeOver(w->Text_pvfo_d1, "480");
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Receive frequency of upper limit can't more than the highest "
                                   "of work frequency. "});
    EXPECT_EQ((std::vector<QString>{w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"400", "470", "450", "470"}));
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_d1);
}

// A file with its receive range the wrong way round: no transmit limit can lie inside it, and
// the transmit boxes still let the user through to the receive boxes that are wrong.
TEST_F(AltFocus, TransmitLimitsDoNotHoldTheFocusWhileTheReceiveRangeIsOutOfOrder) {
    // Receive 470 to 400, transmit 400 to 470.
    loadRows(rowsWith(
        {{53, 4}, {54, 0x70}, {55, 4}, {56, 0x00}, {57, 4}, {58, 0x00}, {59, 4}, {60, 0x70}}));
    ASSERT_EQ(w->Text_pvfo_d0->Text(), "470");
    ASSERT_EQ(w->Text_pvfo_d1->Text(), "400");
    prompts.clear();
    QTest::mouseClick(w->Text_pvfo_t0, Qt::LeftButton);
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w->Text_pvfo_t1);
    tab();
    EXPECT_NE(QApplication::focusWidget(), w->Text_pvfo_t1);
    EXPECT_TRUE(prompts.shown().empty()) << promptTexts().front().toStdString();

    // The receive box that is wrong says so when left, and puts the range back in order.
    QTest::mouseClick(w->Text_pvfo_d1, Qt::LeftButton);
    tab();
    EXPECT_EQ(promptTexts(),
              std::vector<QString>{"Receive frequency of upper limit can't less than receive "
                                   "frequency of lower limit."});
    EXPECT_EQ((std::vector<QString>{w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"400", "470", "400", "470"}));
}

TEST_F(AltFocus, ATypedFrequencyIsCheckedWhenAnotherWindowTakesActivation) {
    typeOver(w->Text_Freq_b, "500");
    main->Open_Model_Dialog();
    Form* dialog = main->host().form(forms::Form_type);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitActive(*dialog));
    EXPECT_EQ(promptTexts(), std::vector<QString>{"Over the range of Work frequency ."});
    EXPECT_EQ(w->Text_Freq_b->Text(), "470.62500");
}

} // namespace
} // namespace zepha::test
