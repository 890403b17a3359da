// The alternative option editor window: what it opens with, Default and Close, its control rules,
// and two of them open at once.
#include "alt_window_fixture.h"

#include "link/file_dialog.h"

#include <QLineEdit>

#include <functional>

namespace zepha::test {
namespace {

using AltWindow = AltWindowTest;

std::vector<QString> items(const ComboBox* c) {
    std::vector<QString> out;
    for (int i = 0; i < c->ListCount(); ++i)
        out.push_back(c->List(i));
    return out;
}

TEST_F(AltWindow, OpensInEnglishWithItsDefaults) {
    EXPECT_EQ(w->objectName(), "frm_Adj_Mod");
    EXPECT_EQ(w->Caption(), "Optional Features");
    const std::pair<const QAbstractButton*, const char*> captions[] = {
        {w->Command_read, "Read"},    {w->Command_Write, "Write"},    {w->Command_def, "Default"},
        {w->Command_save, "Save"},    {w->Command_open, "Open"},      {w->Command_close, "Close"},
        {w->Option_band_b, "B Bans"}, {w->Option_freq, "Frequency "}, {w->Check_tdr, "TDR"},
    };
    for (const auto& [button, text] : captions)
        EXPECT_EQ(button->text(), text);
    EXPECT_EQ(w->Label_TX_Band->Caption(), "TX Band Under TDR Star");
    EXPECT_EQ(w->Label28->Caption(), "MHZ");
    EXPECT_EQ(w->Frame_B->Caption(), "B Band Frequency Mode");

    const std::pair<TextBox*, const char*> texts[] = {
        {w->Text_Freq_a, "400.02500"}, {w->Text_Freq_b, "470.62500"}, {w->Text_pvfo_d0, "400"},
        {w->Text_pvfo_d1, "470"},      {w->Text_pvfo_t0, "400"},      {w->Text_pvfo_t1, "470"},
        {w->Text_chann_total, "128"},  {w->Text_menu_pwd, "730492"},
    };
    for (const auto& [box, text] : texts)
        EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();

    const std::pair<ComboBox*, const char*> shown[] = {
        {w->Combo_tot, "60"},
        {w->Combo_sql_le, "5"},
        {w->Combo_voice, "English"},
        {w->Combo_MDF_A, "Channel+Frequency"},
        {w->Combo_MDF_B, "Channel+Name"},
        {w->Combo_dtmfst, "KB DTMF Side Tone"},
        {w->Combo_vox, "OFF"},
        {w->Combo_abr, "3"},
        {w->Combo_ring, "5"},
        {w->Combo_sc_rev, "TO"},
        {w->Combo_ptt_id, "OFF"},
        {w->Combo_ptt_lt, "10"},
        {w->Combo_save, "1:3"},
        {w->Combo_Tdr_ab, "A Band"},
        {w->Combo_pf1, "FM Radio"},
        {w->Combo_pf2, "Alarm"},
        {w->Combo_wt_led, "Purple"},
        {w->Combo_rx_led, "Blue"},
        {w->Combo_tx_led, "Orange"},
        {w->Combo_txp_a, "HIGH"},
        {w->Combo_r_ctdcs_a, "OFF"},
        {w->Combo_t_ctdcs_b, "OFF"},
        {w->Combo_wn_b, "WIDE"},
        {w->Combo_sft_d_a, "OFF"},
        {w->Combo_Offset_A, "00.600"},
        {w->Combo_offset_b, "00.600"},
        {w->Combo_scr_b, "OFF"},
        {w->Combo_step_a, "12.50 KHZ"},
        {w->Combo_OptSig_b, "OFF"},
        {w->Combo_Spmute_a, "QT/DQT"},
        {w->Combo_S_info_b, "1"},
    };
    for (const auto& [combo, text] : shown) {
        EXPECT_EQ(combo->Text(), text) << combo->objectName().toStdString();
        EXPECT_GE(combo->ListIndex(), 0) << combo->objectName().toStdString();
    }
    const std::pair<CheckBox*, int> checks[] = {
        {w->Check_radio, 1},        {w->Check_ANI, 1},       {w->Check_Alarm_Sound, 1},
        {w->Check_alarm_TQ7old, 0}, {w->Check_tdr, 1},       {w->Check_chann_menu, 1},
        {w->Check_chann_init, 1},   {w->Check_chann_syn, 0}, {w->Check_Lock, 0},
        {w->Check_Autolk, 0},       {w->Check_bcl, 0},       {w->Check_Beep, 1},
        {w->Check_comp, 0},
    };
    for (const auto& [box, value] : checks)
        EXPECT_EQ(box->Value(), value) << box->objectName().toStdString();
    EXPECT_TRUE(w->Option_freq->Value() && !w->Option_chann->Value());
    EXPECT_TRUE(w->Option_band_a->Value() && !w->Option_band_b->Value());
    EXPECT_TRUE(w->Combo_Tdr_ab->isEnabled());

    const std::vector<QString> offsets = items(w->Combo_offset_b);
    ASSERT_EQ(offsets.size(), 2000u);
    EXPECT_EQ((std::vector<QString>{offsets[1], offsets[10], offsets[20], offsets[1999]}),
              (std::vector<QString>{"00.050", "00.500", "01.000", "99.950"}));
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    const std::vector<QString> tones = items(w->Combo_r_ctdcs_a);
    ASSERT_EQ(tones.size(), 261u);
    EXPECT_EQ((std::vector<QString>{tones[0], tones[1], tones[50], tones[51], tones[155],
                                    tones[156], tones[260]}),
              (std::vector<QString>{"OFF", "67.0", "254.1", "D023N", "D754N", "D023I", "D754I"}));
    EXPECT_EQ(items(w->Combo_tot).back(), "600");
    EXPECT_EQ(items(w->Combo_dtmfst).front(), "OFF All ");

    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AltWindow, DefaultsFollowTheBandLimitsAndDefaultTheLanguageOfTheMoment) {
    state->Freq_Low = 136;
    state->Freq_High = 175;
    main->Language_chn_Click();
    w = open("alt-mod", forms::frm_Adj_Mod);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "可选参数编辑");
    EXPECT_EQ(w->Command_def->text(), "默 认");
    EXPECT_EQ(w->Combo_pf1->Text(), "收音");
    EXPECT_EQ(w->Combo_dtmfst->Text(), "发射时按键侧音");
    EXPECT_EQ((std::vector<QString>{w->Text_Freq_a->Text(), w->Text_Freq_b->Text(),
                                    w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"136.02500", "174.62500", "136", "174", "136", "174"}));

