/*
 * Builds, arranges and captions the controls of the optional features window. buildControls
 * creates each control as a child of its frame, in tab order. It also hides the controls that are
 * never shown, sizes the text boxes to their longest texts, and fills the tables that reach a
 * control from its option identifier and the two VFO side records. layOutControls then places
 * those controls in compact grids, stacked in columns above a button row, and captionControls sets
 * their texts in one of the two languages. Both later calls use the member pointers that
 * buildControls sets, so it has to run first.
 */
#include "editors/options/frm_option_controls.h"

#include "editors/options/option_rows.h"
#include "editors/options/vfo_rules.h"
#include "link/editor_buttons.h"
#include "platform/bilingual_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace zepha {

namespace {

namespace rows = option_rows;

// The window is small on a small screen: little room between controls.
QGridLayout* compactGrid(QWidget* frame) {
    // Passing the frame makes this grid the frame's layout. The margins and spacing are a few
    // pixels so the groups stay tight.
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    return g;
}

// Label and field side by side, one row each.
void addRows(QGridLayout* grid, std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    // Rows start at the grid's current row count, so a second call on the same grid appends below
    // the rows already there instead of overwriting them.
    int r = grid->rowCount();
    for (const auto& [label, field] : rows) {
        if (label != nullptr)
            grid->addWidget(label, r, 0);
        // With no label the field spans both columns, as for {nullptr, Check_tdr}. The first
        // member of a pair need not be a label: {Option_freq, Option_chann} puts two option
        // buttons side by side.
        grid->addWidget(field, r, label != nullptr ? 1 : 0, 1, label != nullptr ? 1 : 2);
        ++r;
    }
}

} // namespace

// A linear search of the side's list table. If no entry matches, it returns the band combo rather
// than null, so a caller gets a usable control for any identifier.
ComboBox* FrmOptionControls::VfoSideControls::list(VfoList l) const {
    for (const auto& [which, combo] : lists)
        if (which == l)
            return combo;
    return band;
}

// ---- Controls ----

