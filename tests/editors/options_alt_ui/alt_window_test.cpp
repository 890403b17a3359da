// The alternative option editor window: what it opens with, Default and Close, its control rules,
// and two of them open at once.
#include "alt_window_fixture.h"

#include "link/file_dialog.h"

#include <QLineEdit>

#include <algorithm>

#include <functional>

namespace zepha::test {
namespace {

using AltWindow = AltWindowTest;

// Copies a list's entries in order, from index 0 to ListCount() - 1, so tests can compare a whole
// list or index into it; an empty list gives an empty vector.
std::vector<QString> items(const ComboBox* c) {
    std::vector<QString> out;
    for (int i = 0; i < c->ListCount(); ++i)
        out.push_back(c->List(i));
    return out;
}

// The fixture has already opened "alt-mod" and cleared the prompts, so this checks only what the
// load itself sets up.
TEST_F(AltWindow, OpensInEnglishWithItsDefaults) {
    EXPECT_EQ(w->objectName(), "frm_Adj_Mod");
    EXPECT_EQ(w->Caption(), "Optional Features");
    // The expected texts are compared exactly, trailing spaces included, so a caption edit that
    // touches spacing fails here.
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

    // These frequencies and limits follow the program's band limits at load time; the next test
    // shows limits of 136 and 175 giving 136.02500, 174.62500, 136 and 174.
    const std::pair<TextBox*, const char*> texts[] = {
        {w->Text_Freq_a, "400.02500"}, {w->Text_Freq_b, "470.62500"}, {w->Text_pvfo_d0, "400"},
        {w->Text_pvfo_d1, "470"},      {w->Text_pvfo_t0, "400"},      {w->Text_pvfo_t1, "470"},
        {w->Text_chann_total, "128"},  {w->Text_menu_pwd, "730492"},
    };
    for (const auto& [box, text] : texts)
        EXPECT_EQ(box->Text(), text) << box->objectName().toStdString();

    // Each pair names a list and the text it shows after loading.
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
        {w->Combo_txp_b, "HIGH"},
        {w->Combo_r_ctdcs_a, "OFF"},
        {w->Combo_r_ctdcs_b, "OFF"},
        {w->Combo_t_ctdcs_a, "OFF"},
        {w->Combo_t_ctdcs_b, "OFF"},
        {w->Combo_wn_a, "WIDE"},
        {w->Combo_wn_b, "WIDE"},
        {w->Combo_sft_d_a, "OFF"},
        {w->Combo_sft_d_b, "OFF"},
        {w->Combo_Offset_A, "00.600"},
        {w->Combo_offset_b, "00.600"},
        {w->Combo_scr_a, "OFF"},
        {w->Combo_scr_b, "OFF"},
        {w->Combo_step_a, "12.50 KHZ"},
        {w->Combo_step_b, "12.50 KHZ"},
        {w->Combo_Optsig_a, "OFF"},
        {w->Combo_OptSig_b, "OFF"},
        {w->Combo_Spmute_a, "QT/DQT"},
        {w->Combo_Spmute_b, "QT/DQT"},
        {w->Combo_S_info_a, "1"},
        {w->Combo_S_info_b, "1"},
    };
    for (const auto& [combo, text] : shown) {
        EXPECT_EQ(combo->Text(), text) << combo->objectName().toStdString();
        // A ListIndex of 0 or more shows the text is a chosen item, not loose typed text, which
        // would leave the index at -1 as in the guard test below.
        EXPECT_GE(combo->ListIndex(), 0) << combo->objectName().toStdString();
    }
    // Check boxes hold 0 or 1, so the expected values are ints and not bools.
    const std::pair<CheckBox*, int> checks[] = {
        {w->Check_radio, 1},        {w->Check_ANI, 1},       {w->Check_Alarm_Sound, 1},
        {w->Check_alarm_TQ7old, 0}, {w->Check_tdr, 1},       {w->Check_chann_menu, 1},
        {w->Check_chann_init, 1},   {w->Check_chann_syn, 0}, {w->Check_Lock, 0},
        {w->Check_Autolk, 0},       {w->Check_bcl, 0},       {w->Check_Beep, 1},
        {w->Check_comp, 0},
    };
    for (const auto& [box, value] : checks)
        EXPECT_EQ(box->Value(), value) << box->objectName().toStdString();
    // Each pair of option buttons has exactly one chosen: frequency mode and band A.
    EXPECT_TRUE(w->Option_freq->Value() && !w->Option_chann->Value());
    EXPECT_TRUE(w->Option_band_a->Value() && !w->Option_band_b->Value());
    // The transmit-band list is enabled because dual watch (Check_tdr) starts checked; the
    // interlock and shown-bytes tests tie the two together.
    EXPECT_TRUE(w->Combo_Tdr_ab->isEnabled());

