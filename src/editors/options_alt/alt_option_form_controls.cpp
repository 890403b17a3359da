// The alternative option window's controls: how they are built, laid out and captioned. What
// they do is in alt_option_form.cpp.

#include "editors/options_alt/alt_option_form.h"
#include "link/editor_buttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <utility>

namespace zepha {

using alt::AltCheck;
using alt::AltList;

namespace {

// Frames hold their lines close together: the window has to fit a small screen.
QGridLayout* frameGrid(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace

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
    cap(Command_read, link::Caption_Read);
    cap(Command_Write, link::Caption_Write);
    cap(Command_def, link::Caption_Default);
    cap(Command_save, link::Caption_Save);
    cap(Command_open, link::Caption_Open);
    cap(Command_close, link::Caption_Close);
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

} // namespace zepha