void FrmOptionControls::buildControls(Form& form) {
    // Created in tab order: the window opens with the focus in its first list.
    Frame1 = new Frame("Frame1", &form);
    // rows::build creates a pair from the shared row definitions and fills the member pointers it
    // is given. Label_Sql and Combo_sql, by contrast, are created here directly.
    rows::build(rows::Tot, Frame1, Label_Tot, Combo_tot);
    Label_Sql = new Label("Label_Sql", Frame1);
    Combo_sql = new ComboBox("Combo_sql", Frame1);
    rows::build(rows::Voice, Frame1, Label_voice, Combo_voice);
    rows::build(rows::Vox, Frame1, Label_Vox, Combo_vox);
    rows::build(rows::Abr, Frame1, Label_Abr, Combo_abr);

    Frame_Mode = new Frame("Frame_Mode", &form);
    Option_freq = new OptionButton("Option_freq", Frame_Mode);
    Option_chann = new OptionButton("Option_chann", Frame_Mode);
    Label_Cht = new Label("Label_Cht", Frame_Mode);
    Text_chann_total = new TextBox("Text_chann_total", Frame_Mode);

    Frame_band = new Frame("Frame_band", &form);
    Option_band_a = new OptionButton("Option_band_a", Frame_band);
    Option_band_b = new OptionButton("Option_band_b", Frame_band);
    Check_tdr = new CheckBox("Check_tdr", Frame_band);
    Label_TX_Band = new Label("Label_TX_Band", Frame_band);
    Combo_Tdr_ab = new ComboBox("Combo_Tdr_ab", Frame_band);

    Frame_Chann = new Frame("Frame_Chann", &form);
    // For a check row rows::build returns the check box it creates, which is stored here.
    Check_chann_menu = rows::build(rows::Chann_Menu, Frame_Chann);
    Check_chann_init = rows::build(rows::Chann_Init, Frame_Chann);
    Check_chann_syn = new CheckBox("Check_chann_syn", Frame_Chann);
    rows::build(rows::MDF_A, Frame_Chann, Label_MDF_A, Combo_MDF_A);
    rows::build(rows::MDF_B, Frame_Chann, Label_MDF_B, Combo_MDF_B);

    Frame5 = new Frame("Frame5", &form);
    Check_Beep = rows::build(rows::Beep, Frame5);
    Check_Autolk = rows::build(rows::Autolk, Frame5);
    Check_bcl = rows::build(rows::Bcl, Frame5);
    Check_Lock = rows::build(rows::Lock, Frame5);
    rows::build(rows::Dtmfst, Frame5, Label_Stdtmf, Combo_dtmfst);
    rows::build(rows::Sc_Rev, Frame5, Label_Scan_rev, Combo_sc_rev);
    rows::build(rows::Ptt_Id, Frame5, Label_ptt_id, Combo_ptt_id);
    rows::build(rows::Ptt_Lt, Frame5, Label_Ptt_Lt, Combo_ptt_lt);
    rows::build(rows::Save, Frame5, Label_save, Combo_save);

    Frame6 = new Frame("Frame6", &form);
    Label_alarm_mode = new Label("Label_alarm_mode", Frame6);
    Combo_AL_Mode = new ComboBox("Combo_AL_Mode", Frame6);
    Label_MODE_PASS = new Label("Label_MODE_PASS", Frame6);
    Text_menu_pwd = new TextBox("Text_menu_pwd", Frame6);
    Check_Alarm_Sound = rows::build(rows::Alarm_Sound, Frame6);
    Check_radio = rows::build(rows::Radio, Frame6);

    Frame_A = new Frame("Frame_A", &form);
    Label_Freq_a = new Label("Label_Freq_a", Frame_A);
    Text_Freq_a = new TextBox("Text_Freq_a", Frame_A);
    Label_Band_A = new Label("Label_Band_A", Frame_A);
    Combo_Band_A = new ComboBox("Combo_Band_A", Frame_A);
    Label_Range_A = new Label("Label_Range_A", Frame_A);
    Text_Range_A = new TextBox("Text_Range_A", Frame_A);
    Label_Offset_A = new Label("Label_Offset_A", Frame_A);
    Combo_Offset_A = new ComboBox("Combo_Offset_A", Frame_A);
    Label_r_ctdcs_a = new Label("Label_r_ctdcs_a", Frame_A);
    Combo_r_ctdcs_a = new ComboBox("Combo_r_ctdcs_a", Frame_A);
    Label_t_ctdcs_a = new Label("Label_t_ctdcs_a", Frame_A);
    Combo_t_ctdcs_a = new ComboBox("Combo_t_ctdcs_a", Frame_A);
    rows::build(rows::Txp.a, Frame_A, Label_Txp_a, Combo_txp_a);
    rows::build(rows::Wn.a, Frame_A, Label_wn_a, Combo_wn_a);
    rows::build(rows::Sft_D.a, Frame_A, Label_sft_d_a, Combo_sft_d_a);
    rows::build(rows::Step.a, Frame_A, Label_step_a, Combo_step_a);
    rows::build(rows::S_Info.a, Frame_A, Label_S_info_a, Combo_S_info_a);
    rows::build(rows::Spmute.a, Frame_A, Label_Spmute_a, Combo_Spmute_a);
    rows::build(rows::Optsig.a, Frame_A, Label_Optsig_a, Combo_Optsig_a);

    Frame_B = new Frame("Frame_B", &form);
    Label_Freq_b = new Label("Label_Freq_b", Frame_B);
    Text_Freq_b = new TextBox("Text_Freq_b", Frame_B);
    Label_Band_B = new Label("Label_Band_B", Frame_B);
    Combo_Band_B = new ComboBox("Combo_Band_B", Frame_B);
    Label_Range_B = new Label("Label_Range_B", Frame_B);
    Text_Range_B = new TextBox("Text_Range_B", Frame_B);
    Label_Offset_B = new Label("Label_Offset_B", Frame_B);
    Combo_offset_b = new ComboBox("Combo_offset_b", Frame_B);
    Label_r_ctdcs_b = new Label("Label_r_ctdcs_b", Frame_B);
    Combo_r_ctdcs_b = new ComboBox("Combo_r_ctdcs_b", Frame_B);
    Label_t_ctdcs_b = new Label("Label_t_ctdcs_b", Frame_B);
    Combo_t_ctdcs_b = new ComboBox("Combo_t_ctdcs_b", Frame_B);
    rows::build(rows::Txp.b, Frame_B, Label_txp_b, Combo_txp_b);
    rows::build(rows::Wn.b, Frame_B, Label_wn_b, Combo_wn_b);
    rows::build(rows::Sft_D.b, Frame_B, Label_sft_d_b, Combo_sft_d_b);
    rows::build(rows::Step.b, Frame_B, Label_step_b, Combo_step_b);
    rows::build(rows::S_Info.b, Frame_B, Label_S_info_b, Combo_S_info_b);
    rows::build(rows::Spmute.b, Frame_B, Label_Spmute_b, Combo_Spmute_b);
    rows::build(rows::Optsig.b, Frame_B, Label_OptSig_b, Combo_OptSig_b);

    // The buttons, progress bar, count label and timer belong to the form itself, not to a frame.
    Command_def = new CommandButton("Command_def", &form);
    Command_close = new CommandButton("Command_close", &form);
    Command_read = new CommandButton("Command_read", &form);
    Command_Write = new CommandButton("Command_Write", &form);
    ProgressBar1 = new ProgressBar("ProgressBar1", &form);
    Label_tr_count = new Label("Label_tr_count", &form);
    Timer4 = new TimerControl("Timer4", &form);

    // Design-time texts: what the first display compares against.
    Text_Freq_a->setText("136.02500");
    Text_Freq_b->setText("174.90000");

    // Never shown: the squelch mode and optional signalling of the VFOs, the synchronous
    // display flag, and the buttons of the window's own transfer.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo_Optsig_a, Combo_OptSig_b, Combo_Spmute_a, Combo_Spmute_b, Label_Optsig_a,
             Label_OptSig_b, Label_Spmute_a, Label_Spmute_b, Check_chann_syn, Command_read,
             Command_Write})
        w->setVisible(false);
    // The range boxes only display the range of the chosen band, so they are disabled and the user
    // cannot type into them.
    Text_Range_A->setEnabled(false);
    Text_Range_B->setEnabled(false);

    // Each box as wide as the longest text it takes: the range and the top frequency of either
    // band, the largest channel total, six password digits.
    QStringList ranges;
    QStringList freqs;
    // Bands are counted by walking Vfo_Range_Text until its first empty text. Each band adds one
    // entry to both lists, so ranges and freqs stay parallel.
    for (int band = 0; !Vfo_Range_Text(band).empty(); ++band) {
        ranges << qs(Vfo_Range_Text(band));
        freqs << qs(Vfo_Top_Freq_Text(band));
    }
    for (TextBox* range : {Text_Range_A, Text_Range_B})
        range->setLongestTexts(ranges);
    for (TextBox* freq : {Text_Freq_a, Text_Freq_b})
        freq->setLongestTexts(freqs);
    Text_chann_total->setLongestTexts({QStringLiteral("128")});
    // Both strings are given so the password box fits whichever of the two renders wider in the
    // current font.
    Text_menu_pwd->setLongestTexts({QStringLiteral("000000"), QStringLiteral("888888")});

    // Tables from the option identifiers to the controls that show them, so that code elsewhere
    // can reach a control by identifier instead of by member name.
    optionLists_ = {{
        {OptionList::Combo_tot, Combo_tot},
        {OptionList::Combo_sql, Combo_sql},
        {OptionList::Combo_vox, Combo_vox},
        {OptionList::Combo_abr, Combo_abr},
        {OptionList::Combo_voice, Combo_voice},
        {OptionList::Combo_dtmfst, Combo_dtmfst},
        {OptionList::Combo_sc_rev, Combo_sc_rev},
        {OptionList::Combo_ptt_id, Combo_ptt_id},
        {OptionList::Combo_ptt_lt, Combo_ptt_lt},
        {OptionList::Combo_MDF_A, Combo_MDF_A},
        {OptionList::Combo_MDF_B, Combo_MDF_B},
        {OptionList::Combo_save, Combo_save},
        {OptionList::Combo_Tdr_ab, Combo_Tdr_ab},
        {OptionList::Combo_AL_Mode, Combo_AL_Mode},
    }};
    optionChecks_ = {{
        {OptionCheck::Check_tdr, Check_tdr},
        {OptionCheck::Check_Beep, Check_Beep},
        {OptionCheck::Check_bcl, Check_bcl},
        {OptionCheck::Check_Autolk, Check_Autolk},
        {OptionCheck::Check_Lock, Check_Lock},
    }};
    // Flags are kept in their own table apart from optionChecks_; each entry pairs one identifier
    // with its check box.
    optionFlags_ = {{
        {OptionFlag::Check_chann_menu, Check_chann_menu},
        {OptionFlag::Check_chann_init, Check_chann_init},
        {OptionFlag::Check_Alarm_Sound, Check_Alarm_Sound},
        {OptionFlag::Check_radio, Check_radio},
    }};
    // In the order the lists are filled.
    sideA_ = {VfoSide::A,
              Text_Freq_a,
              Combo_Band_A,
              Text_Range_A,
              {{{VfoList::Txp, Combo_txp_a},
                {VfoList::Rx_Tone, Combo_r_ctdcs_a},
                {VfoList::Tx_Tone, Combo_t_ctdcs_a},
                {VfoList::Wn, Combo_wn_a},
                {VfoList::Sft_D, Combo_sft_d_a},
                {VfoList::Offset, Combo_Offset_A},
                {VfoList::Step, Combo_step_a},
                {VfoList::Optsig, Combo_Optsig_a},
                {VfoList::Spmute, Combo_Spmute_a},
                {VfoList::S_Info, Combo_S_info_a}}}};
    // Side B mirrors side A entry for entry. The hidden Optsig and Spmute lists are included, so
    // they are still found by list().
    sideB_ = {VfoSide::B,
              Text_Freq_b,
              Combo_Band_B,
              Text_Range_B,
              {{{VfoList::Txp, Combo_txp_b},
                {VfoList::Rx_Tone, Combo_r_ctdcs_b},
                {VfoList::Tx_Tone, Combo_t_ctdcs_b},
                {VfoList::Wn, Combo_wn_b},
                {VfoList::Sft_D, Combo_sft_d_b},
                {VfoList::Offset, Combo_offset_b},
                {VfoList::Step, Combo_step_b},
                {VfoList::Optsig, Combo_OptSig_b},
                {VfoList::Spmute, Combo_Spmute_b},
                {VfoList::S_Info, Combo_S_info_b}}}};
}