    // The offset list steps by 0.050 from 00.000: index 1 is 00.050, index 10 is 00.500, index 20
    // is 01.000 and index 1999 is 99.950, so the default 00.600 is index 12.
    const std::vector<QString> offsets = items(w->Combo_offset_b);
    ASSERT_EQ(offsets.size(), 2000u);
    EXPECT_EQ((std::vector<QString>{offsets[1], offsets[10], offsets[20], offsets[1999]}),
              (std::vector<QString>{"00.050", "00.500", "01.000", "99.950"}));
    // Plain string order works as numeric order only because every entry has the same zero-padded
    // width.
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    // 261 tone entries: OFF at 0, 50 CTCSS tones at 1..50, 105 normal DCS codes at 51..155 and the
    // same 105 inverted at 156..260.
    const std::vector<QString> tones = items(w->Combo_r_ctdcs_a);
    ASSERT_EQ(tones.size(), 261u);
    EXPECT_EQ((std::vector<QString>{tones[0], tones[1], tones[50], tones[51], tones[155],
                                    tones[156], tones[260]}),
              (std::vector<QString>{"OFF", "67.0", "254.1", "D023N", "D754N", "D023I", "D754I"}));
    // The timeout list ends at 600, and the side-tone list begins with an entry that has a
    // trailing space.
    EXPECT_EQ(items(w->Combo_tot).back(), "600");
    EXPECT_EQ(items(w->Combo_dtmfst).front(), "OFF All ");

    // Opening the window starts no transfer, so the bar stays hidden, the counter stays empty and
    // no prompt appears.
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

// The band limits and the language are set before open() runs, so the window's load picks up both.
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
    // With Freq_Low 136 and Freq_High 175, the lower limits show 136 and the upper ones 174, one
    // below Freq_High, with the VFO frequencies 136.02500 and 174.62500 built from them.
    EXPECT_EQ((std::vector<QString>{w->Text_Freq_a->Text(), w->Text_Freq_b->Text(),
                                    w->Text_pvfo_d0->Text(), w->Text_pvfo_d1->Text(),
                                    w->Text_pvfo_t0->Text(), w->Text_pvfo_t1->Text()}),
              (std::vector<QString>{"136.02500", "174.62500", "136", "174", "136", "174"}));

    // The language changes only after the load, so Default fills the lists in English while the
    // captions stay Chinese.
    main->Language_eng_Click();
    // The count is taken before Default and compared after two clicks, so each Default must
    // replace its list items rather than add to them.
    const std::size_t count = items(w->Combo_pf1).size();
    w->Command_def->click();
    w->Command_def->click();
    EXPECT_EQ(w->Combo_pf1->Text(), "FM Radio") << "the lists take the language of the moment";
    EXPECT_EQ(items(w->Combo_pf1).size(), count);
    EXPECT_EQ(items(w->Combo_offset_b).size(), 2000u);
    EXPECT_EQ(w->Command_def->text(), "默 认") << "the captions keep the language of the load";
}

// Every control below is moved off its default, and the bar and counter are set as a transfer
// would leave them, so a single Default must undo all of it.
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
    // Chann_Total is set apart from the box, so the check after Default shows that Default writes
    // the program's count and not only the box.
    state->Chann_Total = 50;
    w->ProgressBar1->show();
    w->ProgressBar1->setValue(40);
    w->Label_tr_count->setCaption("x");

    w->Command_def->click();
    // Default puts back the program's shared channel count as well as the window's controls, so
    // other windows reading Chann_Total see 128.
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
    // Default also hides and zeroes the transfer bar and empties its counter, and it gives no
    // prompt.
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_TRUE(w->Label_tr_count->Caption().isEmpty());
    EXPECT_TRUE(prompts.shown().empty());
}

