// The options window's controls: how they are built, laid out and captioned. What they do is in
// frm_option.cpp.

#include "editors/options/frm_option.h"

#include "editors/options/vfo_rules.h"
#include "link/editor_buttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace zepha {

namespace {

// The window is small on a small screen: little room between controls.
QGridLayout* compactGrid(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    return g;
}

// Label and field side by side, one row each.
void addRows(QGridLayout* grid, std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    int r = grid->rowCount();
    for (const auto& [label, field] : rows) {
        if (label != nullptr)
            grid->addWidget(label, r, 0);
        grid->addWidget(field, r, label != nullptr ? 1 : 0, 1, label != nullptr ? 1 : 2);
        ++r;
    }
}

} // namespace

// ---- Controls ----

void frm_option::buildControls() {
    // Created in tab order: the window opens with the focus in its first list.
    Frame1 = new Frame("Frame1", this);
    Label_Tot = new Label("Label_Tot", Frame1);
    Combo_tot = new ComboBox("Combo_tot", Frame1);
    Label_Sql = new Label("Label_Sql", Frame1);
    Combo_sql = new ComboBox("Combo_sql", Frame1);
    Label_voice = new Label("Label_voice", Frame1);
    Combo_voice = new ComboBox("Combo_voice", Frame1);
    Label_Vox = new Label("Label_Vox", Frame1);
    Combo_vox = new ComboBox("Combo_vox", Frame1);
    Label_Abr = new Label("Label_Abr", Frame1);
    Combo_abr = new ComboBox("Combo_abr", Frame1);

    Frame_Mode = new Frame("Frame_Mode", this);
    Option_freq = new OptionButton("Option_freq", Frame_Mode);
    Option_chann = new OptionButton("Option_chann", Frame_Mode);
    Label_Cht = new Label("Label_Cht", Frame_Mode);
    Text_chann_total = new TextBox("Text_chann_total", Frame_Mode);

    Frame_band = new Frame("Frame_band", this);
    Option_band_a = new OptionButton("Option_band_a", Frame_band);
    Option_band_b = new OptionButton("Option_band_b", Frame_band);
    Check_tdr = new CheckBox("Check_tdr", Frame_band);
    Label_TX_Band = new Label("Label_TX_Band", Frame_band);
    Combo_Tdr_ab = new ComboBox("Combo_Tdr_ab", Frame_band);

    Frame_Chann = new Frame("Frame_Chann", this);
    Check_chann_menu = new CheckBox("Check_chann_menu", Frame_Chann);
    Check_chann_init = new CheckBox("Check_chann_init", Frame_Chann);
    Check_chann_syn = new CheckBox("Check_chann_syn", Frame_Chann);
    Label_MDF_A = new Label("Label_MDF_A", Frame_Chann);
    Combo_MDF_A = new ComboBox("Combo_MDF_A", Frame_Chann);
    Label_MDF_B = new Label("Label_MDF_B", Frame_Chann);
    Combo_MDF_B = new ComboBox("Combo_MDF_B", Frame_Chann);

    Frame5 = new Frame("Frame5", this);
    Check_Beep = new CheckBox("Check_Beep", Frame5);
    Check_Autolk = new CheckBox("Check_Autolk", Frame5);
    Check_bcl = new CheckBox("Check_bcl", Frame5);
    Check_Lock = new CheckBox("Check_Lock", Frame5);
    Label_Stdtmf = new Label("Label_Stdtmf", Frame5);
    Combo_dtmfst = new ComboBox("Combo_dtmfst", Frame5);
    Label_Scan_rev = new Label("Label_Scan_rev", Frame5);
    Combo_sc_rev = new ComboBox("Combo_sc_rev", Frame5);
    Label_ptt_id = new Label("Label_ptt_id", Frame5);
    Combo_ptt_id = new ComboBox("Combo_ptt_id", Frame5);
    Label_Ptt_Lt = new Label("Label_Ptt_Lt", Frame5);
    Combo_ptt_lt = new ComboBox("Combo_ptt_lt", Frame5);
    Label_save = new Label("Label_save", Frame5);
    Combo_save = new ComboBox("Combo_save", Frame5);

    Frame6 = new Frame("Frame6", this);
    Label_alarm_mode = new Label("Label_alarm_mode", Frame6);
    Combo_AL_Mode = new ComboBox("Combo_AL_Mode", Frame6);
    Label_MODE_PASS = new Label("Label_MODE_PASS", Frame6);
    Text_menu_pwd = new TextBox("Text_menu_pwd", Frame6);
    Check_Alarm_Sound = new CheckBox("Check_Alarm_Sound", Frame6);
    Check_radio = new CheckBox("Check_radio", Frame6);

    Frame_A = new Frame("Frame_A", this);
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
    Label_Txp_a = new Label("Label_Txp_a", Frame_A);
    Combo_txp_a = new ComboBox("Combo_txp_a", Frame_A);
    Label_wn_a = new Label("Label_wn_a", Frame_A);
    Combo_wn_a = new ComboBox("Combo_wn_a", Frame_A);
    Label_sft_d_a = new Label("Label_sft_d_a", Frame_A);
    Combo_sft_d_a = new ComboBox("Combo_sft_d_a", Frame_A);
    Label_step_a = new Label("Label_step_a", Frame_A);
    Combo_step_a = new ComboBox("Combo_step_a", Frame_A);
    Label_S_info_a = new Label("Label_S_info_a", Frame_A);
    Combo_S_info_a = new ComboBox("Combo_S_info_a", Frame_A);
    Label_Spmute_a = new Label("Label_Spmute_a", Frame_A);
    Combo_Spmute_a = new ComboBox("Combo_Spmute_a", Frame_A);
    Label_Optsig_a = new Label("Label_Optsig_a", Frame_A);
    Combo_Optsig_a = new ComboBox("Combo_Optsig_a", Frame_A);

    Frame_B = new Frame("Frame_B", this);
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
    Label_txp_b = new Label("Label_txp_b", Frame_B);
    Combo_txp_b = new ComboBox("Combo_txp_b", Frame_B);
    Label_wn_b = new Label("Label_wn_b", Frame_B);
    Combo_wn_b = new ComboBox("Combo_wn_b", Frame_B);
    Label_sft_d_b = new Label("Label_sft_d_b", Frame_B);
    Combo_sft_d_b = new ComboBox("Combo_sft_d_b", Frame_B);
    Label_step_b = new Label("Label_step_b", Frame_B);
    Combo_step_b = new ComboBox("Combo_step_b", Frame_B);
    Label_S_info_b = new Label("Label_S_info_b", Frame_B);
    Combo_S_info_b = new ComboBox("Combo_S_info_b", Frame_B);
    Label_Spmute_b = new Label("Label_Spmute_b", Frame_B);
    Combo_Spmute_b = new ComboBox("Combo_Spmute_b", Frame_B);
    Label_OptSig_b = new Label("Label_OptSig_b", Frame_B);
    Combo_OptSig_b = new ComboBox("Combo_OptSig_b", Frame_B);

    Command_def = new CommandButton("Command_def", this);
    Command_close = new CommandButton("Command_close", this);
    Command_read = new CommandButton("Command_read", this);
    Command_Write = new CommandButton("Command_Write", this);
    ProgressBar1 = new ProgressBar("ProgressBar1", this);
    Label_tr_count = new Label("Label_tr_count", this);
    Timer4 = new TimerControl("Timer4", this);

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
    Text_Range_A->setEnabled(false);
    Text_Range_B->setEnabled(false);

    // Each box as wide as the longest text it takes: the range and the top frequency of either
    // band, the largest channel total, six password digits.
    QStringList ranges;
    QStringList freqs;
    for (int band = 0; !Vfo_Range_Text(band).empty(); ++band) {
        ranges << qs(Vfo_Range_Text(band));
        freqs << qs(Vfo_Top_Freq_Text(band));
    }
    for (TextBox* range : {Text_Range_A, Text_Range_B})
        range->setLongestTexts(ranges);
    for (TextBox* freq : {Text_Freq_a, Text_Freq_b})
        freq->setLongestTexts(freqs);
    Text_chann_total->setLongestTexts({QStringLiteral("128")});
    Text_menu_pwd->setLongestTexts({QStringLiteral("000000"), QStringLiteral("888888")});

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

void frm_option::layOut() {
    auto grid = [](Frame* f) { return compactGrid(f); };

    addRows(grid(Frame1), {{Label_Tot, Combo_tot},
                           {Label_Sql, Combo_sql},
                           {Label_voice, Combo_voice},
                           {Label_Vox, Combo_vox},
                           {Label_Abr, Combo_abr}});
    addRows(grid(Frame_Mode), {{Option_freq, Option_chann}, {Label_Cht, Text_chann_total}});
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
            const int row = i / 2;
            const int col = i % 2 * 4;
            g->addWidget(label, row, col);
            g->addWidget(field, row, col + 1);
            ++i;
        }
        for (const auto& [name, row] : {std::pair{unitName, 0}, std::pair{rangeUnitName, 1}}) {
            auto* mhz = new Label(name, f);
            mhz->setCaption("MHZ");
            g->addWidget(mhz, row, 2);
        }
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

    auto column = [](std::initializer_list<QWidget*> frames) {
        auto* c = new QVBoxLayout;
        for (QWidget* f : frames)
            c->addWidget(f);
        c->addStretch(1);
        return c;
    };
    auto* top = new QHBoxLayout;
    top->addLayout(column({Frame1, Frame6}), 1);
    top->addLayout(column({Frame_Mode, Frame_band, Frame_Chann}), 1);
    top->addLayout(column({Frame5}), 1);
    auto* vfos = new QHBoxLayout;
    vfos->addWidget(Frame_A);
    vfos->addWidget(Frame_B);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ProgressBar1, 1);
    bottom->addWidget(Label_tr_count, 1);
    for (QWidget* button :
         std::initializer_list<QWidget*>{Command_read, Command_Write, Command_def, Command_close})
        bottom->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    // Room the groups do not need goes above the buttons, not between the groups.
    layout->addLayout(top);
    layout->addLayout(vfos);
    layout->addStretch(1);
    layout->addLayout(bottom);
}