void FrmOptionControls::layOutControls(Form& form) {
    // Each call makes a fresh compact grid for the frame it is given.
    auto grid = [](Frame* f) { return compactGrid(f); };

    addRows(grid(Frame1), {{Label_Tot, Combo_tot},
                           {Label_Sql, Combo_sql},
                           {Label_voice, Combo_voice},
                           {Label_Vox, Combo_vox},
                           {Label_Abr, Combo_abr}});
    // The second option button takes the field column.
    addRows(grid(Frame_Mode), {{Option_freq, Option_chann}, {Label_Cht, Text_chann_total}});
    // Check_tdr gets a row of its own between the band buttons and the TX band choice.
    addRows(grid(Frame_band),
            {{Option_band_a, Option_band_b}, {nullptr, Check_tdr}, {Label_TX_Band, Combo_Tdr_ab}});
    addRows(grid(Frame_Chann), {{Check_chann_menu, Check_chann_init},
                                {nullptr, Check_chann_syn},
                                {Label_MDF_A, Combo_MDF_A},
                                {Label_MDF_B, Combo_MDF_B}});
    addRows(grid(Frame5), {{Check_Beep, Check_Autolk},
                           {Check_bcl, Check_Lock},
                           {Label_Stdtmf, Combo_dtmfst},
                           {Label_Scan_rev, Combo_sc_rev},
                           {Label_ptt_id, Combo_ptt_id},
                           {Label_Ptt_Lt, Combo_ptt_lt},
                           {Label_save, Combo_save}});
    addRows(grid(Frame6), {{Label_alarm_mode, Combo_AL_Mode},
                           {Label_MODE_PASS, Text_menu_pwd},
                           {nullptr, Check_Alarm_Sound},
                           {nullptr, Check_radio}});

    // A VFO side: two label and field pairs a row, the frequency and range with their unit.
    auto side = [](Frame* f, const QString& unitName, const QString& rangeUnitName,
                   std::initializer_list<std::pair<QWidget*, QWidget*>> pairs) {
        QGridLayout* g = compactGrid(f);
        // Columns: label, field, unit, a gap that sets the pairs apart, label, field.
        int i = 0;
        for (const auto& [label, field] : pairs) {
            // Pair i goes to row i/2, in column 0 or 4. Of the 13 pairs, Freq (i=0) lands in row
            // 0, column 0, and Range (i=2) in row 1, column 0, beside the unit labels placed in
            // column 2. Offset (i=3) sits in row 1, column 4, and the last pair (i=12) in row 6,
            // column 0.
            const int row = i / 2;
            const int col = i % 2 * 4;
            g->addWidget(label, row, col);
            g->addWidget(field, row, col + 1);
            ++i;
        }
        for (const auto& [name, row] : {std::pair{unitName, 0}, std::pair{rangeUnitName, 1}}) {
            // The unit labels are not members: they are named by the arguments, parented to the
            // frame, and keep the same caption in both languages.
            auto* mhz = new Label(name, f);
            mhz->setCaption("MHZ");
            g->addWidget(mhz, row, 2);
        }
        // Column 3 is the empty gap between the two pairs of a row. Only the field columns 1 and 5
        // stretch, so the extra width goes to the fields, not the labels.
        g->setColumnMinimumWidth(3, 8);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(5, 1);
    };
    side(Frame_A, "Label_Unit_Freq_A", "Label_Unit_Range_A",
         {{Label_Freq_a, Text_Freq_a},
          {Label_Band_A, Combo_Band_A},
          {Label_Range_A, Text_Range_A},
          {Label_Offset_A, Combo_Offset_A},
          {Label_r_ctdcs_a, Combo_r_ctdcs_a},
          {Label_t_ctdcs_a, Combo_t_ctdcs_a},
          {Label_Txp_a, Combo_txp_a},
          {Label_wn_a, Combo_wn_a},
          {Label_sft_d_a, Combo_sft_d_a},
          {Label_step_a, Combo_step_a},
          {Label_S_info_a, Combo_S_info_a},
          {Label_Spmute_a, Combo_Spmute_a},
          {Label_Optsig_a, Combo_Optsig_a}});
    side(Frame_B, "Label_Unit_Freq_B", "Label_Unit_Range_B",
         {{Label_Freq_b, Text_Freq_b},
          {Label_Band_B, Combo_Band_B},
          {Label_Range_B, Text_Range_B},
          {Label_Offset_B, Combo_offset_b},
          {Label_r_ctdcs_b, Combo_r_ctdcs_b},
          {Label_t_ctdcs_b, Combo_t_ctdcs_b},
          {Label_txp_b, Combo_txp_b},
          {Label_wn_b, Combo_wn_b},
          {Label_sft_d_b, Combo_sft_d_b},
          {Label_step_b, Combo_step_b},
          {Label_S_info_b, Combo_S_info_b},
          {Label_Spmute_b, Combo_Spmute_b},
          {Label_OptSig_b, Combo_OptSig_b}});

    // The trailing stretch keeps each column's frames packed at the top when a neighbouring column
    // is taller.
    auto column = [](std::initializer_list<QWidget*> frames) {
        auto* c = new QVBoxLayout;
        for (QWidget* f : frames)
            c->addWidget(f);
        c->addStretch(1);
        return c;
    };
    auto* top = new QHBoxLayout;
    // The three columns get equal stretch, so they share the window width evenly.
    top->addLayout(column({Frame1, Frame6}), 1);
    top->addLayout(column({Frame_Mode, Frame_band, Frame_Chann}), 1);
    top->addLayout(column({Frame5}), 1);
    auto* vfos = new QHBoxLayout;
    vfos->addWidget(Frame_A);
    vfos->addWidget(Frame_B);
    auto* bottom = new QHBoxLayout;
    // The progress bar and the count label split the spare width. The buttons keep their natural
    // size, and the hidden read and write buttons take no room.
    bottom->addWidget(ProgressBar1, 1);
    bottom->addWidget(Label_tr_count, 1);
    for (QWidget* button :
         std::initializer_list<QWidget*>{Command_read, Command_Write, Command_def, Command_close})
        bottom->addWidget(button);
    // Passing the form makes this its top-level layout, holding the group columns, the VFO frames
    // and the button row.
    auto* layout = new QVBoxLayout(&form);
    // Room the groups do not need goes above the buttons, not between the groups.
    layout->addLayout(top);
    layout->addLayout(vfos);
    layout->addStretch(1);
    layout->addLayout(bottom);
}

