/*
 * Builds, places and captions every control of the alternative option window, in three steps the
 * form calls on its controls part. buildControls creates each frame and its controls in tab order,
 * taking the rows both option windows share from option_rows and creating the rest by name. It
 * then fills the tables that tie each option list, check box and VFO list identifier to its
 * control. layOutControls finds the VFO lists through those tables (VfoControls::list), so it has
 * to run after buildControls. captionControls sets the captions in English or Chinese, and
 * finishes with the captions the shared rows carry.
 */
#include "editors/options_alt/alt_option_form_controls.h"

#include "editors/options/option_rows.h"
#include "link/editor_buttons.h"
#include "platform/bilingual_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <utility>

namespace zepha {

using alt::AltCheck;
using alt::AltList;
namespace rows = option_rows;

namespace {

// Frames hold their lines close together: the window has to fit a small screen.
QGridLayout* frameGrid(QWidget* frame) {
    // The grid is created with the frame as its parent, so it becomes the frame's layout; callers
    // add their lines to the grid this returns.
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace

// A plain scan of this side's lists: the first entry with that identifier wins, and null comes
// back for an identifier the side does not hold, such as AltList::Tot.
ComboBox* AltOptionControls::VfoControls::list(AltList l) const {
    for (const auto& [which, combo] : lists)
        if (which == l)
            return combo;
    return nullptr;
}

// ---- Controls ----

void AltOptionControls::buildControls(Form& form) {
    // Created in tab order, frame by frame as the window shows them.
    Frame1 = new Frame("Frame1", &form);
    // option_rows builds the label and list (or the check box) of a row the options editor also
    // shows; controls only this window has are created directly with their names, as the Sql pair
    // below.
    rows::build(rows::Tot, Frame1, Label_Tot, Combo_tot);
    Label_Sql = new Label("Label_Sql", Frame1);
    Combo_sql_le = new ComboBox("Combo_sql_le", Frame1);
    rows::build(rows::Voice, Frame1, Label_voice, Combo_voice);

    // Mode and band each sit in a frame of their own, with the channel total box beside the mode
    // buttons.
    Frame_Mode = new Frame("Frame_Mode", &form);
    Option_freq = new OptionButton("Option_freq", Frame_Mode);
    Option_chann = new OptionButton("Option_chann", Frame_Mode);
    Label_Cht = new Label("Label_Cht", Frame_Mode);
    Text_chann_total = new TextBox("Text_chann_total", Frame_Mode);

    Frame_band = new Frame("Frame_band", &form);
    Option_band_a = new OptionButton("Option_band_a", Frame_band);
    Option_band_b = new OptionButton("Option_band_b", Frame_band);
    Check_tdr = new CheckBox("Check_tdr", Frame_band);

    Frame_Chann = new Frame("Frame_Chann", &form);
    // For a check row, the shared builder returns the created check box instead of filling a label
    // and a list.
    Check_chann_menu = rows::build(rows::Chann_Menu, Frame_Chann);
    Check_chann_init = rows::build(rows::Chann_Init, Frame_Chann);
    Check_chann_syn = new CheckBox("Check_chann_syn", Frame_Chann);
    rows::build(rows::MDF_A, Frame_Chann, Label_MDF_A, Combo_MDF_A);
    rows::build(rows::MDF_B, Frame_Chann, Label_MDF_B, Combo_MDF_B);

    Frame5 = new Frame("Frame5", &form);
    rows::build(rows::Dtmfst, Frame5, Label_Stdtmf, Combo_dtmfst);
    rows::build(rows::Vox, Frame5, Label_Vox, Combo_vox);
    Check_Lock = rows::build(rows::Lock, Frame5);
    rows::build(rows::Abr, Frame5, Label_Abr, Combo_abr);
    Check_Autolk = rows::build(rows::Autolk, Frame5);
    Label_Ring = new Label("Label_Ring", Frame5);
    Combo_ring = new ComboBox("Combo_ring", Frame5);
    Check_bcl = rows::build(rows::Bcl, Frame5);
    rows::build(rows::Sc_Rev, Frame5, Label_Scan_rev, Combo_sc_rev);
    Check_Beep = rows::build(rows::Beep, Frame5);
    rows::build(rows::Ptt_Id, Frame5, Label_ptt_id, Combo_ptt_id);
    Check_comp = new CheckBox("Check_comp", Frame5);
    rows::build(rows::Ptt_Lt, Frame5, Label_Ptt_Lt, Combo_ptt_lt);
    rows::build(rows::Save, Frame5, Label_save, Combo_save);

    Frame_A = new Frame("Frame_A", &form);
    Label_Freq_a = new Label("Label_Freq_a", Frame_A);
    Text_Freq_a = new TextBox("Text_Freq_a", Frame_A);
    Label28 = new Label("Label28", Frame_A);
    // The VFO rows come in pairs, .a for Frame_A and .b for Frame_B, so both sides are built from
    // the same row description.
    rows::build(rows::Txp.a, Frame_A, Label_Txp_a, Combo_txp_a);
    Label_r_ctdcs_a = new Label("Label_r_ctdcs_a", Frame_A);
    Combo_r_ctdcs_a = new ComboBox("Combo_r_ctdcs_a", Frame_A);
    Label_t_ctdcs_a = new Label("Label_t_ctdcs_a", Frame_A);
    Combo_t_ctdcs_a = new ComboBox("Combo_t_ctdcs_a", Frame_A);
    rows::build(rows::Wn.a, Frame_A, Label_wn_a, Combo_wn_a);
    rows::build(rows::Step.a, Frame_A, Label_step_a, Combo_step_a);
    Label_scr_a = new Label("Label_scr_a", Frame_A);
    Combo_scr_a = new ComboBox("Combo_scr_a", Frame_A);
    rows::build(rows::Sft_D.a, Frame_A, Label_sft_d_a, Combo_sft_d_a);
    Combo_Offset_A = new ComboBox("Combo_Offset_A", Frame_A);
    rows::build(rows::Optsig.a, Frame_A, Label_Optsig_a, Combo_Optsig_a);
    rows::build(rows::Spmute.a, Frame_A, Label_Spmute_a, Combo_Spmute_a);
    rows::build(rows::S_Info.a, Frame_A, Label_S_info_a, Combo_S_info_a);

    Frame4 = new Frame("Frame4", &form);
    Label_TX_Band = new Label("Label_TX_Band", Frame4);
    Combo_Tdr_ab = new ComboBox("Combo_Tdr_ab", Frame4);
    Label_PF1 = new Label("Label_PF1", Frame4);
    Combo_pf1 = new ComboBox("Combo_pf1", Frame4);
    Label_PF2 = new Label("Label_PF2", Frame4);
    Combo_pf2 = new ComboBox("Combo_pf2", Frame4);
    Label_WT_LED = new Label("Label_WT_LED", Frame4);
    Combo_wt_led = new ComboBox("Combo_wt_led", Frame4);
    Label_RX_LED = new Label("Label_RX_LED", Frame4);
    Combo_rx_led = new ComboBox("Combo_rx_led", Frame4);
    Label_TX_LED = new Label("Label_TX_LED", Frame4);
    Combo_tx_led = new ComboBox("Combo_tx_led", Frame4);
    Label_MODE_PASS = new Label("Label_MODE_PASS", Frame4);
    Text_menu_pwd = new TextBox("Text_menu_pwd", Frame4);

    Frame_B = new Frame("Frame_B", &form);
    Label_Freq_b = new Label("Label_Freq_b", Frame_B);
    Text_Freq_b = new TextBox("Text_Freq_b", Frame_B);
    Label33 = new Label("Label33", Frame_B);
    rows::build(rows::Txp.b, Frame_B, Label_txp_b, Combo_txp_b);
    Label_r_ctdcs_b = new Label("Label_r_ctdcs_b", Frame_B);
    Combo_r_ctdcs_b = new ComboBox("Combo_r_ctdcs_b", Frame_B);
    Label_t_ctdcs_b = new Label("Label_t_ctdcs_b", Frame_B);
    Combo_t_ctdcs_b = new ComboBox("Combo_t_ctdcs_b", Frame_B);
    rows::build(rows::Wn.b, Frame_B, Label_wn_b, Combo_wn_b);
    rows::build(rows::Step.b, Frame_B, Label_step_b, Combo_step_b);
    Label_scr_b = new Label("Label_scr_b", Frame_B);
    Combo_scr_b = new ComboBox("Combo_scr_b", Frame_B);
    rows::build(rows::Sft_D.b, Frame_B, Label_sft_d_b, Combo_sft_d_b);
    Combo_offset_b = new ComboBox("Combo_offset_b", Frame_B);
    rows::build(rows::Optsig.b, Frame_B, Label_OptSig_b, Combo_OptSig_b);
    rows::build(rows::Spmute.b, Frame_B, Label_Spmute_b, Combo_Spmute_b);
    rows::build(rows::S_Info.b, Frame_B, Label_S_info_b, Combo_S_info_b);

    Frame6 = new Frame("Frame6", &form);
    Check_ANI = new CheckBox("Check_ANI", Frame6);
    Check_Alarm_Sound = rows::build(rows::Alarm_Sound, Frame6);
    Check_radio = rows::build(rows::Radio, Frame6);
    Check_alarm_TQ7old = new CheckBox("Check_alarm_TQ7old", Frame6);

    Frame2 = new Frame("Frame2", &form);
    Label_rf = new Label("Label_rf", Frame2);
    Text_pvfo_d0 = new TextBox("Text_pvfo_d0", Frame2);
    Label_rt = new Label("Label_rt", Frame2);
    Text_pvfo_d1 = new TextBox("Text_pvfo_d1", Frame2);
    Label4 = new Label("Label4", Frame2);
    Label_tf = new Label("Label_tf", Frame2);
    Text_pvfo_t0 = new TextBox("Text_pvfo_t0", Frame2);
    Label_tt = new Label("Label_tt", Frame2);
    Text_pvfo_t1 = new TextBox("Text_pvfo_t1", Frame2);
    Label8 = new Label("Label8", Frame2);

    // layOutControls later places ProgressBar1, Label_tr_count and the six command buttons, none
    // of which are created above, so this call must come before the layout step.
    buildFileEditorControls(form);

    // The captions no code sets.
    for (Label* mhz : {Label28, Label33, Label4, Label8})
        mhz->setCaption(QStringLiteral("MHZ"));

    // Each box as wide as the longest text it is meant to hold.
    for (TextBox* freq : {Text_Freq_a, Text_Freq_b})
        freq->setLongestTexts({QStringLiteral("0000.00000")});
    // Each box gets the sample texts it must fit. The channel total holds three digits ("200"),
    // the password six, and each limit box three, while a frequency takes "0000.00000", four
    // digits, a point and five more.
    Text_chann_total->setLongestTexts({QStringLiteral("200")});
    Text_menu_pwd->setLongestTexts({QStringLiteral("000000"), QStringLiteral("888888")});
    for (TextBox* limit : {Text_pvfo_d0, Text_pvfo_d1, Text_pvfo_t0, Text_pvfo_t1})
        limit->setLongestTexts({QStringLiteral("000"), QStringLiteral("888")});

    // 19 option-block lists, each tied to its combo. Sql_Le and Ring are here though their rows
    // were built by hand rather than through option_rows.
    optionLists_ = {{
        {AltList::Tot, Combo_tot},       {AltList::Sql_Le, Combo_sql_le},
        {AltList::Voice, Combo_voice},   {AltList::MDF_A, Combo_MDF_A},
        {AltList::MDF_B, Combo_MDF_B},   {AltList::Dtmfst, Combo_dtmfst},
        {AltList::Vox, Combo_vox},       {AltList::Abr, Combo_abr},
        {AltList::Ring, Combo_ring},     {AltList::Sc_Rev, Combo_sc_rev},
        {AltList::Ptt_Id, Combo_ptt_id}, {AltList::Ptt_Lt, Combo_ptt_lt},
        {AltList::Save, Combo_save},     {AltList::Tdr_Ab, Combo_Tdr_ab},
        {AltList::Pf1, Combo_pf1},       {AltList::Pf2, Combo_pf2},
        {AltList::Wt_Led, Combo_wt_led}, {AltList::Rx_Led, Combo_rx_led},
        {AltList::Tx_Led, Combo_tx_led},
    }};
    // 13 option-block switches, each tied to its check box, both those built by option_rows and
    // those created by name.
    optionChecks_ = {{
        {AltCheck::Tdr, Check_tdr},
        {AltCheck::Chann_Menu, Check_chann_menu},
        {AltCheck::Chann_Init, Check_chann_init},
        {AltCheck::Chann_Syn, Check_chann_syn},
        {AltCheck::Alarm_Tq7old, Check_alarm_TQ7old},
        {AltCheck::Lock, Check_Lock},
        {AltCheck::Autolk, Check_Autolk},
        {AltCheck::Bcl, Check_bcl},
        {AltCheck::Beep, Check_Beep},
        {AltCheck::Comp, Check_comp},
        {AltCheck::Alarm_Sound, Check_Alarm_Sound},
        {AltCheck::Radio, Check_radio},
        {AltCheck::Ani, Check_ANI},
    }};
    // In the order the lists are filled.
    sideA_ = {VfoSide::A,
              Text_Freq_a,
              {{{AltList::Txp, Combo_txp_a},
                {AltList::Rx_Tone, Combo_r_ctdcs_a},
                {AltList::Tx_Tone, Combo_t_ctdcs_a},
                {AltList::Wn, Combo_wn_a},
                {AltList::Sft_D, Combo_sft_d_a},
                {AltList::Offset, Combo_Offset_A},
                {AltList::Scr, Combo_scr_a},
                {AltList::Step, Combo_step_a},
                {AltList::Optsig, Combo_Optsig_a},
                {AltList::Spmute, Combo_Spmute_a},
                {AltList::S_Info, Combo_S_info_a}}}};
    // Side B lists the same eleven identifiers in the same order as side A, so code that walks one
    // side can walk the other. Offset is among them, though the layout places it beside the shift
    // list rather than on a line of its own.
    sideB_ = {VfoSide::B,
              Text_Freq_b,
              {{{AltList::Txp, Combo_txp_b},
                {AltList::Rx_Tone, Combo_r_ctdcs_b},
                {AltList::Tx_Tone, Combo_t_ctdcs_b},
                {AltList::Wn, Combo_wn_b},
                {AltList::Sft_D, Combo_sft_d_b},
                {AltList::Offset, Combo_offset_b},
                {AltList::Scr, Combo_scr_b},
                {AltList::Step, Combo_step_b},
                {AltList::Optsig, Combo_OptSig_b},
                {AltList::Spmute, Combo_Spmute_b},
                {AltList::S_Info, Combo_S_info_b}}}};
}

void AltOptionControls::layOutControls(Form& form) {
    // Label and field a line.
    auto lines = [](QGridLayout* g, std::initializer_list<std::pair<QWidget*, QWidget*>> rows,
                    int span) {
        // Lines start at the grid's current row count, so they go below whatever the grid already
        // holds; in Frame_Chann the row of three checks comes first and the MDF lines follow under
        // it.
        int r = g->rowCount();
        for (const auto& [label, field] : rows) {
            g->addWidget(label, r, 0);
            g->addWidget(field, r, 1, 1, span);
            ++r;
        }
    };

    QGridLayout* g = frameGrid(Frame1);
    lines(g, {{Label_Tot, Combo_tot}, {Label_Sql, Combo_sql_le}, {Label_voice, Combo_voice}}, 1);
    g->setColumnStretch(1, 1);

    // A single row: the two mode buttons, then the channel total's label and box, with the stretch
    // pushing them left.
    auto* mode = new QHBoxLayout(Frame_Mode);
    mode->setContentsMargins(6, 4, 6, 4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Option_freq, Option_chann, Label_Cht, Text_chann_total})
        mode->addWidget(w);
    mode->addStretch(1);

    auto* band = new QHBoxLayout(Frame_band);
    band->setContentsMargins(6, 4, 6, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{Option_band_a, Option_band_b, Check_tdr})
        band->addWidget(w);
    band->addStretch(1);

    g = frameGrid(Frame_Chann);
    auto* checks = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Check_chann_menu, Check_chann_init, Check_chann_syn})
        checks->addWidget(w);
    checks->addStretch(1);
    // The check row spans both columns of the grid, so the MDF labels and lists below keep their
    // own column widths.
    g->addLayout(checks, 0, 0, 1, 2);
    lines(g, {{Label_MDF_A, Combo_MDF_A}, {Label_MDF_B, Combo_MDF_B}}, 1);
    g->setColumnStretch(1, 1);

