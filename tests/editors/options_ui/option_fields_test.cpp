// The window's handlers: what a user's edit does to the fields, the image and the messages.
// Focus moves are stood in for by running LostFocus; the window-system tests move the focus.
#include "option_window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zepha::test {
namespace {

class OptionFields : public OptionWindowTest {
protected:
    void SetUp() override {
        OptionWindowTest::SetUp();
        w = open();
        ASSERT_NE(w, nullptr);
        prompts.clear();
    }
    std::vector<int> freqDigits(int firstRow) const {
        std::vector<int> d;
        for (int c = 8; c < 16; ++c)
            d.push_back(state->Mem_Image(firstRow, c));
        return d;
    }

    frm_option* w = nullptr;
};

TEST_F(OptionFields, FrequencyCheckOnLeavingTheBox) {
    const struct {
        const char* typed;
        bool uhf;
        const char* shown;
        std::vector<int> digits;
        bool warned;
    } cases[] = {
        {"145.0124", false, "145.01225", {1, 4, 5, 0, 1, 2, 2, 5}, false},
        {"179.9999", false, "179.99975", {1, 7, 9, 9, 9, 9, 7, 5}, false},
        {"120", false, "130.02500", {1, 3, 0, 0, 2, 5, 0, 0}, true},
        // The band's high limit lies outside the band, although a bare check let it through.
        {"180", false, "179.62500", {1, 7, 9, 6, 2, 5, 0, 0}, true},
        {"", false, "130.02500", {1, 3, 0, 0, 2, 5, 0, 0}, true},
        {"145..5", false, "145.00000", {1, 4, 5, 0, 0, 0, 0, 0}, false},
        {"530", true, "519.62500", {5, 1, 9, 6, 2, 5, 0, 0}, true},
        {"400", true, "400.00000", {4, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompts.clear();
        w->Combo_Band_A->setListIndex(c.uhf ? 1 : 0);
        prompts.clear();
        w->Text_Freq_a->setText(c.typed);
        w->Text_Freq_a->LostFocus();
        EXPECT_EQ(w->Text_Freq_a->Text(), c.shown);
        EXPECT_EQ(freqDigits(240), c.digits);
        const std::vector<Prompt> warning{{Out_Of_Range_Warning, "操作提示", PromptIcon::Warning}};
        EXPECT_EQ(prompts.shown(), c.warned ? warning : std::vector<Prompt>{});
    }
}

TEST_F(OptionFields, BandChoiceMovesTheFrequencyIntoTheBand) {
    w->Text_Freq_a->setText("145.025");
    w->Text_Freq_a->LostFocus();
    w->Combo_Band_A->setListIndex(1);
    EXPECT_EQ(w->Text_Freq_a->Text(), "400.02500");
    EXPECT_EQ(freqDigits(240), (std::vector<int>{4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(vfoA(26), 1);
    EXPECT_EQ(w->Text_Range_A->Text(), "400 - 519.9950");
    EXPECT_EQ((std::pair{state->vfoBandA.low, state->vfoBandA.high}), (std::pair{400.0, 520.0}));

    // Side B's band list works on side B alone.
    w->Combo_Band_B->setListIndex(0);
    EXPECT_EQ(w->Text_Freq_b->Text(), "130.02500");
    EXPECT_EQ(vfoB(26), 0);
    EXPECT_EQ(freqDigits(240), (std::vector<int>{4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});

    // Deleting the list's text leaves no band chosen, which chooses VHF.
    w->Combo_Band_A->setFocus();
    QTest::keyClick(w->Combo_Band_A, Qt::Key_End);
    QTest::keyClick(w->Combo_Band_A, Qt::Key_Backspace); // refused, as every typed key
    EXPECT_EQ(w->Combo_Band_A->Text(), "UHF");
    QTest::keyClick(w->Combo_Band_A, Qt::Key_Home);
    QTest::keyClick(w->Combo_Band_A, Qt::Key_Delete);
    EXPECT_EQ(w->Combo_Band_A->ListIndex(), 0);
    EXPECT_EQ(w->Text_Freq_a->Text(), "130.02500");
}

TEST_F(OptionFields, FrequencyBoxKeysAndLength) {
    w->Text_Freq_a->clear();
    QTest::keyClicks(w->Text_Freq_a, ".1a4-5.0 2500");
    EXPECT_EQ(w->Text_Freq_a->Text(), "145.02500");
    QTest::keyClicks(w->Text_Freq_a, "7"); // a tenth digit is refused
    EXPECT_EQ(w->Text_Freq_a->Text(), "145.02500");
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});

    QTest::keyClicks(w->Text_Freq_a, "."); // a point passes, and makes the text too long
    EXPECT_EQ(w->Text_Freq_a->Text(), "");
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Over the range of  frequency .",
                                                     "Operate prompt", PromptIcon::Warning}}));
}

TEST_F(OptionFields, ListsOnlyChoose) {
    w->Combo_tot->setFocus();
    QTest::keyClicks(w->Combo_tot, "30");
    EXPECT_EQ(w->Combo_tot->Text(), "60");
    QTest::keyClicks(w->Combo_step_a, "5");
    EXPECT_EQ(w->Combo_step_a->Text(), "25.00 KHZ");

    // The squelch list takes typing, which stores nothing.
    w->Combo_sql->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo_sql, "7");
    EXPECT_EQ(w->Combo_sql->Text(), "7");
    EXPECT_EQ(opt(4), 4);
    EXPECT_EQ(w->Combo_sql->ListIndex(), -1);
    w->Disp_Option(*state);
    EXPECT_EQ(w->Combo_sql->Text(), "4");
}