void FrmOptionControls::captionControls(Form& form, bool chinese) {
    // The generic parameter lets one helper caption the form, buttons, labels and check boxes
    // alike. textIn picks the language.
    auto cap = [chinese](auto* control, const Bilingual& text) {
        control->setCaption(textIn(text, chinese));
    };
    cap(&form, rows::Title);
    cap(Command_read, link::Caption_Read);
    cap(Command_Write, link::Caption_Write);
    cap(Command_def, link::Caption_Default);
    cap(Command_close, link::Caption_Close);
    // Captions given inline here belong to the controls this window has on its own. The rest come
    // from rows::captionRows below.
    cap(Check_tdr, {.en = "BDR", .cn = "启动双守"});
    cap(Label_TX_Band, {.en = "TX Band Under BDR Star", .cn = "双守启动后发射选择"});
    cap(Label_alarm_mode, {.en = "Alarm Mode", .cn = "报警模式"});
    // Each caption is shared by the A and B labels.
    for (Label* l : {Label_Band_A, Label_Band_B})
        cap(l, {.en = "Band", .cn = "频段"});
    for (Label* l : {Label_Range_A, Label_Range_B})
        cap(l, {.en = "Freq Range", .cn = "频率范围"});
    for (Label* l : {Label_Offset_A, Label_Offset_B})
        cap(l, {.en = "Offset", .cn = "频差频率"});

    // The controls both option windows show alike, and the captions they share.
    rows::captionRows(*this, chinese);
}

} // namespace zepha