    main->Language_eng_Click();
    const std::size_t count = items(w->Combo_pf1).size();
    w->Command_def->click();
    w->Command_def->click();
    EXPECT_EQ(w->Combo_pf1->Text(), "FM Radio") << "the lists take the language of the moment";
    EXPECT_EQ(items(w->Combo_pf1).size(), count);
    EXPECT_EQ(items(w->Combo_offset_b).size(), 2000u);
    EXPECT_EQ(w->Command_def->text(), "默 认") << "the captions keep the language of the load";
}

TEST_F(AltWindow, DefaultPutsBackEveryControlAndTheChannelCount) {
    w->Combo_tot->setListIndex(0);
    w->Combo_r_ctdcs_b->setListIndex(77);
    w->Combo_offset_b->setListIndex(1999);
    w->Check_comp->click();
    w->Check_tdr->click();
    w->Option_band_b->click();
    w->Text_Freq_a->setText("433.00000");
    w->Text_menu_pwd->setText("111111");
    w->Text_pvfo_t0->setText("420");
    w->Text_chann_total->setText("50");
    state->Chann_Total = 50;
    w->ProgressBar1->show();
    w->ProgressBar1->setValue(40);
    w->Label_tr_count->setCaption("x");

    w->Command_def->click();
    EXPECT_EQ(state->Chann_Total, 128);
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(w->Combo_tot->Text(), "60");
    EXPECT_EQ(w->Combo_r_ctdcs_b->Text(), "OFF");
    EXPECT_EQ(w->Combo_offset_b->Text(), "00.600");
    EXPECT_EQ(w->Check_comp->Value(), 0);
    EXPECT_EQ(w->Check_tdr->Value(), 1);
    EXPECT_TRUE(w->Combo_Tdr_ab->isEnabled());
    EXPECT_TRUE(w->Option_band_a->Value());
    EXPECT_EQ(w->Text_Freq_a->Text(), "400.02500");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "730492");
    EXPECT_EQ(w->Text_pvfo_t0->Text(), "400");
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AltWindow, ButtonsAndTheCloseBoxAreRefusedWhileATransferRuns) {
    radio.faults.silent = true;
    w->Command_read->click();
    const auto refusals = [this](const char* when) {
        SCOPED_TRACE(when);
        state->Chann_Total = 77;
        w->Label_tr_count->setCaption("busy");
        prompts.clear();
        for (CommandButton* b :
             {w->Command_def, w->Command_read, w->Command_Write, w->Command_open, w->Command_save})
            b->click();
        EXPECT_EQ(prompts.shown(),
                  std::vector<Prompt>(5, {"Read-write operating with transceiver .",
                                          "Operate prompt", PromptIcon::Warning}));
        prompts.clear();
        w->Command_close->click();
        EXPECT_FALSE(main->host().Unload(forms::frm_Adj_Mod)) << "the close box";
        EXPECT_EQ(prompts.shown(),
                  std::vector<Prompt>(2, {"Read-write operating，don't close the window.,",
                                          "Operate prompt", PromptIcon::Warning}));
        EXPECT_TRUE(main->host().isLoaded(forms::frm_Adj_Mod));
        EXPECT_FALSE(main->host().isLoaded(forms::Form_open_menu));
        EXPECT_FALSE(main->host().isLoaded(forms::Form_save_menu));
        EXPECT_EQ(state->Chann_Total, 77);
        EXPECT_EQ(w->Label_tr_count->Caption(), "busy");
    };
    clock.advance(50);
    refusals("while the entry code goes out");
    clock.advance(1100); // the reply watch ran out: the pause before the retry
    ASSERT_FALSE(lines.back()->isOpen());
    refusals("in the pause before a retry");

    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_FALSE(w->busy());
    prompts.clear();
    w->Command_close->click();
    deleteClosedWindows();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_Adj_Mod));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AltWindow, CloseTakesAlongOnlyTheDialogItOpened) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    w->Command_open->click();
    tune->Command_save->click();
    ASSERT_TRUE(main->host().isLoaded(forms::Form_open_menu));
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_menu));
    w->Command_close->click();
    deleteClosedWindows();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_Adj_Mod));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_menu));
    EXPECT_TRUE(main->host().isLoaded(forms::Form_save_menu));
    EXPECT_EQ(main->host().form<FileDialog>(forms::Form_save_menu)->Opener(), "frm_Adj_Tune");
}