TEST_F(OptionFields, SquelchShowsTheLevelItHoldsOnceLeft) {
    // Byte 4 holds level 4; the typed 7 stores nothing, so leaving the list with Tab shows 4
    // again, as data, and says nothing.
    ASSERT_TRUE(showActive(*main));
    w->Combo_sql->setFocus();
    w->Combo_sql->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo_sql, "7");
    ASSERT_EQ(w->Combo_sql->Text(), "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(w->Combo_sql->hasFocus());
    EXPECT_EQ(w->Combo_sql->Text(), "4");
    EXPECT_EQ(w->Combo_sql->ListIndex(), 4);
    EXPECT_TRUE(w->Combo_sql->holdsData());
    EXPECT_EQ(opt(4), 4);
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});
}

TEST_F(OptionFields, TypedTonesAreLookedUpOnLeaving) {
    auto type = [&](ComboBox* c, const char* keys) {
        c->lineEdit()->selectAll();
        QTest::keyClicks(c, keys);
        c->LostFocus();
    };
    type(w->Combo_r_ctdcs_a, "088.50");
    EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "88.5");
    EXPECT_EQ((std::pair{vfoA(22), vfoA(23)}), (std::pair<Int16, Int16>{0x75, 0x03}));

    type(w->Combo_t_ctdcs_b, "d023n");
    EXPECT_EQ(w->Combo_t_ctdcs_b->Text(), "D023N");
    EXPECT_EQ((std::pair{vfoB(24), vfoB(25)}), (std::pair<Int16, Int16>{0x01, 0x00}));

    // Names of no tone are dropped and the stored tone shows again.
    for (const char* typed : {"59.9", "67.05", "x9"}) {
        SCOPED_TRACE(typed);
        type(w->Combo_r_ctdcs_a, typed);
        EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "88.5");
        EXPECT_EQ((std::pair{vfoA(22), vfoA(23)}), (std::pair<Int16, Int16>{0x75, 0x03}));
    }
    w->Combo_r_ctdcs_a->setListIndex(0);
    EXPECT_EQ((std::pair{vfoA(22), vfoA(23)}), (std::pair<Int16, Int16>{0, 0}));
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});
}

TEST_F(OptionFields, VfoListsStoreTheirHalfOfTheByte) {
    vfoA(28) = 0x27;
    vfoA(30) = 0x4F;
    vfoA(31) = 0x40;
    w->Disp_Option(*state);
    w->Combo_S_info_a->setListIndex(14);
    w->Combo_step_a->setListIndex(3);
    w->Combo_txp_a->setListIndex(1);
    w->Combo_Offset_A->setListIndex(247);
    EXPECT_EQ((std::vector<int>{vfoA(28), vfoA(30), vfoA(31)}),
              (std::vector<int>{0x2E, 0x3F, 0xC0}));
    EXPECT_EQ((std::vector<int>{vfoA(16), vfoA(17), vfoA(18), vfoA(19), vfoA(20), vfoA(21)}),
              (std::vector<int>{0, 1, 2, 3, 5, 0}));
}

