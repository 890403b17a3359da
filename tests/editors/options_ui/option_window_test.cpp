/*
 * Tests the options window opened from the Edit menu against the memory image. Each test edits
 * cells through opt, vfoA and vfoB or fillRows, then opens the window and checks the shown fields
 * and the bytes. The tests cover erased, start-up and out-of-range bytes, which the window shows
 * without storing anything back. They also check that bits and ticks the window does not own
 * survive displays and edits, and that Default restores only the option and VFO rows. The rest
 * covers how a running transfer blocks Default and Close, how Close unloads the file dialogs, and
 * how texts keep the language the window opened in.
 */
#include "option_window_fixture.h"

#include "editors/options/option_default.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

#include <QDir>
#include <QPixmap>

#include <functional>

namespace zepha::test {
namespace {

using Bytes = std::vector<int>;

using OptionWindow = OptionWindowTest;

// Every option row (226..229) and both VFO records (240..243) are set to 0xFF before the window
// reads them.
TEST_F(OptionWindow, OpensOnABlankImage) {
    fillRows(226, 229, 0xFF);
    fillRows(240, 243, 0xFF);
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    // Option_Loaded reads -1 while the window is loaded; the transfer test sees it return to 0
    // only after a successful close.
    EXPECT_EQ(state->Option_Loaded, -1);

    // Every field shows what it can of the erased bytes, and every byte stays as it was.
    EXPECT_EQ(optionBytes(), Bytes(64, 0xFF));
    // Four option rows make 64 bytes, and each VFO record is two rows, or 32 bytes.
    EXPECT_EQ(vfoBytes(240), Bytes(32, 0xFF));
    EXPECT_EQ(vfoBytes(242), Bytes(32, 0xFF));
    // Digits that are no frequency show the band's default.
    EXPECT_EQ(w->Text_Freq_a->Text(), "400.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "400.02500");
    EXPECT_EQ(w->Text_Range_A->Text(), "400 - 519.9950");
    EXPECT_EQ(w->Text_Range_B->Text(), "400 - 519.9950");
    // Showing sets no band limits: they stay those of the bands start-up left in the image.
    EXPECT_EQ((std::vector<double>{state->vfoBandA.low, state->vfoBandA.high, state->vfoBandB.low,
                                   state->vfoBandB.high}),
              (std::vector<double>{130, 180, 400, 520}));

    // The erased channel total is shown, not refused as a typed one would be, and stays as it was.
    EXPECT_TRUE(promptTexts().empty());
    // The box shows 200 while Chann_Total keeps the start-up 128, and no Chann_Total_Warning
    // prompt appears.
    EXPECT_EQ(w->Text_chann_total->Text(), "200");
    EXPECT_EQ(state->Chann_Total, 128);

    // Each pair is a list and the text it must show for the 0xFF bytes; a failure names the list
    // through its objectName.
    const std::pair<ComboBox*, const char*> shown[] = {
        {w->Combo_tot, "600"},       {w->Combo_sql, "9"},
        {w->Combo_vox, "10"},        {w->Combo_abr, "5"},
        {w->Combo_voice, "Chinese"}, {w->Combo_dtmfst, "KB DTMFST + Send ANI DTMFST"},
        {w->Combo_sc_rev, "SE"},     {w->Combo_ptt_id, "BOTH"},
        {w->Combo_ptt_lt, "30"},     {w->Combo_MDF_A, "Channel+Frequency"},
        {w->Combo_save, "1:6"},      {w->Combo_Tdr_ab, "B Band"},
        {w->Combo_AL_Mode, "CODE"},  {w->Combo_Offset_A, "99.950MHZ"},
        {w->Combo_r_ctdcs_a, "OFF"}, {w->Combo_sft_d_b, "-"},
        {w->Combo_S_info_b, "15"},   {w->Combo_step_a, "25.00 KHZ"},
        {w->Combo_txp_a, "LOW"},     {w->Combo_wn_b, "NARROR"},
    };
    for (const auto& [combo, text] : shown)
        EXPECT_EQ(combo->Text(), text) << combo->objectName().toStdString();
    // Every one of these boxes reads its 0xFF byte as ticked, so each must hold 1.
    for (CheckBox* box :
         {w->Check_tdr, w->Check_Beep, w->Check_Autolk, w->Check_bcl, w->Check_Lock,
          w->Check_chann_menu, w->Check_chann_init, w->Check_Alarm_Sound, w->Check_radio})
        EXPECT_EQ(box->Value(), 1) << box->objectName().toStdString();
    EXPECT_TRUE(w->Option_chann->Value());
    EXPECT_TRUE(w->Option_band_b->Value());
    EXPECT_EQ(w->Text_menu_pwd->Text(), "") << "erased bytes make no password to show";
    // No transfer has started, so the progress bar stays hidden.
    EXPECT_FALSE(w->ProgressBar1->Visible());
}

// The bytes are copied before open(), so equal bytes afterwards prove that showing the window
// wrote nothing back.
TEST_F(OptionWindow, OpensOnTheStartUpImage) {
    const Bytes options = optionBytes();
    const Bytes vfoA = vfoBytes(240);
    const Bytes vfoB = vfoBytes(242);
    frm_option* w = open();
    ASSERT_NE(w, nullptr);

    // Side B's tones are off as 0xFF pairs, which the window would store as 0x00 pairs: shown,
    // they stay as they are.
    EXPECT_EQ(optionBytes(), options);
    EXPECT_EQ(vfoBytes(240), vfoA);
    EXPECT_EQ(vfoBytes(242), vfoB);
    EXPECT_EQ(w->Combo_r_ctdcs_b->Text(), "OFF");
    EXPECT_EQ(w->Text_Freq_a->Text(), "136.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "479.97500");
    EXPECT_EQ(w->Text_Range_A->Text(), "130 - 179.9950");
    EXPECT_EQ(w->Text_Range_B->Text(), "400 - 519.9950");
    EXPECT_EQ((std::vector<double>{state->vfoBandA.low, state->vfoBandA.high, state->vfoBandB.low,
                                   state->vfoBandB.high}),
              (std::vector<double>{130, 180, 400, 520}));
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "730492");
    // Dual watch is off, but the box never changed, so its list keeps its first state.
    EXPECT_EQ(w->Check_tdr->Value(), 0);
    EXPECT_TRUE(w->Combo_Tdr_ab->Enabled());
    EXPECT_EQ(w->Caption(), "Optional Features");
    // These controls are hidden or disabled on the start-up image: the read button, side A's mute
    // list, the sync box and side A's range text.
    EXPECT_FALSE(w->Command_read->Visible());
    EXPECT_FALSE(w->Combo_Spmute_a->Visible());
    EXPECT_FALSE(w->Check_chann_syn->Visible());
    EXPECT_FALSE(w->Text_Range_A->Enabled());
}

// Cells hold values outside 0..255, both negative and above 255, and each list falls back to its
// last item.
TEST_F(OptionWindow, CellsOutsideTheByteRangeShowTheLastItem) {
    opt(6) = -1;    // time-out
    opt(16) = 1000; // voice
    // A dual-watch byte of -7 still shows the box ticked.
    opt(0) = -7;    // dual watch
    vfoA(26) = -5;  // band
    // One VFO cell feeds two lists, the shift direction and the signal code, so both must show
    // their last items.
    vfoB(28) = -1;  // shift and signal code
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo_tot->Text(), "600");
    EXPECT_EQ(w->Combo_voice->Text(), "Chinese");
    EXPECT_EQ(w->Check_tdr->Value(), 1);
    EXPECT_EQ(w->Combo_Band_A->Text(), "UHF");
    EXPECT_EQ(w->Combo_sft_d_b->Text(), "-");
    EXPECT_EQ(w->Combo_S_info_b->Text(), "15");
    // The cells keep their out-of-range values, so showing the window clamps only the display and
    // not the image.
    EXPECT_EQ((Bytes{opt(6), opt(16), opt(0), vfoA(26), vfoB(28)}), (Bytes{-1, 1000, -7, -5, -1}));
}

// Bits 0x04, 0x20 and 0x40 of byte 42 belong to no field of the window; Beep and Lock stay
// ticked, and Lock's byte stays 5, through every display and every edit of another field.
TEST_F(OptionWindow, CarriedFlagsAndTicksSurviveDisplaysAndEdits) {
    // 0x64 | 0x01 gives 0x65: the three carried bits plus the channel-mode menu bit that
    // Check_chann_menu owns.
    opt(42) = 0x64 | 0x01; // carried bits and the channel-mode menu
    opt(15) = 1;           // Beep
    opt(45) = 5;           // Lock, as any non-zero byte
    frm_option* w = open();
    ASSERT_NE(w, nullptr);

    // The steps run in order on one window, so each check also covers every earlier edit; "opened"
    // does nothing and so checks the first display.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"opened", [] {}},
        {"display", [this, w] { w->Disp_Option(*state); }},
        {"activation", [w] { w->Form_Activate(); }},
        {"menu cleared", [w] { w->Check_chann_menu->setValue(0); }},
        {"radio ticked", [w] { w->Check_radio->setValue(1); }},
        {"band B", [w] { w->Option_band_b->setValue(true); }},
        {"band A", [w] { w->Option_band_a->setValue(true); }},
        {"time-out", [w] { w->Combo_tot->setListIndex(7); }},
        {"alarm mode SITE", [w] { w->Combo_AL_Mode->setListIndex(0); }},
        {"frequency check", [w] { w->Text_Freq_a->LostFocus(); }},
        {"UHF on side A", [w] { w->Combo_Band_A->setListIndex(1); }},
        {"password",
         [w] {
             w->Text_menu_pwd->setText("111111");
             w->Text_menu_pwd->LostFocus();
         }},
        {"display again", [this, w] { w->Disp_Option(*state); }},
    };
    for (const auto& [name, step] : steps) {
        // The step name is attached to any failure inside this loop.
        SCOPED_TRACE(name);
        step();
        // Only the carried bits are masked in, because the menu bit 0x01 changes at "menu
        // cleared".
        EXPECT_EQ(opt(42) & 0x64, 0x64);
        EXPECT_EQ(w->Check_Beep->Value(), 1);
        EXPECT_EQ(w->Check_Lock->Value(), 1);
        EXPECT_EQ(opt(15), 1);
        EXPECT_EQ(opt(45), 5);
    }
    // The final value 0x74 keeps the carried 0x64, has lost the menu bit 0x01, and holds the 0x10
    // that the steps set.
    EXPECT_EQ(opt(42), 0x64 | 0x10);
}

// Default must rewrite the owned option and VFO bytes and leave every byte outside them untouched.
TEST_F(OptionWindow, DefaultRestoresTheFieldsAndKeepsTheRest) {
    // Bytes no field owns: option bytes 33..41 and 57..63, VFO bytes 0..7 and 27; and the rows
    // of the other editors.
    std::vector<std::pair<Int16*, Int16>> kept;
    // mark writes a value into a cell and records its address and value in kept, for a comparison
    // after Default.
    auto mark = [&](Int16& cell, int v) {
        cell = static_cast<Int16>(v);
        kept.emplace_back(&cell, static_cast<Int16>(v));
    };
    // Each planted value differs by cell, for example opt(33) gets 0x30 + 33 = 0x51 and vfoB(27)
    // gets 0x70 + 27 = 0x8B, so a byte moved between cells would show.
    for (int i : {33, 37, 41, 57, 60, 63})
        mark(opt(i), 0x30 + i);
    for (int j : {0, 7, 27}) {
        mark(vfoA(j), 0x50 + j);
        mark(vfoB(j), 0x70 + j);
    }
    // These cells lie in other editors' rows: row 5, the first DTMF row and the current-channel
    // row.
    mark(state->Mem_Image(5, 3), 0x12);
    mark(state->Mem_Image(memmap::Dtmf_Rows.first, 0), 9);
    mark(state->Mem_Image(memmap::Cur_Chann_Row, 6), 4);

    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    // These edits move fields away from the defaults so that Default has something to restore; the
    // channel total only commits on LostFocus.
    w->Combo_tot->setListIndex(20);
    w->Check_Beep->setValue(0);
    w->Combo_Band_A->setListIndex(1);
    w->Text_chann_total->setText("64");
    w->Text_chann_total->LostFocus();
    ASSERT_EQ(state->Chann_Total, 64);
    // The progress bar and label are set as if a transfer were running, so that Default can be
    // seen clearing them.
    w->ProgressBar1->setVisible(true);
    w->Label_tr_count->setCaption("Reading 3 Data Block");

    w->Command_def_Click();

    EXPECT_EQ(state->Chann_Total, 128);
    for (const auto& [cell, v] : kept)
        EXPECT_EQ(*cell, v);
    // The expected bytes come from running Option_Default on a copy of the whole state, so no
    // default byte is written into the test.
    ProgramState defaults = *state;
    Option_Default(defaults);
    // The option fields and the VFO records are the defaults as they are (side B's tones off
    // as 0xFF pairs): showing them stores nothing.
    EXPECT_EQ(optionBytes(), [&] {
        Bytes b;
        for (int i = 0; i < 64; ++i)
            b.push_back(defaults.Mem_Image(226 + i / 16, i % 16));
        return b;
    }());
    for (int r = 240; r <= 243; ++r)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(state->Mem_Image(r, c), defaults.Mem_Image(r, c)) << r << "," << c;
    EXPECT_EQ(vfoB(22), 0xFF);
    EXPECT_EQ(w->Text_Freq_a->Text(), "136.02500");
    EXPECT_EQ(w->Text_Freq_b->Text(), "479.97500");
    EXPECT_EQ(w->Combo_Band_A->Text(), "VHF");
    EXPECT_EQ(w->Text_menu_pwd->Text(), "730492");
    EXPECT_EQ(w->Text_chann_total->Text(), "128");
    EXPECT_EQ(w->Check_Beep->Value(), 1);
    EXPECT_FALSE(w->ProgressBar1->Visible());
    EXPECT_EQ(w->Label_tr_count->Caption(), "");
    EXPECT_EQ(prompts.shown(), std::vector<Prompt>{});
}

// While a transfer runs, Default, Close, reopening and exiting are all refused with a prompt and
// change nothing.
TEST_F(OptionWindow, DefaultAndCloseAreRefusedWhileTheTransferRuns) {
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    w->Combo_tot->setListIndex(20);
    // The read starts on the virtual clock; advancing 100 leaves it partway through, so busy() is
    // true.
    w->Command_read_Click();
    clock.advance(100); // entry code on its way
    ASSERT_TRUE(w->busy());
    // The image is copied so the refused actions can be shown to leave every byte unchanged.
    const MemImage before = state->Mem_Image;

    // Four prompts follow in call order: Default's transceiver warning first, then one "don't
    // close" warning each for close, reopen and exit.
    w->Command_def_Click();
    w->Command_close_Click();
    EXPECT_EQ(open(), w) << "the menu cannot reopen a busy window";
    EXPECT_FALSE(main->exitProgram());
    EXPECT_EQ(prompts.shown(), (std::vector<Prompt>{
                                   {"Read-write operating with transceiver .", "Operate prompt",
                                    PromptIcon::Warning},
                                   {"Read-write operating，don't close the window.,",
                                    "Operate prompt", PromptIcon::Warning},
                                   {"Read-write operating，don't close the window.,",
                                    "Operate prompt", PromptIcon::Warning},
                                   {"Read-write operating，don't close the window.,",
                                    "Operate prompt", PromptIcon::Warning},
                               }));
    // The refused actions leave Option_Loaded at -1, and the emulated radio's serial line stays
    // open.
    EXPECT_EQ(state->Mem_Image, before);
    EXPECT_EQ(state->Option_Loaded, -1);
    EXPECT_TRUE(lines.back()->isOpen());

    // Running the clock until idle lets the read finish, and only then does close unload the
    // window and set Option_Loaded to 0.
    ASSERT_TRUE(clock.runUntilIdle());
    ASSERT_FALSE(w->busy());
    w->Command_close_Click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_option));
    EXPECT_EQ(state->Option_Loaded, 0);
}