// With the emulated radio silent, the read started here never gets a reply, so the window stays
// busy through its waits and retries.
TEST_F(AltWindow, ButtonsAndTheCloseBoxAreRefusedWhileATransferRuns) {
    radio.faults.silent = true;
    w->Command_read->click();
    const auto refusals = [this](const char* when) {
        SCOPED_TRACE(when);
        // Default would set the count to 128 and empty the counter label, so unchanged markers
        // afterwards prove no refused button ran its action.
        state->Chann_Total = 77;
        w->Label_tr_count->setCaption("busy");
        prompts.clear();
        for (CommandButton* b :
             {w->Command_def, w->Command_read, w->Command_Write, w->Command_open, w->Command_save})
            b->click();
        // Each of the five buttons gives the same warning once, so five prompts are expected.
        EXPECT_EQ(prompts.shown(),
                  std::vector<Prompt>(5, {"Read-write operating with transceiver .",
                                          "Operate prompt", PromptIcon::Warning}));
        prompts.clear();
        // Both the Close button and the host's Unload are refused, which gives two warnings; the
        // window stays loaded, and the refused Open and Save leave no file dialog behind.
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
    // Fifty clock units in, the entry code is still going out.
    clock.advance(50);
    refusals("while the entry code goes out");
    // After a further 1100 units, the reply wait has run out and the line is closed, so the
    // refusals are checked again in the pause before a retry.
    clock.advance(1100); // the reply watch ran out: the pause before the retry
    ASSERT_FALSE(lines.back()->isOpen());
    refusals("in the pause before a retry");

    // Running the clock to idle lets every retry fail; the panel reports the fault, the window
    // leaves its busy state, and Close then works with no prompt.
    ASSERT_TRUE(clock.runUntilIdle());
    EXPECT_EQ(panel(2), "Communication fault.");
    EXPECT_FALSE(w->busy());
    prompts.clear();
    w->Command_close->click();
    deleteClosedWindows();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_Adj_Mod));
    EXPECT_TRUE(prompts.shown().empty());
}

// Each window opens its own file dialog, so the test can tell which dialog Close takes along.
TEST_F(AltWindow, CloseTakesAlongOnlyTheDialogItOpened) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    w->Command_open->click();
    tune->Command_save->click();
    ASSERT_TRUE(main->host().isLoaded(forms::Form_open_menu));
    ASSERT_TRUE(main->host().isLoaded(forms::Form_save_menu));
    // Closing the "alt-mod" window unloads only the open dialog it started; the save dialog,
    // opened by "alt-tune", stays and still names that window as its opener.
    w->Command_close->click();
    deleteClosedWindows();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_Adj_Mod));
    EXPECT_FALSE(main->host().isLoaded(forms::Form_open_menu));
    EXPECT_TRUE(main->host().isLoaded(forms::Form_save_menu));
    EXPECT_EQ(main->host().form<FileDialog>(forms::Form_save_menu)->Opener(), "frm_Adj_Tune");
}

// "alt-tune" was opened last and is active when the shared count changes; only the window that is
// activated afterwards refreshes its box.
TEST_F(AltWindow, ActivationShowsAChannelCountSetElsewhere) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(main->host().activeForm(), tune);
    state->Chann_Total = 64;
    w->Show();
    ASSERT_EQ(main->host().activeForm(), w);
    EXPECT_EQ(w->Text_chann_total->Text(), "64");
    // The tune window is never activated after the change, so its box keeps 128, which shows the
    // refresh happens on activation only.
    EXPECT_EQ(tune->Text_chann_total->Text(), "128");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AltWindow, InterlocksOfDualWatchCompanderAndScramblers) {
    // The six properties the interlocks touch, compared as one value through the defaulted ==.
    struct Look {
        int syn, tdr;
        bool tdrAb;
        int comp, scrA, scrB;
        bool operator==(const Look&) const = default;
    };
    // Reads the current state of the window into a Look.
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
        {"so does the other",
         [](AltOptionForm* f) { f->Check_comp->click(); },
         [](AltOptionForm* f) { f->Combo_scr_a->setListIndex(1); },
         {0, 1, true, 0, 1, 0}},
        {"unchecking the compander leaves the scramblers",
         [](AltOptionForm* f) { f->Check_comp->click(); },
         [](AltOptionForm* f) { f->Check_comp->click(); },
         {0, 1, true, 0, 0, 0}},
    };
    // Each case starts from Default, then sets the transmit band to B Band, so no case depends on
    // the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->Command_def->click();
        w->Combo_Tdr_ab->setListIndex(1);
        c.before(w);
        c.act(w);
        // Example: in "the compander turns both scramblers off", scrambler A is set to 3 and the
        // compander is then checked, which gives comp 1 with both scramblers back at 0, while dual
        // watch stays on from Default.
        EXPECT_EQ(look(), c.after);
        // Dual watch can disable the transmit-band list, but the chosen item survives the
        // disabling.
        EXPECT_EQ(w->Combo_Tdr_ab->Text(), "B Band") << "the choice stays while disabled";
    }
}