TEST_F(AltWindow, ActivationShowsAChannelCountSetElsewhere) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(main->host().activeForm(), tune);
    state->Chann_Total = 64;
    w->Show();
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(w->Text_chann_total->Text(), "64");
    EXPECT_EQ(tune->Text_chann_total->Text(), "128");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AltWindow, InterlocksOfDualWatchCompanderAndScramblers) {
    struct Look {
        int syn, tdr;
        bool tdrAb;
        int comp, scrA, scrB;
        bool operator==(const Look&) const = default;
    };
    const auto look = [this] {
        return Look{w->Check_chann_syn->Value(),  w->Check_tdr->Value(),
                    w->Combo_Tdr_ab->isEnabled(), w->Check_comp->Value(),
                    w->Combo_scr_a->ListIndex(),  w->Combo_scr_b->ListIndex()};
    };
    const struct {
        const char* name;
        std::function<void(AltOptionForm*)> before, act;
        Look after;
    } cases[] = {
        {"synchronous display turns dual watch off",
         [](AltOptionForm*) {},
         [](AltOptionForm* f) { f->Check_chann_syn->click(); },
         {1, 0, false, 0, 0, 0}},
        {"and back leaves it off",
         [](AltOptionForm* f) { f->Check_chann_syn->click(); },
         [](AltOptionForm* f) { f->Check_chann_syn->click(); },
         {0, 0, false, 0, 0, 0}},
        {"dual watch beside synchronous display",
         [](AltOptionForm* f) { f->Check_chann_syn->click(); },
         [](AltOptionForm* f) { f->Check_tdr->click(); },
         {1, 1, true, 0, 0, 0}},
        {"the compander turns both scramblers off",
         [](AltOptionForm* f) { f->Combo_scr_a->setListIndex(3); },
         [](AltOptionForm* f) { f->Check_comp->click(); },
         {0, 1, true, 1, 0, 0}},
        {"a scrambler turns the compander off",
         [](AltOptionForm* f) { f->Check_comp->click(); },
         [](AltOptionForm* f) { f->Combo_scr_b->setListIndex(8); },
         {0, 1, true, 0, 0, 8}},
        {"unchecking the compander leaves the scramblers",
         [](AltOptionForm* f) { f->Check_comp->click(); },
         [](AltOptionForm* f) { f->Check_comp->click(); },
         {0, 1, true, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->Command_def->click();
        w->Combo_Tdr_ab->setListIndex(1);
        c.before(w);
        c.act(w);
        EXPECT_EQ(look(), c.after);
        EXPECT_EQ(w->Combo_Tdr_ab->Text(), "B Band") << "the choice stays while disabled";
    }
}

TEST_F(AltWindow, TypedTextFallsBackToTheFirstItemOfAGuardedList) {
    QTest::keyClicks(w->Combo_tot, "7");
    EXPECT_EQ(w->Combo_tot->ListIndex(), 0);
    EXPECT_EQ(w->Combo_tot->Text(), "15");
    QTest::keyClicks(w->Combo_offset_b, "1");
    EXPECT_EQ(w->Combo_offset_b->Text(), "00.000");
    // The ring time has no guard: the typed text stands with no item chosen.
    QTest::keyClicks(w->Combo_ring, "7");
    EXPECT_EQ(w->Combo_ring->ListIndex(), -1);
    QTest::keyClicks(w->Combo_r_ctdcs_a, "8");
    EXPECT_EQ(w->Combo_r_ctdcs_a->ListIndex(), 0);
    EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "OFF");

    // A CTCSS tone without an item is shown as its text, which no guard touches: a tone the
    // window shows is never taken for typing, also after a key that typed nothing.
    QTest::keyClick(w->Combo_t_ctdcs_b, Qt::Key_Escape);
    loadRows(
        rowsWith({{7 * 16 + 6, 0x01}, {7 * 16 + 7, 0x00}, {7 * 16 + 8, 0x58}, {7 * 16 + 9, 0x02}}));
    EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "D023N");
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "60.0");
    EXPECT_EQ(w->Combo_t_ctdcs_a->ListIndex(), -1);
    // The key still guards what the user types next.
    QTest::keyClicks(w->Combo_t_ctdcs_a, "1");
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "OFF");
}