TEST_F(OptionFields, EnablingFollowsDualWatchAndAlarmMode) {
    w->Check_tdr->setValue(1);
    w->Check_tdr->setValue(0);
    EXPECT_FALSE(w->Combo_Tdr_ab->Enabled());
    EXPECT_EQ(opt(0), 0);
    w->Check_tdr->setValue(1);
    EXPECT_TRUE(w->Combo_Tdr_ab->Enabled());

    w->Combo_AL_Mode->setListIndex(0);
    EXPECT_FALSE(w->Check_Alarm_Sound->Enabled());
    EXPECT_EQ(opt(31), 0);
    EXPECT_EQ(opt(42), 0x1F) << "the alarm sound bit stays";
    w->Combo_AL_Mode->setListIndex(2);
    EXPECT_TRUE(w->Check_Alarm_Sound->Enabled());
}

TEST_F(OptionFields, ChannelTotal) {
    // Every change is checked; a refused count shows 128 again and stores nothing.
    w->Text_chann_total->setText("129");
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    w->Text_chann_total->setText("");
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(promptTexts(), std::vector<QString>(2, Chann_Total_Warning));
    EXPECT_EQ(prompts.shown()[0].title, "Operate Prompt");
    EXPECT_EQ(state->Chann_Total, 128);

    // Leaving the field stores its leading number, rounded half to even, and the field shows
    // the count stored.
    const std::pair<const char*, int> stored[] = {
        {"64abc", 64}, {"1.5", 2}, {"2.5", 2}, {"12.6", 13}, {"1e2", 100}};
    for (const auto& [text, count] : stored) {
        w->Text_chann_total->setText(text);
        w->Text_chann_total->LostFocus();
        EXPECT_EQ(state->Chann_Total, count) << text;
        EXPECT_EQ(opt(46), count) << text;
        EXPECT_EQ(w->Text_chann_total->Text(), QString::number(count));
    }
    prompts.clear();
    w->Text_chann_total->setText("0.5");
    EXPECT_EQ(promptTexts(), std::vector<QString>{Chann_Total_Warning});
    EXPECT_EQ(opt(46), 100);
}

TEST_F(OptionFields, Password) {
    w->Text_menu_pwd->selectAll();
    QTest::keyClicks(w->Text_menu_pwd, "1a2. 3456");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "123456");
    QTest::keyClicks(w->Text_menu_pwd, "78"); // a seventh digit starts the field afresh
    EXPECT_EQ(w->Text_menu_pwd->Text(), "78");

    const std::vector<int> before = optionBytes();
    w->Text_menu_pwd->LostFocus();
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{{"Password length is 6 digit.",
                                                     "Operate Prompt", PromptIcon::Warning}}));
    EXPECT_EQ(optionBytes(), before);

    w->Text_menu_pwd->setText("905173");
    w->Text_menu_pwd->LostFocus();
    EXPECT_EQ((std::vector<int>{opt(47), opt(48), opt(49), opt(50), opt(51), opt(52)}),
              (std::vector<int>{9, 0, 5, 1, 7, 3}));
    w->Text_menu_pwd->clear();
    w->Text_menu_pwd->LostFocus();
    EXPECT_EQ(w->Text_menu_pwd->Text(), "000000");
}

TEST_F(OptionFields, OptionEditsWriteTheirOwnByteOnly) {
    w->Combo_vox->setListIndex(3);
    // A change made to the rows behind the window's back stays through the next edits.
    opt(40) = 0x11;
    opt(42) = 0x0F;
    w->Option_chann->setValue(true);
    EXPECT_EQ(opt(40), 0x11);
    EXPECT_EQ(opt(8), 3);
    EXPECT_EQ(opt(44), 1);
    w->Option_band_b->setValue(true);
    EXPECT_EQ(opt(42), 0x8F);
}

} // namespace
} // namespace zepha::test