TEST_F(OptionWindow, CloseAlsoClosesTheOptionFileDialogs) {
    // Plain Form dialogs are registered under the two names so that the window's open and save
    // calls have forms to load.
    for (const char* name : {"Form_open_menu", "Form_save_menu"})
        main->host().registerForm(name, FormKind::Dialog,
                                  [name](FormHost& h) { return std::make_unique<Form>(name, h); });
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    w->Show_Open_Dialog();
    w->Show_Save_Dialog();
    ASSERT_TRUE(main->host().isLoaded("Form_open_menu"));
    ASSERT_TRUE(main->host().isLoaded("Form_save_menu"));

    // Closing the options window must also unload both file dialogs it opened.
    w->Command_close_Click();
    EXPECT_FALSE(main->host().isLoaded(forms::frm_option));
    EXPECT_FALSE(main->host().isLoaded("Form_open_menu"));
    EXPECT_FALSE(main->host().isLoaded("Form_save_menu"));
}

TEST_F(OptionWindow, CaptionsAndListsKeepTheLanguageTheyOpenedIn) {
    // The language is switched to Chinese before the window opens, so it builds its captions and
    // lists in Chinese.
    main->Language_chn_Click();
    frm_option* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "可选参数编辑");
    EXPECT_EQ(w->Option_band_b->Caption(), "B 频段");
    EXPECT_EQ(w->Combo_vox->List(0), "关");
    EXPECT_EQ(w->Combo_r_ctdcs_a->List(0), "关");
    EXPECT_EQ(w->Combo_r_ctdcs_a->List(2001), "D023N");

    // Switching to English on an open window changes none of its lists or captions; only a window
    // opened again through the menu shows English.
    main->Language_eng_Click();
    EXPECT_EQ(w->Combo_vox->List(0), "关");
    EXPECT_EQ(w->Label_Tot->Caption(), "发射超时定时器（秒）");
    w = open();
    EXPECT_EQ(w->Combo_vox->List(0), "OFF");
    EXPECT_EQ(w->Option_band_b->Caption(), "B Bans");
    EXPECT_EQ(w->Option_freq->Caption(), "Frequency ");
}

// Pictures of the window for people to look at.
TEST_F(OptionWindow, GrabInBothLanguages) {
    // ZEPHA_TEST_OUTPUT comes from the build; mkpath creates the folder if it is missing.
    const QString dir = QStringLiteral(ZEPHA_TEST_OUTPUT);
    QDir().mkpath(dir);
    // The main window gets a fixed size, so both pictures have the same dimensions.
    main->resize(1024, 768);
    for (bool chinese : {false, true}) {
        // The first pass stays in English and the second switches to Chinese, giving one picture
        // per language.
        if (chinese)
            main->Language_chn_Click();
        ASSERT_NE(open(), nullptr);
        const QPixmap shot = main->grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(dir + (chinese ? "/option-window-zh.png" : "/option-window-en.png")));
    }
}

} // namespace
} // namespace zepha::test
