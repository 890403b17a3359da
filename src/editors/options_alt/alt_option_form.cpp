#include "editors/options_alt/alt_option_form.h"

#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_link.h"
#include "link/file_request.h"
#include "link/form_names.h"
#include "link/link_messages.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace zepha {

using alt::AltCheck;
using alt::AltList;
using alt::LimitFault;
using alt::LimitField;
using alt::LimitTexts;
using alt::VfoFrom;

namespace {

constexpr int File_Poll_Ms = 500;

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

// Frames hold their lines close together: the window has to fit a small screen.
QGridLayout* frameGrid(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace

ComboBox* AltOptionForm::VfoControls::list(AltList l) const {
    for (const auto& [which, combo] : lists)
        if (which == l)
            return combo;
    return nullptr;
}

AltOptionForm::AltOptionForm(FormHost& host, ProgramFrame& main, const QString& name)
    : Form(name, host), main_(main), s_(main.state()),
      // Nothing read or loaded yet: the stage is what the window's defaults store, 0 where no
      // control stores (Form_Load).
      fields_(alt::AltStage{}, &viewOf, &sinkOf, *s_) {
    // The user can neither resize nor maximise the window; its title bar has a close box only.
    setFixedBorder();
    buildControls();
    layOut();
    wireHandlers();
    bindFields();

    link::LinkProfile profile = alt::altLinkProfile([this](const std::string& bands) {
        // One range for both bands.
        main_->setPanelText(8, qs(bands));
        main_->setPanelText(10, qs(bands));
    });
    // The option file dialogs this window opened go with it.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_menu, forms::Form_save_menu, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::OpenedHere},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); },
                         // Status panel 2 says the transfer failed; the window no longer says it
                         // is calling.
                         .failed = [this] { link_->resetProgress(); }});
}

AltOptionForm::~AltOptionForm() = default;

QString AltOptionForm::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

void AltOptionForm::warn(const QString& text, const QString& title) {
    prompt().MsgBox(text, PromptIcon::Warning, title);
}

void AltOptionForm::warn(const Bilingual& text, const Bilingual& title) {
    warn(pick(text), pick(title));
}

// ---- Controls ----