// What a read or a file shows runs no control rule: every box shows its own byte, and only what
// a rule does besides setting a value (the transmit band's list enabled with dual watch) follows.
TEST_F(AltWindow, ShownBytesAreShownAsTheyAre) {
    const int scrA = 7 * 16 + 14; // VFO A byte 30 in a file
    const int scrB = 9 * 16 + 14;
    const struct {
        const char* name;
        std::vector<int> rows;
        int syn, tdr, comp, scrA;
        bool bandB;
    } cases[] = {
        {"dual watch with synchronous display", rowsWith({{0, 1}, {42, 0x20}}), 1, 1, 0, 0, false},
        {"every flag", rowsWith({{0, 2}, {42, 0xFF}}), 1, 1, 0, 0, true},
        {"synchronous display alone", rowsWith({{42, 0x20}}), 1, 0, 0, 0, false},
        {"compander with a scrambler", rowsWith({{34, 1}, {scrA, 0x33}}), 0, 0, 1, 3, false},
        {"compander alone", rowsWith({{34, 1}, {scrA, 0x30}, {scrB, 0x40}}), 0, 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadRows(c.rows);
        EXPECT_EQ(w->Check_chann_syn->Value(), c.syn);
        EXPECT_EQ(w->Check_tdr->Value(), c.tdr);
        EXPECT_EQ(w->Combo_Tdr_ab->isEnabled(), c.tdr == 1);
        EXPECT_EQ(w->Check_comp->Value(), c.comp);
        EXPECT_EQ(w->Combo_scr_a->ListIndex(), c.scrA);
        EXPECT_EQ(w->Option_band_b->Value(), c.bandB);
        EXPECT_EQ(w->Option_band_a->Value(), !c.bandB);
    }
    EXPECT_EQ(w->Check_alarm_TQ7old->Value(), 0);

    // A channel total outside 1..128 shows as the box's default, without the warning of a typed
    // one; the count the box then holds is the program's.
    for (int total : {0, 250}) {
        state->Chann_Total = 99;
        prompts.clear();
        loadRows(rowsWith({{46, total}}));
        EXPECT_EQ(promptTexts(),
                  (std::vector<QString>{"Succeed fold the optional parameters from file."}));
        EXPECT_EQ(w->Text_chann_total->Text(), "128");
        EXPECT_EQ(state->Chann_Total, 128);
    }
}

TEST_F(AltWindow, TwoWindowsKeepTheirOwnControls) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    ASSERT_NE(main->host().form<AltOptionForm>(forms::frm_Adj_Mod), nullptr);
    EXPECT_EQ(tune->Caption(), "Optional Features");
    w->Combo_tot->setListIndex(7);
    w->Check_comp->click();
    loadRows(rowsWith({{6, 20}, {33, 9}}), tune);
    EXPECT_EQ(w->Combo_tot->Text(), "120");
    EXPECT_EQ(w->Combo_ring->Text(), "5");
    EXPECT_EQ(w->Check_comp->Value(), 1);
    EXPECT_EQ(tune->Combo_tot->Text(), "315");
    EXPECT_EQ(tune->Combo_ring->Text(), "9");
    EXPECT_EQ(tune->Check_comp->Value(), 0);
}

} // namespace
} // namespace zepha::test