// Where a control lies in the window, in the window's own coordinates.
QRect placeOf(const QWidget& window, const QWidget& control) {
    // Maps the control's top-left into the window and keeps its size, so controls in different
    // frames can be compared in one coordinate space.
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// Each frame's lines as the window is designed, top to bottom, each line's controls left to
// right: every control inside its frame, on its line, after the one before it, and every line
// below the one before it. In both languages.
TEST_F(AltWindow, PlacesEveryControlOnItsLineOfItsFrame) {
    using Line = std::vector<const char*>;
    // clang-format off
    const struct {
        const char* frame;
        // The lines run top to bottom, and each line lists control names left to right.
        std::vector<Line> lines;
    } frames[] = {
        {"Frame1", {{"Label_Tot", "Combo_tot"}, {"Label_Sql", "Combo_sql_le"},
                    {"Label_voice", "Combo_voice"}}},
        {"Frame_Mode", {{"Option_freq", "Option_chann", "Label_Cht", "Text_chann_total"}}},
        {"Frame_band", {{"Option_band_a", "Option_band_b", "Check_tdr"}}},
        {"Frame_Chann", {{"Check_chann_menu", "Check_chann_init", "Check_chann_syn"},
                         {"Label_MDF_A", "Combo_MDF_A"}, {"Label_MDF_B", "Combo_MDF_B"}}},
        {"Frame5", {{"Label_Stdtmf", "Combo_dtmfst"},
                    {"Label_Vox", "Combo_vox", "Check_Lock"},
                    {"Label_Abr", "Combo_abr", "Check_Autolk"},
                    {"Label_Ring", "Combo_ring", "Check_bcl"},
                    {"Label_Scan_rev", "Combo_sc_rev", "Check_Beep"},
                    {"Label_ptt_id", "Combo_ptt_id", "Check_comp"},
                    {"Label_Ptt_Lt", "Combo_ptt_lt", "Label_save", "Combo_save"}}},
        {"Frame_A", {{"Label_Freq_a", "Text_Freq_a", "Label28"},
                     {"Label_Txp_a", "Combo_txp_a"},
                     {"Label_r_ctdcs_a", "Combo_r_ctdcs_a"},
                     {"Label_t_ctdcs_a", "Combo_t_ctdcs_a"},
                     {"Label_wn_a", "Combo_wn_a"},
                     {"Label_step_a", "Combo_step_a"},
                     {"Label_scr_a", "Combo_scr_a"},
                     {"Label_sft_d_a", "Combo_sft_d_a", "Combo_Offset_A"},
                     {"Label_Optsig_a", "Combo_Optsig_a"},
                     {"Label_Spmute_a", "Combo_Spmute_a"},
                     {"Label_S_info_a", "Combo_S_info_a"}}},
        {"Frame4", {{"Label_TX_Band", "Combo_Tdr_ab"}, {"Label_PF1", "Combo_pf1"},
                    {"Label_PF2", "Combo_pf2"}, {"Label_WT_LED", "Combo_wt_led"},
                    {"Label_RX_LED", "Combo_rx_led"}, {"Label_TX_LED", "Combo_tx_led"},
                    {"Label_MODE_PASS", "Text_menu_pwd"}}},
        {"Frame_B", {{"Label_Freq_b", "Text_Freq_b", "Label33"},
                     {"Label_txp_b", "Combo_txp_b"},
                     {"Label_r_ctdcs_b", "Combo_r_ctdcs_b"},
                     {"Label_t_ctdcs_b", "Combo_t_ctdcs_b"},
                     {"Label_wn_b", "Combo_wn_b"},
                     {"Label_step_b", "Combo_step_b"},
                     {"Label_scr_b", "Combo_scr_b"},
                     {"Label_sft_d_b", "Combo_sft_d_b", "Combo_offset_b"},
                     {"Label_OptSig_b", "Combo_OptSig_b"},
                     {"Label_Spmute_b", "Combo_Spmute_b"},
                     {"Label_S_info_b", "Combo_S_info_b"}}},
        {"Frame6", {{"Check_ANI"}, {"Check_Alarm_Sound"}, {"Check_radio"},
                    {"Check_alarm_TQ7old"}}},
        {"Frame2", {{"Label_rf", "Text_pvfo_d0", "Label_rt", "Text_pvfo_d1", "Label4"},
                    {"Label_tf", "Text_pvfo_t0", "Label_tt", "Text_pvfo_t1", "Label8"}}},
    };
    // clang-format on
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        if (chinese) {
            // reopenInChinese unloads the window and opens it again, so w points at the new
            // Chinese window for the second pass.
            ASSERT_NO_FATAL_FAILURE(reopenInChinese());
        }
        // Pending events are handled first, so the geometry is read after them.
        QCoreApplication::processEvents();
        for (const auto& f : frames) {
            SCOPED_TRACE(f.frame);
            const auto* frame = w->findChild<QWidget*>(f.frame);
            ASSERT_NE(frame, nullptr);
            // Starting at -1 lets the first line and the first control pass the "below" and "right
            // of" checks for any top or left of 0 or more.
            int lineBottom = -1;
            for (const Line& line : f.lines) {
                SCOPED_TRACE(line.front());
                int right = -1;
                int bottom = -1;
                QRect before;
                for (const char* name : line) {
                    const auto* c = w->findChild<QWidget*>(name);
                    ASSERT_NE(c, nullptr) << name;
                    // Controls are looked up on the whole window, so this confirms that each one
                    // really sits inside the frame named for it.
                    EXPECT_TRUE(frame->isAncestorOf(c)) << name << " lies outside its frame";
                    EXPECT_TRUE(c->isVisibleTo(w)) << name;
                    const QRect r = placeOf(*w, *c);
                    EXPECT_GT(r.left(), right) << name << " is not right of the control before";
                    // The first control of a line has nothing before it, so the overlap check
                    // starts with the second.
                    if (right >= 0) {
                        // The two controls count as one line when their vertical ranges share at
                        // least one row.
                        EXPECT_TRUE(r.top() <= before.bottom() && before.top() <= r.bottom())
                            << name << " is not on the line of the control before";
                    }
                    EXPECT_GT(r.top(), lineBottom) << name << " is not below the line before";
                    right = r.right();
                    before = r;
                    bottom = std::max(bottom, r.bottom());
                }
                // The next line must start below the lowest bottom of any control on this line,
                // not just its last control.
                lineBottom = bottom;
            }
        }
    }
}