void AltOptionForm::buildControls() {
    // Created in tab order, frame by frame as the window shows them.
    Frame1 = new Frame("Frame1", this);
    Label_Tot = new Label("Label_Tot", Frame1);
    Combo_tot = new ComboBox("Combo_tot", Frame1);
    Label_Sql = new Label("Label_Sql", Frame1);
    Combo_sql_le = new ComboBox("Combo_sql_le", Frame1);
    Label_voice = new Label("Label_voice", Frame1);
    Combo_voice = new ComboBox("Combo_voice", Frame1);

    Frame_Mode = new Frame("Frame_Mode", this);
    Option_freq = new OptionButton("Option_freq", Frame_Mode);
    Option_chann = new OptionButton("Option_chann", Frame_Mode);
    Label_Cht = new Label("Label_Cht", Frame_Mode);
    Text_chann_total = new TextBox("Text_chann_total", Frame_Mode);

    Frame_band = new Frame("Frame_band", this);
    Option_band_a = new OptionButton("Option_band_a", Frame_band);
    Option_band_b = new OptionButton("Option_band_b", Frame_band);
    Check_tdr = new CheckBox("Check_tdr", Frame_band);

    Frame_Chann = new Frame("Frame_Chann", this);
    Check_chann_menu = new CheckBox("Check_chann_menu", Frame_Chann);
    Check_chann_init = new CheckBox("Check_chann_init", Frame_Chann);
    Check_chann_syn = new CheckBox("Check_chann_syn", Frame_Chann);
    Label_MDF_A = new Label("Label_MDF_A", Frame_Chann);
    Combo_MDF_A = new ComboBox("Combo_MDF_A", Frame_Chann);
    Label_MDF_B = new Label("Label_MDF_B", Frame_Chann);
    Combo_MDF_B = new ComboBox("Combo_MDF_B", Frame_Chann);

    Frame5 = new Frame("Frame5", this);
    Label_Stdtmf = new Label("Label_Stdtmf", Frame5);
    Combo_dtmfst = new ComboBox("Combo_dtmfst", Frame5);
    Label_Vox = new Label("Label_Vox", Frame5);
    Combo_vox = new ComboBox("Combo_vox", Frame5);
    Check_Lock = new CheckBox("Check_Lock", Frame5);
    Label_Abr = new Label("Label_Abr", Frame5);
    Combo_abr = new ComboBox("Combo_abr", Frame5);
    Check_Autolk = new CheckBox("Check_Autolk", Frame5);
    Label_Ring = new Label("Label_Ring", Frame5);
    Combo_ring = new ComboBox("Combo_ring", Frame5);
    Check_bcl = new CheckBox("Check_bcl", Frame5);
    Label_Scan_rev = new Label("Label_Scan_rev", Frame5);
    Combo_sc_rev = new ComboBox("Combo_sc_rev", Frame5);
    Check_Beep = new CheckBox("Check_Beep", Frame5);
    Label_ptt_id = new Label("Label_ptt_id", Frame5);
    Combo_ptt_id = new ComboBox("Combo_ptt_id", Frame5);
    Check_comp = new CheckBox("Check_comp", Frame5);
    Label_Ptt_Lt = new Label("Label_Ptt_Lt", Frame5);
    Combo_ptt_lt = new ComboBox("Combo_ptt_lt", Frame5);
    Label_save = new Label("Label_save", Frame5);
    Combo_save = new ComboBox("Combo_save", Frame5);

    Frame_A = new Frame("Frame_A", this);
    Label_Freq_a = new Label("Label_Freq_a", Frame_A);
    Text_Freq_a = new TextBox("Text_Freq_a", Frame_A);
    Label28 = new Label("Label28", Frame_A);
    Label_Txp_a = new Label("Label_Txp_a", Frame_A);
    Combo_txp_a = new ComboBox("Combo_txp_a", Frame_A);
    Label_r_ctdcs_a = new Label("Label_r_ctdcs_a", Frame_A);
    Combo_r_ctdcs_a = new ComboBox("Combo_r_ctdcs_a", Frame_A);
    Label_t_ctdcs_a = new Label("Label_t_ctdcs_a", Frame_A);
    Combo_t_ctdcs_a = new ComboBox("Combo_t_ctdcs_a", Frame_A);
    Label_wn_a = new Label("Label_wn_a", Frame_A);
    Combo_wn_a = new ComboBox("Combo_wn_a", Frame_A);
    Label_step_a = new Label("Label_step_a", Frame_A);
    Combo_step_a = new ComboBox("Combo_step_a", Frame_A);
    Label_scr_a = new Label("Label_scr_a", Frame_A);
    Combo_scr_a = new ComboBox("Combo_scr_a", Frame_A);
    Label_sft_d_a = new Label("Label_sft_d_a", Frame_A);
    Combo_sft_d_a = new ComboBox("Combo_sft_d_a", Frame_A);
    Combo_Offset_A = new ComboBox("Combo_Offset_A", Frame_A);
    Label_Optsig_a = new Label("Label_Optsig_a", Frame_A);
    Combo_Optsig_a = new ComboBox("Combo_Optsig_a", Frame_A);
    Label_Spmute_a = new Label("Label_Spmute_a", Frame_A);
    Combo_Spmute_a = new ComboBox("Combo_Spmute_a", Frame_A);
    Label_S_info_a = new Label("Label_S_info_a", Frame_A);
    Combo_S_info_a = new ComboBox("Combo_S_info_a", Frame_A);

    Frame4 = new Frame("Frame4", this);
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

    Frame_B = new Frame("Frame_B", this);
    Label_Freq_b = new Label("Label_Freq_b", Frame_B);
    Text_Freq_b = new TextBox("Text_Freq_b", Frame_B);
    Label33 = new Label("Label33", Frame_B);
    Label_txp_b = new Label("Label_txp_b", Frame_B);
    Combo_txp_b = new ComboBox("Combo_txp_b", Frame_B);
    Label_r_ctdcs_b = new Label("Label_r_ctdcs_b", Frame_B);
    Combo_r_ctdcs_b = new ComboBox("Combo_r_ctdcs_b", Frame_B);
    Label_t_ctdcs_b = new Label("Label_t_ctdcs_b", Frame_B);
    Combo_t_ctdcs_b = new ComboBox("Combo_t_ctdcs_b", Frame_B);
    Label_wn_b = new Label("Label_wn_b", Frame_B);
    Combo_wn_b = new ComboBox("Combo_wn_b", Frame_B);
    Label_step_b = new Label("Label_step_b", Frame_B);
    Combo_step_b = new ComboBox("Combo_step_b", Frame_B);
    Label_scr_b = new Label("Label_scr_b", Frame_B);
    Combo_scr_b = new ComboBox("Combo_scr_b", Frame_B);
    Label_sft_d_b = new Label("Label_sft_d_b", Frame_B);
    Combo_sft_d_b = new ComboBox("Combo_sft_d_b", Frame_B);
    Combo_offset_b = new ComboBox("Combo_offset_b", Frame_B);
    Label_OptSig_b = new Label("Label_OptSig_b", Frame_B);
    Combo_OptSig_b = new ComboBox("Combo_OptSig_b", Frame_B);
    Label_Spmute_b = new Label("Label_Spmute_b", Frame_B);
    Combo_Spmute_b = new ComboBox("Combo_Spmute_b", Frame_B);
    Label_S_info_b = new Label("Label_S_info_b", Frame_B);
    Combo_S_info_b = new ComboBox("Combo_S_info_b", Frame_B);

    Frame6 = new Frame("Frame6", this);
    Check_ANI = new CheckBox("Check_ANI", Frame6);
    Check_Alarm_Sound = new CheckBox("Check_Alarm_Sound", Frame6);
    Check_radio = new CheckBox("Check_radio", Frame6);
    Check_alarm_TQ7old = new CheckBox("Check_alarm_TQ7old", Frame6);

    Frame2 = new Frame("Frame2", this);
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

    ProgressBar1 = new ProgressBar("ProgressBar1", this);
    Label_tr_count = new Label("Label_tr_count", this);
    Command_read = new CommandButton("Command_read", this);
    Command_Write = new CommandButton("Command_Write", this);
    Command_def = new CommandButton("Command_def", this);
    Command_save = new CommandButton("Command_save", this);
    Command_open = new CommandButton("Command_open", this);
    Command_close = new CommandButton("Command_close", this);
    Timer4 = new TimerControl("Timer4", this);

    // The captions no code sets.
    for (Label* mhz : {Label28, Label33, Label4, Label8})
        mhz->setCaption(QStringLiteral("MHZ"));

    // Each box as wide as the longest text it is meant to hold.
    for (TextBox* freq : {Text_Freq_a, Text_Freq_b})
        freq->setLongestTexts({QStringLiteral("0000.00000")});
    Text_chann_total->setLongestTexts({QStringLiteral("200")});
    Text_menu_pwd->setLongestTexts({QStringLiteral("000000"), QStringLiteral("888888")});
    for (TextBox* limit : {Text_pvfo_d0, Text_pvfo_d1, Text_pvfo_t0, Text_pvfo_t1})
        limit->setLongestTexts({QStringLiteral("000"), QStringLiteral("888")});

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

void AltOptionForm::layOut() {
    // Label and field a line.
    auto lines = [](QGridLayout* g, std::initializer_list<std::pair<QWidget*, QWidget*>> rows,
                    int span) {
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
    g->addLayout(checks, 0, 0, 1, 2);
    lines(g, {{Label_MDF_A, Combo_MDF_A}, {Label_MDF_B, Combo_MDF_B}}, 1);
    g->setColumnStretch(1, 1);

    // Two columns; the side tone's list spans both.
    g = frameGrid(Frame5);
    g->addWidget(Label_Stdtmf, 0, 0);
    g->addWidget(Combo_dtmfst, 0, 1, 1, 3);
    const std::pair<QWidget*, QWidget*> left[] = {
        {Label_Vox, Combo_vox},         {Label_Abr, Combo_abr},       {Label_Ring, Combo_ring},
        {Label_Scan_rev, Combo_sc_rev}, {Label_ptt_id, Combo_ptt_id}, {Label_Ptt_Lt, Combo_ptt_lt},
    };
    QWidget* const right[] = {Check_Lock, Check_Autolk, Check_bcl, Check_Beep, Check_comp};
    for (int i = 0; i < 6; ++i) {
        g->addWidget(left[i].first, i + 1, 0);
        g->addWidget(left[i].second, i + 1, 1);
        if (i < 5)
            g->addWidget(right[i], i + 1, 2, 1, 2);
    }
    g->addWidget(Label_save, 6, 2);
    g->addWidget(Combo_save, 6, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // A VFO side: label, field and, for the frequency and the shift, a third column.
    auto side = [&](Frame* f, const VfoControls& v, Label* freqLabel, Label* unit,
                    std::initializer_list<std::pair<Label*, AltList>> rows, ComboBox* offset) {
        QGridLayout* grid = frameGrid(f);
        grid->addWidget(freqLabel, 0, 0);
        grid->addWidget(v.freq, 0, 1);
        grid->addWidget(unit, 0, 2);
        int r = 1;
        for (const auto& [label, l] : rows) {
            grid->addWidget(label, r, 0);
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
    const std::array<std::array<QWidget*, 5>, 2> limitLines = {{
        {Label_rf, Text_pvfo_d0, Label_rt, Text_pvfo_d1, Label4},
        {Label_tf, Text_pvfo_t0, Label_tt, Text_pvfo_t1, Label8},
    }};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            g->addWidget(limitLines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], r,
                         c);
    g->setColumnStretch(5, 1);

    // Three columns as the design has them: the general options on the left, VFO A and the
    // keys in the middle, VFO B and the switches and limits on the right; the transfer's bar and
    // text below, then the buttons.
    auto column = [](std::initializer_list<QWidget*> frames) {
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        for (QWidget* f : frames)
            c->addWidget(f);
        c->addStretch(1);
        return c;
    };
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
        buttons->addStretch(1);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void AltOptionForm::setCaptions() {
    auto cap = [this](auto* control, const Bilingual& text) { control->setCaption(pick(text)); };
    cap(this, {.en = "Optional Features", .cn = "可选参数编辑"});
    cap(Command_read, {.en = "Read", .cn = "读 取"});
    cap(Command_Write, {.en = "Write", .cn = "写  入"});
    cap(Command_def, {.en = "Default", .cn = "默 认"});
    cap(Command_save, {.en = "Save", .cn = "保  存"});
    cap(Command_open, {.en = "Open", .cn = "打  开"});
    cap(Command_close, {.en = "Close", .cn = "关  闭"});
    cap(Label_Tot, {.en = "Time Out Timer(TOT)[S]", .cn = "发射超时定时器（秒）"});
    cap(Label_Sql, {.en = "Squelch Level", .cn = "静噪电平"});
    cap(Label_voice, {.en = "Voice Annunciation", .cn = "操作提示语音"});
    cap(Frame_Mode, {.en = "Work Mode", .cn = "当前工作模式"});
    cap(Option_freq, {.en = "Frequency ", .cn = "频率"});
    cap(Option_chann, {.en = "Channel", .cn = "信道"});
    cap(Label_Cht, {.en = "CHT", .cn = "信道数"});
    cap(Frame_band, {.en = "Work Band", .cn = "当前工作频段"});
    cap(Option_band_a, {.en = "A Band", .cn = "A 频段"});
    cap(Option_band_b, {.en = "B Bans", .cn = "B 频段"});
    cap(Check_tdr, {.en = "TDR", .cn = "启动双守"});
    cap(Frame_Chann, {.en = "Channel Mode", .cn = "信道模式下"});
    cap(Check_chann_menu, {.en = "Menu", .cn = "菜单设置"});
    cap(Check_chann_init, {.en = "Reset", .cn = "复位操作"});
    cap(Check_chann_syn, {.en = "Synchr", .cn = "同步显示"});
    cap(Label_MDF_A, {.en = "A Channel Disp Way", .cn = "A 段信道显示方式"});
    cap(Label_MDF_B, {.en = "B Channel Disp Way", .cn = "B 段信道显示方式"});
    cap(Label_Stdtmf, {.en = "DTMF-ST", .cn = "DTMF侧音"});
    cap(Label_Vox, {.en = "VOX", .cn = "声控发射"});
    cap(Check_Lock, {.en = "K_Lock", .cn = "键盘锁"});
    cap(Label_Abr, {.en = "ABR", .cn = "自动背光"});
    cap(Check_Autolk, {.en = "Auto Lock", .cn = "自动锁"});
    cap(Label_Ring, {.en = "Ring_Time", .cn = "振铃时间"});
    cap(Check_bcl, {.en = "BCL", .cn = "遇忙禁发"});
    cap(Label_Scan_rev, {.en = "Scan_Rev", .cn = "扫描方式"});
    cap(Check_Beep, {.en = "Beep", .cn = "哔声"});
    cap(Label_ptt_id, {.en = "PTT_ID", .cn = "PTT_ID"});
    cap(Check_comp, {.en = "Comp", .cn = "压扩"});
    cap(Label_Ptt_Lt, {.en = "PTT_Delay", .cn = "发ID延迟"});
    cap(Label_save, {.en = "Save", .cn = "省电模式"});
    cap(Label_TX_Band, {.en = "TX Band Under TDR Star", .cn = "双守启动后发射选择"});
    cap(Label_PF1, {.en = "PF1", .cn = "侧键自定义"});
    cap(Label_PF2, {.en = "PF2", .cn = "顶键自定义"});
    cap(Label_WT_LED, {.en = "Wait Back Light", .cn = "守侯背光"});
    cap(Label_RX_LED, {.en = "RX Back Light", .cn = "接收背光"});
    cap(Label_TX_LED, {.en = "TX Back Light", .cn = "发射背光"});
    cap(Label_MODE_PASS, {.en = "Mode Change Password", .cn = "模式切换密码"});
    cap(Check_ANI, {.en = "ANI", .cn = "身份码开关"});
    cap(Check_Alarm_Sound, {.en = "Alarm Sound", .cn = "报警时本机是否发出报警声"});
    cap(Check_radio, {.en = "FM Radio Enabled", .cn = "FM 调频收音机允许使用"});
    cap(Check_alarm_TQ7old,
        {.en = "Alarm Compatible With TQ7XX", .cn = "报警时是否兼容TQ7系列旧版"});
    cap(Label_rf, {.en = "RX From", .cn = "接收从"});
    cap(Label_rt, {.en = "to", .cn = "到"});
    cap(Label_tf, {.en = "TX From", .cn = "发射从"});
    cap(Label_tt, {.en = "to", .cn = "到"});
    cap(Frame_A, {.en = "A Band Frequency Mode", .cn = "Ａ段频率模式"});
    cap(Frame_B, {.en = "B Band Frequency Mode", .cn = "Ｂ段频率模式"});
    for (Label* l : {Label_Freq_a, Label_Freq_b})
        cap(l, {.en = "Frequency", .cn = "当前频率"});
    for (Label* l : {Label_Txp_a, Label_txp_b})
        cap(l, {.en = "TX Power", .cn = "发射功率"});
    for (Label* l : {Label_r_ctdcs_a, Label_r_ctdcs_b})
        cap(l, {.en = "RX QT/DQT", .cn = "接收哑音"});
    for (Label* l : {Label_t_ctdcs_a, Label_t_ctdcs_b})
        cap(l, {.en = "TX QT/DQT", .cn = "发射哑音"});
    for (Label* l : {Label_wn_a, Label_wn_b})
        cap(l, {.en = "W/N", .cn = "信道带宽"});
    for (Label* l : {Label_step_a, Label_step_b})
        cap(l, {.en = "Step Frequency", .cn = "步进频率"});
    for (Label* l : {Label_scr_a, Label_scr_b})
        cap(l, {.en = "Scrambler", .cn = "保密通话"});
    for (Label* l : {Label_sft_d_a, Label_sft_d_b})
        cap(l, {.en = "SFT_D", .cn = "频差方向"});
    for (Label* l : {Label_Optsig_a, Label_OptSig_b})
        cap(l, {.en = "Optional Signal", .cn = "可选信令"});
    for (Label* l : {Label_Spmute_a, Label_Spmute_b})
        cap(l, {.en = "Speak Mute", .cn = "信令关系"});
    for (Label* l : {Label_S_info_a, Label_S_info_b})
        cap(l, {.en = "Signal Code", .cn = "信令编码"});
}

// ---- Handlers ----

void AltOptionForm::wireHandlers() {
    // Every pick and click is stored at once; a rule that changes another control stores that
    // one through its own handler.
    for (const auto& [l, combo] : optionLists_)
        combo->Click = [this, c = combo] { store(c); };
    for (const auto& [c, box] : optionChecks_)
        box->Click = [this, b = box] { store(b); };
    for (OptionButton* b : {Option_band_a, Option_band_b, Option_freq, Option_chann})
        b->Click = [this, b] { store(b); };

    Check_chann_syn->Click = [this] {
        store(Check_chann_syn);
        if (alt::synClearsTdr(Check_chann_syn->Value()))
            Check_tdr->setValue(0);
    };
    Check_tdr->Click = [this] {
        store(Check_tdr);
        Combo_Tdr_ab->setEnabled(alt::tdrAbEnabled(Check_tdr->Value()));
    };
    Check_comp->Click = [this] {
        store(Check_comp);
        if (!alt::compClearsScramblers(Check_comp->Value()))
            return;
        Combo_scr_a->setListIndex(0);
        Combo_scr_b->setListIndex(0);
    };

    // Typed text does not stay in a guarded list: it goes back to its first item, which its
    // Click stores.
    auto guard = [](ComboBox* c) {
        if (alt::guardSelectsFirst(c->ListIndex()))
            c->setListIndex(0);
    };
    for (ComboBox* c : {Combo_abr, Combo_pf1, Combo_pf2, Combo_ptt_id, Combo_ptt_lt, Combo_rx_led,
                        Combo_save, Combo_sql_le, Combo_Tdr_ab, Combo_tot, Combo_tx_led,
                        Combo_voice, Combo_vox, Combo_wt_led})
        c->Change = [guard, c] { guard(c); };
    // The lists without a guard keep typed text until they are left.
    for (ComboBox* c : {Combo_MDF_A, Combo_MDF_B, Combo_dtmfst, Combo_ring, Combo_sc_rev})
        c->LostFocus = [this, c] { listLeave(c); };
    for (const VfoControls* v : {&sideA_, &sideB_}) {
        for (const auto& [l, c] : v->lists) {
            if (l == AltList::Scr) {
                c->Click = [this, scr = c] {
                    store(scr);
                    if (alt::scramblerClearsComp(scr->ListIndex()))
                        Check_comp->setValue(0);
                };
            } else {
                c->Click = [this, c = c] { store(c); };
            }
            if (l == AltList::Rx_Tone || l == AltList::Tx_Tone) {
                // A tone the window writes stays as written; one the user types does not.
                c->KeyPress = [this](int&) { toneKeyPressed_ = true; };
                c->Change = [this, guard, c = c] {
                    if (!toneKeyPressed_)
                        return;
                    guard(c);
                    toneKeyPressed_ = false;
                };
                // Text that came by no key (pasted, say) names a tone of its own.
                c->LostFocus = [this, c = c] { listLeave(c); };
            } else {
                c->Change = [guard, c = c] { guard(c); };
            }
        }
        v->freq->LostFocus = [this, v] { freqLeave(*v); };
    }

    Text_chann_total->Change = [this] {
        if (!alt::channTotalInRange(Text_chann_total->Text().toStdString()))
            channTotalRefused();
    };
    Text_chann_total->LostFocus = [this] {
        const auto total = alt::channTotalAccepted(Text_chann_total->Text().toStdString());
        if (!total) {
            channTotalRefused();
            return;
        }
        s_->Chann_Total = *total;
        store(Text_chann_total);
        showStored(Text_chann_total);
    };
    Text_menu_pwd->LostFocus = [this] { pwdLeave(); };
    for (LimitField f :
         {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low, LimitField::Tx_High})
        limitBox(f)->LostFocus = [this, f] { limitLeave(f); };

    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Command_def->Click = [this] { Command_def_Click(); };
    Command_save->Click = [this] { Command_save_Click(); };
    Command_open->Click = [this] { Command_open_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

void AltOptionForm::channTotalRefused() {
    warn({.en = "Channel select from 1 to 128 .", .cn = "信道数在 1 - 128 之间选择"},
         Title_Operate_Prompt);
    Text_chann_total->setFocus();
    // The count put back is what goes out from now on.
    Text_chann_total->setText(QString::fromLatin1(alt::Chann_Total_Reset));
    store(Text_chann_total);
}

void AltOptionForm::freqLeave(const VfoControls& v) {
    const alt::FreqLeave leave =
        alt::freqLeave(v.freq->Text().toStdString(), s_->Freq_Low, s_->Freq_High);
    if (leave.outOfRange) {
        // Side A has its warning in Chinese only.
        if (v.side == VfoSide::A)
            warn(QStringLiteral("当前工作频率超出范围 ！"), QStringLiteral("操作提示"));
        else
            warn({.en = "Over the range of Work frequency .", .cn = "当前工作频率超出范围 ！"},
                 Title_Operate_prompt);
        v.freq->setFocus();
    }
    // The frequency accepted, or the one put back in place of a refused one.
    v.freq->setText(qs(leave.text));
    store(v.freq);
    showStored(v.freq);
}

void AltOptionForm::pwdLeave() {
    switch (alt::pwdLeave(Text_menu_pwd->Text().toStdString())) {
    case alt::PwdFault::None:
        store(Text_menu_pwd);
        showStored(Text_menu_pwd);
        return;
    case alt::PwdFault::Length:
        warn({.en = "Password length is 6 digit.", .cn = "效验码的有效长度为 6 位 ！"},
             Title_Operate_Prompt);
        break;
    case alt::PwdFault::Range:
        warn(qs(alt::pwdRangeText(s_->chinese())), pick(Title_Operate_Prompt));
        break;
    }
    // The text stays as typed, and is stored only once it is accepted.
    refuse(*Text_menu_pwd);
}

TextBox* AltOptionForm::limitBox(LimitField field) const {
    switch (field) {
    case LimitField::Rx_Low:
        return Text_pvfo_d0;
    case LimitField::Rx_High:
        return Text_pvfo_d1;
    case LimitField::Tx_Low:
        return Text_pvfo_t0;
    case LimitField::Tx_High:
        break;
    }
    return Text_pvfo_t1;
}

LimitTexts AltOptionForm::limitTexts() const {
    return {Text_pvfo_d0->Text().toStdString(), Text_pvfo_d1->Text().toStdString(),
            Text_pvfo_t0->Text().toStdString(), Text_pvfo_t1->Text().toStdString()};
}

void AltOptionForm::showLimits(const LimitTexts& t) {
    Text_pvfo_d0->setText(qs(t.rxLow));
    Text_pvfo_d1->setText(qs(t.rxHigh));
    Text_pvfo_t0->setText(qs(t.txLow));
    Text_pvfo_t1->setText(qs(t.txHigh));
}

void AltOptionForm::limitLeave(LimitField field) {
    constexpr LimitField All[] = {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low,
                                  LimitField::Tx_High};
    std::array<QString, std::size(All)> before;
    for (std::size_t i = 0; i < std::size(All); ++i)
        before[i] = limitBox(All[i])->Text();
    LimitTexts t = limitTexts();
    const LimitFault fault = alt::limitLeave(field, t, s_->Freq_Low, s_->Freq_High);
    if (fault != LimitFault::None)
        warn(QString::fromUtf8(alt::Limit_Fault_Text(fault, s_->chinese())),
             pick(Title_Operate_Prompt));
    showLimits(t);
    // A lower transmit limit below the receive range stays as typed, unstored. Otherwise the box
    // left is stored with what the check left in it, and so is every other box the check
    // changed; a box it left alone keeps its bytes.
    const bool keptAsTyped = fault == LimitFault::Tx_Low_Below_Rx_Low;
    for (std::size_t i = 0; i < std::size(All); ++i) {
        TextBox* box = limitBox(All[i]);
        if ((All[i] == field && !keptAsTyped) || box->Text() != before[i]) {
            store(box);
            showStored(box);
        }
    }
    if (keptAsTyped)
        refuse(*limitBox(field));
    else if (fault != LimitFault::None)
        limitBox(field)->setFocus();
}

// ---- Lists and defaults ----

ComboBox* AltOptionForm::optionList(AltList l) const {
    for (const auto& [which, combo] : optionLists_)
        if (which == l)
            return combo;
    return nullptr;
}

void AltOptionForm::setDefaultList(ComboBox* combo, AltList l) {
    combo->Clear();
    QStringList items;
    for (const std::string& item : alt::altListItems(s_, l))
        items << qs(item);
    combo->AddItems(items);
    // A list filled afresh has no item chosen: the default is a change, the user's, and its
    // Click stores it.
    combo->setListIndex(alt::altListDefault(l));
}

void AltOptionForm::setDefaultSide(const VfoControls& v) {
    for (const auto& [l, c] : v.lists)
        setDefaultList(c, l);
}

void AltOptionForm::Load_Defaults() {
    Text_Freq_a->setTextByUser(qs(alt::defaultFreqText(s_, VfoSide::A)));
    setDefaultSide(sideA_);
    Text_Freq_b->setTextByUser(qs(alt::defaultFreqText(s_, VfoSide::B)));
    setDefaultSide(sideB_);

    for (AltList l : {AltList::Tot, AltList::Sql_Le, AltList::Voice})
        setDefaultList(optionList(l), l);

    Check_radio->setValueByUser(1);
    Check_ANI->setValueByUser(1);
    Check_Alarm_Sound->setValueByUser(1);
    Check_alarm_TQ7old->setValueByUser(0);
    Option_freq->setValueByUser(true);
    Option_chann->setValueByUser(false);
    Text_chann_total->setTextByUser(QString::number(s_->Chann_Total));
    Option_band_a->setValueByUser(true);
    Option_band_b->setValueByUser(false);
    Check_tdr->setValueByUser(1);
    Check_chann_menu->setValueByUser(1);
    Check_chann_init->setValueByUser(1);
    Check_chann_syn->setValueByUser(0);

    for (AltList l : {AltList::MDF_A, AltList::MDF_B, AltList::Dtmfst, AltList::Vox, AltList::Abr,
                      AltList::Ring, AltList::Sc_Rev, AltList::Ptt_Id, AltList::Ptt_Lt})
        setDefaultList(optionList(l), l);

    Check_Lock->setValueByUser(0);
    Check_Autolk->setValueByUser(0);
    Check_bcl->setValueByUser(0);
    Check_Beep->setValueByUser(1);

    setDefaultList(Combo_save, AltList::Save);
    Check_comp->setValueByUser(0);
    for (AltList l : {AltList::Tdr_Ab, AltList::Pf1, AltList::Pf2, AltList::Wt_Led, AltList::Rx_Led,
                      AltList::Tx_Led})
        setDefaultList(optionList(l), l);

    Text_menu_pwd->setTextByUser(QStringLiteral("730492"));
    Text_pvfo_d0->setTextByUser(qs(alt::limitText(s_->Freq_Low)));
    Text_pvfo_d1->setTextByUser(qs(alt::limitText(s_->Freq_High - 1)));
    Text_pvfo_t0->setTextByUser(qs(alt::limitText(s_->Freq_Low)));
    Text_pvfo_t1->setTextByUser(qs(alt::limitText(s_->Freq_High - 1)));

    // The user's choice of every default, also of one a control showed already: each is stored,
    // over bytes it could only stand in for as well.
    fields_.storeAll();
}

// ---- Showing and storing ----

void AltOptionForm::bindFields() {
    // In the order of the bytes Default stores: the option lists, check boxes, work band and
    // mode, channel count, password and limits; then each side's record. Each routine is told
    // which field by its key.
    Bindings<View, Sink>& fields = fields_.bindings();
    for (const auto& [l, combo] : optionLists_)
        fields.bindItem(
            combo, {static_cast<int>(l)},
            [](const View& v, FieldKey k) {
                return alt::listItem(v.s, v.rows, static_cast<AltList>(k.a));
            },
            [](Sink& p, FieldKey k, const int& item) {
                alt::storeListItem(p.s, p.rows, static_cast<AltList>(k.a), item);
            });
    for (const auto& [c, box] : optionChecks_)
        fields.bind(
            box, {static_cast<int>(c)},
            [](const View& v, FieldKey k) {
                return alt::checkValue(v.s, v.rows, static_cast<alt::AltCheck>(k.a));
            },
            [](Sink& p, FieldKey k, const int& value) {
                alt::storeCheck(p.s, p.rows, static_cast<alt::AltCheck>(k.a), value);
            });
    // Each button of a pair shows whether the field holds its value and stores it when on.
    for (const bool b : {false, true})
        fields.bind(
            b ? Option_band_b : Option_band_a, {b ? 1 : 0},
            [](const View& v, FieldKey k) { return alt::bandB(v.s, v.rows) == (k.a != 0); },
            [](Sink& p, FieldKey k, const bool& on) {
                if (on)
                    alt::storeBand(p.s, p.rows, k.a != 0);
            });
    for (const bool chann : {false, true})
        fields.bind(
            chann ? Option_chann : Option_freq, {chann ? 1 : 0},
            [](const View& v, FieldKey k) { return alt::channMode(v.s, v.rows) == (k.a != 0); },
            [](Sink& p, FieldKey k, const bool& on) {
                if (on)
                    alt::storeWorkMode(p.s, p.rows, k.a != 0);
            });
    fields.bind(
        Text_chann_total, [](const View& v) { return qs(alt::channTotalText(v.s, v.rows)); },
        [](Sink& p, const QString& t) { alt::storeChannTotal(p.s, p.rows, t.toStdString()); });
    fields.bind(
        Text_menu_pwd, [](const View& v) { return qs(alt::pwdText(v.s, v.rows)); },
        [](Sink& p, const QString& t) { alt::storePwd(p.s, p.rows, t.toStdString()); });
    for (LimitField f :
         {LimitField::Rx_Low, LimitField::Rx_High, LimitField::Tx_Low, LimitField::Tx_High})
        fields.bind(
            limitBox(f), {static_cast<int>(f)},
            [](const View& v, FieldKey k) {
                return qs(alt::limitBoxText(v.s, v.rows, static_cast<LimitField>(k.a)));
            },
            [](Sink& p, FieldKey k, const QString& t) {
                alt::storeLimit(p.s, p.rows, static_cast<LimitField>(k.a), t.toStdString());
            });

    for (const VfoControls* side : {&sideA_, &sideB_}) {
        const int first = side->side == VfoSide::A ? alt::Store_Vfo_A_Row : alt::Store_Vfo_B_Row;
        // The stage holds the record as it goes out: a frequency the radio sent that the window
        // could not show was put right at read completion, so the stage is shown as it stands.
        fields.bind(
            side->freq, {first, static_cast<int>(side->side)},
            [](const View& v, FieldKey k) {
                return qs(
                    alt::freqText(v.s, v.rows, k.a, static_cast<VfoSide>(k.b), VfoFrom::File));
            },
            [](Sink& p, FieldKey k, const QString& t) {
                alt::storeFreq(p.rows, k.a, t.toStdString());
            });
        for (AltList l : {AltList::Offset, AltList::Rx_Tone, AltList::Tx_Tone, AltList::Sft_D,
                          AltList::S_Info, AltList::Spmute, AltList::Optsig, AltList::Step,
                          AltList::Scr, AltList::Txp, AltList::Wn})
            fields.bind(
                side->list(l), {first, static_cast<int>(l)},
                [](const View& v, FieldKey k) {
                    const alt::VfoListShows shown =
                        alt::vfoList(v.s, v.rows, k.a, static_cast<AltList>(k.b));
                    return ListShows{shown.item, qs(shown.text)};
                },
                [](Sink& p, FieldKey k, const ListShows& shown) {
                    alt::storeVfoList(p.rows, k.a, static_cast<AltList>(k.b), shown.item,
                                      shown.text.toStdString());
                });
    }
}

// Showing fills the controls: no control rule runs and nothing is stored, so that every byte
// goes back as it came until the user changes its control.
void AltOptionForm::replaceStage(alt::AltStage rows) {
    fields_.replace(std::move(rows));
    // What the dual-watch rule does besides its value: the transmit band is chosen only while
    // dual watch is on.
    Combo_Tdr_ab->setEnabled(alt::tdrAbEnabled(Check_tdr->Value()));
    takeChannTotal();
}

void AltOptionForm::takeChannTotal() {
    // The count the window shows is the program's from now on: coming back to the window shows
    // it again rather than the count it replaced.
    if (const auto total = alt::channTotalAccepted(alt::channTotalText(s_, stage())))
        s_->Chann_Total = *total;
}

void AltOptionForm::store(const QWidget* control) {
    fields_.store(control);
}

void AltOptionForm::showStored(TextBox* box) {
    fields_.showCommitted(box);
}

void AltOptionForm::listLeave(ComboBox* list) {
    if (list->ListIndex() >= 0)
        return; // its pick was stored as it was made
    store(list);
    fields_.show({list});
}

// ---- Window ----

void AltOptionForm::placeWindow() {
    // A share of the main window as the design has it, but never more than its inside, and
    // centred there; the host then grows the window to its controls within the same room.
    const double width = std::min(main_->Width() / 1.48, main_->ScaleWidth());
    const double height = std::min(main_->Height() / 1.15, main_->ScaleHeight());
    setWidth(width);
    setHeight(height);
    setTop(std::max(0.0, (main_->ScaleHeight() - Height()) / 2));
    setLeft(std::max(0.0, (main_->ScaleWidth() - Width()) / 2));
}

void AltOptionForm::Form_Load() {
    setCaptions();
    placeWindow();
    Show();
    // The defaults are the stage until a read or a file load.
    Load_Defaults();
    ProgressBar1->hide();
    Timer4->setInterval(File_Poll_Ms);
}

void AltOptionForm::Form_Activate() {
    // Another window may have changed the channel count meanwhile. A count the user gave here
    // (typed, or set by Default) takes the program's count, which a write then sends. A count
    // from a read or a file stays shown as it came, since that is what a write sends back: the
    // box never shows one count while a write sends another.
    const QString count = QString::number(s_->Chann_Total);
    if (!Text_chann_total->holdsData() && Text_chann_total->Text() != count) {
        Text_chann_total->setText(count);
        store(Text_chann_total);
    }
}

void AltOptionForm::Form_Unload(bool& cancel) {
    link_->unload(cancel);
}

void AltOptionForm::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    s_->Chann_Total = 128;
    Load_Defaults();
}

void AltOptionForm::Command_close_Click() {
    if (link_->refuseUnload())
        return;
    link_->closeWindow();
}

// ---- Transfer ----

void AltOptionForm::Command_read_Click() {
    link_->read();
}

void AltOptionForm::Command_Write_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->write(alt::altWritePlan(stage()));
}

void AltOptionForm::readCompleted() {
    // The stage takes the read in the layout a write sends.
    replaceStage(alt::baseFromRead(s_, alt::altUnpack(link_->engine().replies())));
    ProgressBar1->show();
    ProgressBar1->setValue(100);
    Label_tr_count->setCaption(
        pick({.en = "Read optional parameters in gear. ", .cn = "可选参数读出正常 ！"}));
    warn({.en = "Complete reading the data from transceiver.", .cn = "从对讲机中读取数据完毕 ！"},
         Title_Operate_Prompt);
}

void AltOptionForm::writeCompleted() {
    warn({.en = "Complete writing optional parameters to the transceiver.",
          .cn = "向对讲机写入可选参数完毕 ！"},
         Title_Operate_Prompt);
    Label_tr_count->setCaption(
        pick({.en = "Complete writing optional parameters ", .cn = "可选参数写入完毕 ！"}));
}

// ---- Option file ----

void AltOptionForm::Command_open_Click() {
    link_->showOpenDialog();
}

void AltOptionForm::Command_save_Click() {
    link_->showSaveDialog();
}

void AltOptionForm::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void AltOptionForm::Load_From_File() {
    // Read whole first: a bad file changes nothing.
    const alt::AltFileRead read = alt::loadAltFile(s_->File_Name);
    if (read.error) {
        warn(qs(dataFileErrorText(*read.error, s_->chinese())), pick(Title_Operate_Prompt));
        return;
    }
    // The file keeps its records where a write takes them.
    replaceStage(alt::baseFromFile(read.values));
    warn({.en = "Succeed fold the optional parameters from file.",
          .cn = "可选参数从文件调入成功 ！"},
         Title_Operate_Prompt);
    link_->resetProgress();
}

void AltOptionForm::Save_To_File() {
    if (const auto error = alt::saveAltFile(stage(), s_->File_Name)) {
        warn(qs(dataFileErrorText(*error, s_->chinese())), pick(Title_Operate_Prompt));
        return;
    }
    warn({.en = "Complete storing optional parameters.", .cn = "可选参数保存完毕 ！"},
         Title_Operate_Prompt);
}

} // namespace zepha