void frm_option::setCaptions() {
    auto cap = [this](auto* control, const Bilingual& text) { control->setCaption(pick(text)); };
    cap(this, {.en = "Optional Features", .cn = "可选参数编辑"});
    cap(Command_read, link::Caption_Read);
    cap(Command_Write, link::Caption_Write);
    cap(Command_def, link::Caption_Default);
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
    cap(Check_tdr, {.en = "BDR", .cn = "启动双守"});
    cap(Frame_Chann, {.en = "Channel Mode", .cn = "信道模式下"});
    cap(Check_chann_menu, {.en = "Menu", .cn = "菜单设置"});
    cap(Check_chann_init, {.en = "Reset", .cn = "复位操作"});
    cap(Check_chann_syn, {.en = "Synchr", .cn = "同步显示"});
    cap(Label_MDF_A, {.en = "A Channel Disp Way", .cn = "A 段信道显示方式"});
    cap(Label_MDF_B, {.en = "B Channel Disp Way", .cn = "B 段信道显示方式"});
    cap(Label_Stdtmf, {.en = "DTMF-ST", .cn = "DTMF侧音"});
    cap(Label_Vox, {.en = "VOX", .cn = "声控发射"});
    cap(Label_Abr, {.en = "ABR", .cn = "自动背光"});
    cap(Label_Scan_rev, {.en = "Scan_Rev", .cn = "扫描方式"});
    cap(Label_ptt_id, {.en = "PTT_ID", .cn = "PTT_ID"});
    cap(Label_Ptt_Lt, {.en = "PTT_Delay", .cn = "发ID延迟"});
    cap(Check_Lock, {.en = "K_Lock", .cn = "键盘锁"});
    cap(Check_Autolk, {.en = "Auto Lock", .cn = "自动锁"});
    cap(Check_bcl, {.en = "BCL", .cn = "遇忙禁发"});
    cap(Check_Beep, {.en = "Beep", .cn = "哔声"});
    cap(Label_save, {.en = "Save", .cn = "省电模式"});
    cap(Check_radio, {.en = "FM Radio Enabled", .cn = "FM 调频收音机允许使用"});
    cap(Check_Alarm_Sound, {.en = "Alarm Sound", .cn = "报警时本机是否发出报警声"});
    cap(Label_TX_Band, {.en = "TX Band Under BDR Star", .cn = "双守启动后发射选择"});
    cap(Label_MODE_PASS, {.en = "Mode Change Password", .cn = "模式切换密码"});
    cap(Label_alarm_mode, {.en = "Alarm Mode", .cn = "报警模式"});
    cap(Frame_A, {.en = "A Band Frequency Mode", .cn = "Ａ段频率模式"});
    cap(Frame_B, {.en = "B Band Frequency Mode", .cn = "Ｂ段频率模式"});
    for (Label* l : {Label_Freq_a, Label_Freq_b})
        cap(l, {.en = "Frequency", .cn = "当前频率"});
    for (Label* l : {Label_Band_A, Label_Band_B})
        cap(l, {.en = "Band", .cn = "频段"});
    for (Label* l : {Label_Range_A, Label_Range_B})
        cap(l, {.en = "Freq Range", .cn = "频率范围"});
    for (Label* l : {Label_Txp_a, Label_txp_b})
        cap(l, {.en = "TX Power", .cn = "发射功率"});
    for (Label* l : {Label_r_ctdcs_a, Label_r_ctdcs_b})
        cap(l, {.en = "RX QT/DQT", .cn = "接收哑音"});
    for (Label* l : {Label_t_ctdcs_a, Label_t_ctdcs_b})
        cap(l, {.en = "TX QT/DQT", .cn = "发射哑音"});
    for (Label* l : {Label_wn_a, Label_wn_b})
        cap(l, {.en = "W/N", .cn = "信道带宽"});
    for (Label* l : {Label_sft_d_a, Label_sft_d_b})
        cap(l, {.en = "SFT_D", .cn = "频差方向"});
    for (Label* l : {Label_step_a, Label_step_b})
        cap(l, {.en = "Step Frequency", .cn = "步进频率"});
    for (Label* l : {Label_Offset_A, Label_Offset_B})
        cap(l, {.en = "Offset", .cn = "频差频率"});
    for (Label* l : {Label_Optsig_a, Label_OptSig_b})
        cap(l, {.en = "Optional Signal", .cn = "可选信令"});
    for (Label* l : {Label_S_info_a, Label_S_info_b})
        cap(l, {.en = "Signal Code", .cn = "信令编码"});
    for (Label* l : {Label_Spmute_a, Label_Spmute_b})
        cap(l, {.en = "Speak Mute", .cn = "信令关系"});
}

} // namespace zepha