// The frames and the controls on the window itself keep the design's arrangement: what the
// design puts left of or above another stays so, and so do the left, top and right edges it
// lines up (a design of 12270 x 9240 twips, shown smaller; the frames' heights follow their
// lines). In both languages, with the transfer's bar shown.
TEST_F(AltWindow, FramesAndButtonsStandAsDesigned) {
    // clang-format off
    const struct {
        const char* name;
        // Design units in twips; the window shows them scaled, so only the relations between them
        // are checked, never the sizes.
        int left, top, width, height; // twips
    } design[] = {
        {"Frame1", 120, 120, 3855, 1455},        {"Frame_Mode", 120, 1680, 3855, 735},
        {"Frame_band", 120, 2520, 3855, 735},    {"Frame_Chann", 120, 3360, 3855, 1575},
        {"Frame5", 120, 4920, 3855, 2895},       {"Frame_A", 4080, 120, 3015, 4815},
        {"Frame4", 4080, 4920, 3015, 2895},      {"Frame_B", 7200, 120, 3015, 4815},
        {"Frame6", 7200, 4920, 3015, 1815},      {"Frame2", 7200, 6720, 3015, 1095},
        {"Command_read", 720, 8520, 855, 495},   {"Command_Write", 2280, 8520, 855, 495},
        {"Command_def", 3840, 8520, 855, 495},   {"Command_save", 5400, 8520, 855, 495},
        {"Command_open", 7080, 8520, 855, 495},  {"Command_close", 8520, 8520, 855, 495},
        {"ProgressBar1", 120, 7920, 7575, 495},  {"Label_tr_count", 7800, 8040, 2415, 255},
    };
    // clang-format on
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        if (chinese) {
            ASSERT_NO_FATAL_FAILURE(reopenInChinese());
        }
        // The bar is shown so it is placed as it stands during a transfer.
        w->ProgressBar1->show();
        QCoreApplication::processEvents();
        std::vector<QRect> shown;
        for (const auto& d : design) {
            const auto* c = w->findChild<QWidget*>(d.name);
            ASSERT_NE(c, nullptr) << d.name;
            // Only controls placed directly on the window are listed here; the frames' contents
            // are checked by the test above.
            ASSERT_EQ(c->parentWidget(), w) << d.name << " stands on the window itself";
            shown.push_back(placeOf(*w, *c));
        }
        // Every ordered pair is checked, so each relation is tested from both sides.
        for (std::size_t i = 0; i < std::size(design); ++i)
            for (std::size_t j = 0; j < std::size(design); ++j) {
                if (i == j)
                    continue;
                const auto& p = design[i];
                const auto& q = design[j];
                const QRect& a = shown[i];
                const QRect& b = shown[j];
                const std::string pair = std::string(p.name) + " / " + q.name;
                // Example: Frame1 ends at 120 + 3855 = 3975 twips, before Frame_A's left edge of
                // 4080, so on screen Frame1's right edge must lie strictly left of Frame_A's;
                // designs that merely touch must not overlap on screen.
                if (p.left + p.width <= q.left) {
                    EXPECT_LT(a.right(), b.left()) << pair << ": left of";
                }
                if (p.top + p.height <= q.top) {
                    EXPECT_LT(a.bottom(), b.top()) << pair << ": above";
                }
                if (p.left == q.left) {
                    EXPECT_EQ(a.left(), b.left()) << pair << ": left edges level";
                }
                if (p.top == q.top) {
                    EXPECT_EQ(a.top(), b.top()) << pair << ": top edges level";
                }
                // Example: Frame_B ends at 7200 + 3015 = 10215 and so does Label_tr_count at 7800
                // + 2415, so their right edges must line up on screen.
                if (p.left + p.width == q.left + q.width) {
                    EXPECT_EQ(a.right(), b.right()) << pair << ": right edges level";
                }
            }
    }
}