    // Two columns; the side tone's list spans both.
    g = frameGrid(Frame5);
    // Row 0 is the DTMF line across columns 1 to 3; the loop then fills rows 1 to 6.
    g->addWidget(Label_Stdtmf, 0, 0);
    g->addWidget(Combo_dtmfst, 0, 1, 1, 3);
    const std::pair<QWidget*, QWidget*> left[] = {
        {Label_Vox, Combo_vox},         {Label_Abr, Combo_abr},       {Label_Ring, Combo_ring},
        {Label_Scan_rev, Combo_sc_rev}, {Label_ptt_id, Combo_ptt_id}, {Label_Ptt_Lt, Combo_ptt_lt},
    };
    QWidget* const right[] = {Check_Lock, Check_Autolk, Check_bcl, Check_Beep, Check_comp};
    // Six list lines on the left against five checks on the right. For i = 0..4 the check goes in
    // row i + 1 across columns 2 and 3, and at i = 5 (row 6, Ptt_Lt) the right side is left free
    // for the save line below.
    for (int i = 0; i < 6; ++i) {
        g->addWidget(left[i].first, i + 1, 0);
        g->addWidget(left[i].second, i + 1, 1);
        if (i < 5)
            g->addWidget(right[i], i + 1, 2, 1, 2);
    }
    // Row 6 is the one line with a list in both columns, which is why columns 1 and 3 both
    // stretch.
    g->addWidget(Label_save, 6, 2);
    g->addWidget(Combo_save, 6, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // A VFO side: label, field and, for the frequency and the shift, a third column.
    auto side = [&](Frame* f, const VfoControls& v, Label* freqLabel, Label* unit,
                    std::initializer_list<std::pair<Label*, AltList>> rows, ComboBox* offset) {
        // Row 0 holds the frequency box in column 1 and its unit label in column 2; each list line
        // after it starts at row 1.
        QGridLayout* grid = frameGrid(f);
        grid->addWidget(freqLabel, 0, 0);
        grid->addWidget(v.freq, 0, 1);
        grid->addWidget(unit, 0, 2);
        int r = 1;
        for (const auto& [label, l] : rows) {
            grid->addWidget(label, r, 0);
            // Only the shift line splits its width: the shift list in column 1 and the offset list
            // in column 2. Every other list spans both, so all lists line up under the frequency
            // box.
            if (l == AltList::Sft_D) {
                grid->addWidget(v.list(l), r, 1);
                grid->addWidget(offset, r, 2);
            } else {
                grid->addWidget(v.list(l), r, 1, 1, 2);
            }
            ++r;
        }
        grid->setColumnStretch(1, 1);
    };
    // The lines here run Wn, Step, Scr, Sft_D, an order that differs from the one sideA_ holds for
    // filling the lists. Ten lines follow the frequency, so the grid uses rows 0 to 10.
    side(Frame_A, sideA_, Label_Freq_a, Label28,
         {{Label_Txp_a, AltList::Txp},
          {Label_r_ctdcs_a, AltList::Rx_Tone},
          {Label_t_ctdcs_a, AltList::Tx_Tone},
          {Label_wn_a, AltList::Wn},
          {Label_step_a, AltList::Step},
          {Label_scr_a, AltList::Scr},
          {Label_sft_d_a, AltList::Sft_D},
          {Label_Optsig_a, AltList::Optsig},
          {Label_Spmute_a, AltList::Spmute},
          {Label_S_info_a, AltList::S_Info}},
         Combo_Offset_A);
    side(Frame_B, sideB_, Label_Freq_b, Label33,
         {{Label_txp_b, AltList::Txp},
          {Label_r_ctdcs_b, AltList::Rx_Tone},
          {Label_t_ctdcs_b, AltList::Tx_Tone},
          {Label_wn_b, AltList::Wn},
          {Label_step_b, AltList::Step},
          {Label_scr_b, AltList::Scr},
          {Label_sft_d_b, AltList::Sft_D},
          {Label_OptSig_b, AltList::Optsig},
          {Label_Spmute_b, AltList::Spmute},
          {Label_S_info_b, AltList::S_Info}},
         Combo_offset_b);

    // The keys and backlight lists, then the menu password box, one labelled line each.
    g = frameGrid(Frame4);
    lines(g,
          {{Label_TX_Band, Combo_Tdr_ab},
           {Label_PF1, Combo_pf1},
           {Label_PF2, Combo_pf2},
           {Label_WT_LED, Combo_wt_led},
           {Label_RX_LED, Combo_rx_led},
           {Label_TX_LED, Combo_tx_led},
           {Label_MODE_PASS, Text_menu_pwd}},
          1);
    g->setColumnStretch(1, 1);

    auto* six = new QVBoxLayout(Frame6);
    six->setContentsMargins(6, 4, 6, 4);
    six->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{Check_ANI, Check_Alarm_Sound, Check_radio,
                                                      Check_alarm_TQ7old})
        six->addWidget(w);