TEST_F(AltWindow, TypedTextFallsBackToTheFirstItemOfAGuardedList) {
    // Every list of the window: a key typed into a guarded one brings back its first item; the
    // display modes, the side tone, the scan resume and the ring time have no guard, and the
    // typed text stands there with no item chosen.
    const struct {
        ComboBox* combo;
        // A null here marks a list with no guard, where the typed key is left standing.
        const char* first; // null: no guard
    } lists[] = {
        {w->Combo_tot, "15"},          {w->Combo_sql_le, "0"},        {w->Combo_voice, "OFF"},
        {w->Combo_vox, "OFF"},         {w->Combo_abr, "OFF"},         {w->Combo_ptt_id, "OFF"},
        {w->Combo_ptt_lt, "0"},        {w->Combo_save, "OFF"},        {w->Combo_Tdr_ab, "A Band"},
        {w->Combo_pf1, "OFF"},         {w->Combo_pf2, "OFF"},         {w->Combo_wt_led, "OFF"},
        {w->Combo_rx_led, "OFF"},      {w->Combo_tx_led, "OFF"},      {w->Combo_txp_a, "HIGH"},
        {w->Combo_txp_b, "HIGH"},      {w->Combo_wn_a, "WIDE"},       {w->Combo_wn_b, "WIDE"},
        {w->Combo_sft_d_a, "OFF"},     {w->Combo_sft_d_b, "OFF"},     {w->Combo_Offset_A, "00.000"},
        {w->Combo_offset_b, "00.000"}, {w->Combo_scr_a, "OFF"},       {w->Combo_scr_b, "OFF"},
        {w->Combo_step_a, "5.00 KHZ"}, {w->Combo_step_b, "5.00 KHZ"}, {w->Combo_Optsig_a, "OFF"},
        {w->Combo_OptSig_b, "OFF"},    {w->Combo_Spmute_a, "QT/DQT"}, {w->Combo_Spmute_b, "QT/DQT"},
        {w->Combo_S_info_a, "1"},      {w->Combo_S_info_b, "1"},      {w->Combo_r_ctdcs_a, "OFF"},
        {w->Combo_t_ctdcs_a, "OFF"},   {w->Combo_r_ctdcs_b, "OFF"},   {w->Combo_t_ctdcs_b, "OFF"},
        {w->Combo_MDF_A, nullptr},     {w->Combo_MDF_B, nullptr},     {w->Combo_dtmfst, nullptr},
        {w->Combo_sc_rev, nullptr},    {w->Combo_ring, nullptr},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.combo->objectName().toStdString());
        // The key goes to the list as a user's keystroke would; a guarded list answers by choosing
        // item 0.
        QTest::keyClicks(l.combo, "7");
        if (l.first != nullptr) {
            EXPECT_EQ(l.combo->ListIndex(), 0);
            EXPECT_EQ(l.combo->Text(), l.first);
        } else {
            // An unguarded list keeps the typed text with no item chosen.
            EXPECT_EQ(l.combo->ListIndex(), -1);
            EXPECT_TRUE(l.combo->Text().endsWith(QLatin1Char('7')));
        }
    }

    // A CTCSS tone without an item is shown as its text, which no guard touches: a tone the
    // window shows is never taken for typing, also after a key that typed nothing.
    QTest::keyClick(w->Combo_t_ctdcs_b, Qt::Key_Escape);
    // loadRows writes the values into a temporary file, answers the window's own open request with
    // it and runs Timer4_Timer; the indexes are row * 16 + column within twelve rows of 16.
    loadRows(
        rowsWith({{7 * 16 + 6, 0x01}, {7 * 16 + 7, 0x00}, {7 * 16 + 8, 0x58}, {7 * 16 + 9, 0x02}}));
    EXPECT_EQ(w->Combo_r_ctdcs_a->Text(), "D023N");
    // The shown tone matches no item, hence ListIndex -1, yet it stays as it is even though Escape
    // went to a tone list just before.
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "60.0");
    EXPECT_EQ(w->Combo_t_ctdcs_a->ListIndex(), -1);
    // The key still guards what the user types next.
    QTest::keyClicks(w->Combo_t_ctdcs_a, "1");
    EXPECT_EQ(w->Combo_t_ctdcs_a->Text(), "OFF");
}

// What a read or a file shows runs no control rule: every box shows its own byte, and only what
// a rule does besides setting a value (the transmit band's list enabled with dual watch) follows.
TEST_F(AltWindow, ShownBytesAreShownAsTheyAre) {
    // 7 * 16 + 14 = 126, and the B-side byte is 9 * 16 + 14 = 158, in the same row-and-column
    // layout as loadRows.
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
        // The transmit-band list follows dual watch even after a load, the only rule effect a load
        // keeps.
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
        // 99 differs from both the loaded total and the default, so reading 128 afterwards proves
        // the load wrote the default into the program's count.
        state->Chann_Total = 99;
        prompts.clear();
        loadRows(rowsWith({{46, total}}));
        // Only the success prompt appears, with no warning about the out-of-range total.
        EXPECT_EQ(promptTexts(),
                  (std::vector<QString>{"Succeed fold the optional parameters from file."}));
        EXPECT_EQ(w->Text_chann_total->Text(), "128");
        EXPECT_EQ(state->Chann_Total, 128);
    }
}

// Both windows are open at once; changes to one and a load into the other must not cross over.
TEST_F(AltWindow, TwoWindowsKeepTheirOwnControls) {
    AltOptionForm* tune = open("alt-tune", forms::frm_Adj_Tune);
    ASSERT_NE(tune, nullptr);
    ASSERT_NE(main->host().form<AltOptionForm>(forms::frm_Adj_Mod), nullptr);
    EXPECT_EQ(tune->Caption(), "Optional Features");
    w->Combo_tot->setListIndex(7);
    w->Check_comp->click();
    // Only the tune window gets the file: byte 6 = 20 shows as a timeout of "315" and byte 33 = 9
    // as ring time "9", while its compander stays 0 because byte 34 is 0.
    loadRows(rowsWith({{6, 20}, {33, 9}}), tune);
    // The "alt-mod" window keeps what was set on it: timeout index 7 ("120"), the default ring
    // time 5 and the checked compander.
    EXPECT_EQ(w->Combo_tot->Text(), "120");
    EXPECT_EQ(w->Combo_ring->Text(), "5");
    EXPECT_EQ(w->Check_comp->Value(), 1);
    EXPECT_EQ(tune->Combo_tot->Text(), "315");
    EXPECT_EQ(tune->Combo_ring->Text(), "9");
    EXPECT_EQ(tune->Check_comp->Value(), 0);
}

} // namespace
} // namespace zepha::test