    g = frameGrid(Frame2);
    // Two lines of five cells: the From label, the lower box, the "to" label, the upper box and
    // the MHZ unit, for receive on the first line and transmit on the second.
    const std::array<std::array<QWidget*, 5>, 2> limitLines = {{
        {Label_rf, Text_pvfo_d0, Label_rt, Text_pvfo_d1, Label4},
        {Label_tf, Text_pvfo_t0, Label_tt, Text_pvfo_t1, Label8},
    }};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            g->addWidget(limitLines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], r,
                         c);
    // Column 5 is past the last used one, so it takes the spare width and the limit boxes keep
    // their size.
    g->setColumnStretch(5, 1);

    // Three columns as the design has them: the general options on the left, VFO A and the
    // keys in the middle, VFO B and the switches and limits on the right; the transfer's bar and
    // text below, then the buttons.
    auto column = [](std::initializer_list<QWidget*> frames) {
        // The stretch at the end keeps the stacked frames at the top when the other cell in the
        // row is taller.
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        for (QWidget* f : frames)
            c->addWidget(f);
        c->addStretch(1);
        return c;
    };
    // Row 0 holds the first column's four frames, Frame_A and Frame_B. Row 1 holds Frame5, Frame4,
    // and Frame6 over Frame2. Row 2 holds the progress bar across columns 0 and 1, with the
    // transfer's count text in column 2.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addLayout(column({Frame1, Frame_Mode, Frame_band, Frame_Chann}), 0, 0);
    grid->addWidget(Frame_A, 0, 1);
    grid->addWidget(Frame_B, 0, 2);
    grid->addWidget(Frame5, 1, 0);
    grid->addWidget(Frame4, 1, 1);
    grid->addLayout(column({Frame6, Frame2}), 1, 2);
    grid->addWidget(ProgressBar1, 2, 0, 1, 2);
    grid->addWidget(Label_tr_count, 2, 2);

    auto* buttons = new QHBoxLayout;
    for (CommandButton* b :
         {Command_read, Command_Write, Command_def, Command_save, Command_open, Command_close}) {
        // A stretch before each button and one after the last, seven in all, so the six buttons
        // spread evenly across the width.
        buttons->addStretch(1);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(grid);
    // The stretch between the grid and the buttons keeps the buttons at the bottom when the window
    // is taller than its content.
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void AltOptionControls::captionControls(Form& form, bool chinese) {
    // Generic over the control type, so one helper captions the form and each kind of control;
    // textIn chooses the English or the Chinese text by the flag.
    auto cap = [chinese](auto* control, const Bilingual& text) {
        control->setCaption(textIn(text, chinese));
    };
    cap(&form, rows::Title);
    cap(Command_read, link::Caption_Read);
    cap(Command_Write, link::Caption_Write);
    cap(Command_def, link::Caption_Default);
    cap(Command_save, link::Caption_Save);
    cap(Command_open, link::Caption_Open);
    cap(Command_close, link::Caption_Close);
    cap(Check_tdr, {.en = "TDR", .cn = "启动双守"});
    cap(Label_Ring, {.en = "Ring_Time", .cn = "振铃时间"});
    cap(Check_comp, {.en = "Comp", .cn = "压扩"});
    cap(Label_TX_Band, {.en = "TX Band Under TDR Star", .cn = "双守启动后发射选择"});
    cap(Label_PF1, {.en = "PF1", .cn = "侧键自定义"});
    cap(Label_PF2, {.en = "PF2", .cn = "顶键自定义"});
    cap(Label_WT_LED, {.en = "Wait Back Light", .cn = "守侯背光"});
    cap(Label_RX_LED, {.en = "RX Back Light", .cn = "接收背光"});
    cap(Label_TX_LED, {.en = "TX Back Light", .cn = "发射背光"});
    cap(Check_ANI, {.en = "ANI", .cn = "身份码开关"});
    cap(Check_alarm_TQ7old,
        {.en = "Alarm Compatible With TQ7XX", .cn = "报警时是否兼容TQ7系列旧版"});
    cap(Label_rf, {.en = "RX From", .cn = "接收从"});
    cap(Label_rt, {.en = "to", .cn = "到"});
    cap(Label_tf, {.en = "TX From", .cn = "发射从"});
    cap(Label_tt, {.en = "to", .cn = "到"});
    // Both scrambler labels take the same text, one per VFO side.
    for (Label* l : {Label_scr_a, Label_scr_b})
        cap(l, {.en = "Scrambler", .cn = "保密通话"});

    // The controls both option windows show alike, and the captions they share.
    rows::captionRows(*this, chinese);
}

} // namespace zepha
