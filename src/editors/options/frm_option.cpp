#include "editors/options/frm_option.h"

#include "link/file_request.h"

#include "editors/options/option_link.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_rules.h"
#include "link/form_names.h"
#include "link/program_frame.h"
#include "platform/prompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>

namespace zepha {

namespace {

void discardKey(int& key) {
    key = 0;
}

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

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

ComboBox* frm_option::VfoSideControls::list(VfoList l) const {
    for (const auto& [which, combo] : lists)
        if (which == l)
            return combo;
    return band;
}

frm_option::frm_option(FormHost& host, ProgramFrame& main)
    : Form(forms::frm_option, host), main_(main), s_(main.state()) {
    buildControls();
    layOut();
    wireHandlers();
    bindFields();

    link::LinkProfile profile = optionLinkProfile();
    profile.identified = [this](std::span<const Byte> ident, ProgramState& s) {
        main_->setPanelText(7, qs(optionIdentified(ident, s)));
    };
    // Its failure report puts the failure box up.
    // No option file dialog stays open without its editor.
    link_ = std::make_unique<EditorLink>(
        *this, main, std::move(profile), *ProgressBar1, *Label_tr_count,
        EditorLink::Files{forms::Form_open_menu, forms::Form_save_menu, FileRequest::Open,
                          FileRequest::Save, EditorLink::Dialogs::All},
        EditorLink::Done{.read = [this] { readCompleted(); },
                         .write = [this] { writeCompleted(); }});
}

frm_option::~frm_option() = default;

QString frm_option::pick(const Bilingual& text) const {
    return textIn(text, s_->chinese());
}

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
    cap(Command_read, {.en = "Read", .cn = "读 取"});
    cap(Command_Write, {.en = "Write", .cn = "写  入"});
    cap(Command_def, {.en = "Default", .cn = "默 认"});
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

void frm_option::Init_Option_Lists() {
    // Filling selects nothing and runs nothing: the first display selects every item.
    auto putItems = [](ComboBox* c, const std::vector<std::string>& items) {
        c->Clear();
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items)
            texts << qs(item);
        c->AddItems(texts);
    };
    for (const VfoSideControls* v : {&sideA_, &sideB_}) {
        for (const auto& [l, c] : v->lists) {
            putItems(c, Vfo_List_Items(s_, l));
            if (l == VfoList::Txp)
                putItems(v->band, Vfo_List_Items(s_, VfoList::Band));
        }
    }
    for (const auto& [l, c] : optionLists_)
        putItems(c, Option_List_Items(s_, l));
}

// ---- Handlers ----

void frm_option::wireHandlers() {
    for (const auto& [l, c] : optionLists_) {
        c->Click = [this, l = l, c = c] {
            fields_.store(c, s_);
            if (l == OptionList::Combo_AL_Mode)
                Check_Alarm_Sound->setEnabled(Alarm_Sound_Enabled(c->ListIndex()));
        };
        // The squelch list alone lets the user type; what he types stores nothing, and on
        // leaving the list it shows the level it holds again.
        if (l != OptionList::Combo_sql)
            c->KeyPress = discardKey;
        else
            c->LostFocus = [this, c = c] { fields_.showOnly(s_, {c}); };
    }
    for (const auto& [which, box] : optionChecks_) {
        box->Click = [this, which = which, box = box] {
            if (which == OptionCheck::Check_tdr)
                Combo_Tdr_ab->setEnabled(Tdr_Ab_Enabled(box->Value()));
            fields_.store(box, s_);
        };
    }
    for (const auto& [flag, box] : optionFlags_)
        box->Click = [this, box = box] { fields_.store(box, s_); };

    for (OptionButton* b : {Option_band_a, Option_band_b, Option_freq, Option_chann})
        b->Click = [this, b] { fields_.store(b, s_); };

    Text_chann_total->Change = [this] {
        if (!Chann_Total_Valid(Text_chann_total->Text().toStdString()))
            channTotalRefused();
    };
    Text_chann_total->LostFocus = [this] {
        if (!Chann_Total_Valid(Text_chann_total->Text().toStdString())) {
            channTotalRefused();
            return;
        }
        // The count stored, rounded, is what the box shows from now on.
        fields_.store(Text_chann_total, s_);
        fields_.showCommitted(s_, Text_chann_total);
    };

    Text_menu_pwd->KeyPress = [this](int& key) {
        const PwdKey k = Menu_Pwd_Key(Text_menu_pwd->textKeptByTyping().toStdString(), key);
        if (k.clearFirst)
            Text_menu_pwd->setText(QString());
        if (!k.accept)
            key = 0;
    };
    Text_menu_pwd->LostFocus = [this] {
        if (!Menu_Pwd_Valid(Text_menu_pwd->Text().toStdString())) {
            prompt().MsgBox(
                pick({.en = "Password length is 6 digit.", .cn = "效验码的有效长度为 6 位 ！"}),
                PromptIcon::Warning, pick(Title_Operate_Prompt));
            refuse(*Text_menu_pwd);
            return;
        }
        fields_.store(Text_menu_pwd, s_);
        showImage();
    };

    wireSide(sideA_);
    wireSide(sideB_);

    Command_def->Click = [this] { Command_def_Click(); };
    Command_close->Click = [this] { Command_close_Click(); };
    Command_read->Click = [this] { Command_read_Click(); };
    Command_Write->Click = [this] { Command_Write_Click(); };
    Timer4->Timer = [this] { Timer4_Timer(); };
}

void frm_option::wireSide(const VfoSideControls& v) {
    // sideA_ and sideB_ live as long as the window.
    const VfoSideControls* side = &v;

    v.freq->KeyPress = [side](int& key) {
        if (!Vfo_Freq_Key_Accepted(side->freq->textKeptByTyping().toStdString(), key))
            key = 0;
    };
    v.freq->Change = [this, side] {
        if (!Vfo_Freq_Too_Long(side->freq->Text().toStdString()))
            return;
        prompt().MsgBox(pick({.en = "Over the range of  frequency .", .cn = "频率超出范围 ！"}),
                        PromptIcon::Warning, pick(Title_Operate_prompt));
        side->freq->setText(QString());
        side->freq->setFocus();
    };
    v.freq->LostFocus = [this, side] { freqCheck(*side); };

    v.band->Click = [this, side] { bandClick(*side); };
    // An edit of the text part (Delete still works) leaves no band chosen: VHF then.
    v.band->Change = [side] {
        if (side->band->ListIndex() < 0)
            side->band->setListIndex(0);
    };
    v.band->KeyPress = discardKey;

    for (const auto& [l, c] : v.lists) {
        c->Click = [this, c = c] { fields_.store(c, s_); };
        if (l == VfoList::Rx_Tone || l == VfoList::Tx_Tone) {
            c->KeyPress = [](int& key) { key = Tone_Key(key); };
            c->LostFocus = [this, c = c] { toneLookup(c); };
        } else {
            c->KeyPress = discardKey;
        }
    }
}

void frm_option::channTotalRefused() {
    prompt().MsgBox(
        pick({.en = "Channel select from 1 to 128 .", .cn = "信道数在 1 - 128 之间选择"}),
        PromptIcon::Warning, pick(Title_Operate_Prompt));
    Text_chann_total->setFocus();
    Text_chann_total->setText(Chann_Total_Reset_Text);
}

void frm_option::bandClick(const VfoSideControls& v) {
    std::string freq = v.freq->Text().toStdString();
    std::string range;
    if (Vfo_Band_Follow(s_, v.side, v.band->ListIndex(), freq, range))
        fields_.store(v.band, s_);
    v.freq->setText(qs(freq));
    v.range->setText(qs(range));
    freqCheck(v);
}

void frm_option::freqCheck(const VfoSideControls& v) {
    // The box's store fits what it holds into the band as this does.
    std::string text = v.freq->Text().toStdString();
    const FreqCheck fit = Vfo_Freq_Fit(s_, v.side, text);
    fields_.store(v.freq, s_);
    if (fit == FreqCheck::Out_Of_Range)
        prompt().MsgBox(QStringLiteral("当前工作频率超出范围 ！"), PromptIcon::Warning,
                        QStringLiteral("操作提示"));
    v.freq->setText(qs(text));
    showImage();
}

void frm_option::toneLookup(ComboBox* tone) {
    const int before = tone->ListIndex();
    const int item = Tone_Lookup(s_, tone->Text().toStdString());
    if (item >= 0) {
        tone->setListIndex(item);
        return;
    }
    // Nothing of that name: the stored tone comes back.
    tone->setListIndex(before);
    showImage();
}

// ---- Display ----

void frm_option::bindFields() {
    // In the order the display fills them. Each routine is told which field by its key.
    auto list = [this](OptionList l) {
        for (const auto& [which, c] : optionLists_)
            if (which == l)
                fields_.bindItem(
                    c, {static_cast<int>(l)},
                    [](const ProgramState& s, FieldKey k) {
                        return Option_Choice_Item(s, static_cast<OptionList>(k.a));
                    },
                    [](ProgramState& s, FieldKey k, const int& item) {
                        Option_Store_Choice(s, static_cast<OptionList>(k.a), item);
                    });
    };
    auto check = [this](OptionCheck which, CheckBox* box) {
        fields_.bind(
            box, {static_cast<int>(which)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Check_Ticked(s, static_cast<OptionCheck>(k.a)) ? 1 : 0;
            },
            [](ProgramState& s, FieldKey k, const int& value) {
                Option_Store_Check(s, static_cast<OptionCheck>(k.a), value);
            });
    };
    // One button of a group stores its value when it is the one selected.
    auto mode = [this](OptionButton* button, WorkMode m) {
        fields_.bind(
            button, {static_cast<int>(m)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Work_Mode(s) == static_cast<WorkMode>(k.a);
            },
            [](ProgramState& s, FieldKey k, const bool& selected) {
                if (selected)
                    Option_Store_Work_Mode(s, static_cast<WorkMode>(k.a));
            });
    };
    auto band = [this](OptionButton* button, VfoSide side) {
        fields_.bind(
            button, {static_cast<int>(side)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Work_Band(s) == static_cast<VfoSide>(k.a);
            },
            [](ProgramState& s, FieldKey k, const bool& selected) {
                if (selected)
                    Option_Store_Work_Band(s, static_cast<VfoSide>(k.a));
            });
    };

    for (OptionList l : {OptionList::Combo_tot, OptionList::Combo_sql, OptionList::Combo_vox})
        list(l);
    mode(Option_freq, WorkMode::Frequency);
    mode(Option_chann, WorkMode::Channel);
    // The handler lets only a valid count through to the store.
    fields_.bind(
        Text_chann_total, [](const ProgramState& s) { return qs(Option_Chann_Total_Text(s)); },
        [](ProgramState& s, const QString& text) { Chann_Total_Store(s, text.toStdString()); });
    band(Option_band_a, VfoSide::A);
    band(Option_band_b, VfoSide::B);
    check(OptionCheck::Check_tdr, Check_tdr);
    for (const auto& [flag, box] : optionFlags_)
        fields_.bind(
            box, {static_cast<int>(flag)},
            [](const ProgramState& s, FieldKey k) {
                return Option_Flag_Ticked(s, static_cast<OptionFlag>(k.a)) ? 1 : 0;
            },
            [](ProgramState& s, FieldKey k, const int& value) {
                Option_Store_Flag(s, static_cast<OptionFlag>(k.a), value);
            });
    for (OptionList l : {OptionList::Combo_MDF_A, OptionList::Combo_MDF_B, OptionList::Combo_dtmfst,
                         OptionList::Combo_abr, OptionList::Combo_voice, OptionList::Combo_sc_rev,
                         OptionList::Combo_ptt_id, OptionList::Combo_ptt_lt})
        list(l);
    for (const auto& [which, box] : optionChecks_)
        if (which != OptionCheck::Check_tdr)
            check(which, box);
    for (OptionList l :
         {OptionList::Combo_save, OptionList::Combo_Tdr_ab, OptionList::Combo_AL_Mode})
        list(l);
    // The handler lets only six digits or none through to the store.
    fields_.bind(
        Text_menu_pwd, [](const ProgramState& s) { return qs(Option_Menu_Pwd_Text(s)); },
        [](ProgramState& s, const QString& text) { Menu_Pwd_Store(s, text.toStdString()); });

    bindSide(sideA_);
    bindSide(sideB_);
}

void frm_option::bindSide(const VfoSideControls& v) {
    const int side = static_cast<int>(v.side);
    auto item = [this, side](ComboBox* c, VfoList l) {
        fields_.bindItem(
            c, {side, static_cast<int>(l)},
            [](const ProgramState& s, FieldKey k) {
                return Vfo_Choice_Item(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b));
            },
            [](ProgramState& s, FieldKey k, const int& i) {
                Vfo_Store_Choice(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b), i);
            });
    };
    item(v.band, VfoList::Band);
    // The range of the band the side shows: a text of the band byte, which the user cannot edit.
    fields_.bind(
        v.range, {side},
        [](const ProgramState& s, FieldKey k) {
            return qs(Vfo_Range_Text(Vfo_Choice_Item(s, static_cast<VfoSide>(k.a), VfoList::Band)));
        },
        [](ProgramState&, FieldKey, const QString&) {});
    // The store fits the text into the side's band, as the check on leaving the box shows it.
    fields_.bind(
        v.freq, {side},
        [](const ProgramState& s, FieldKey k) {
            return qs(Vfo_Freq_Text(s, static_cast<VfoSide>(k.a)));
        },
        [](ProgramState& s, FieldKey k, const QString& text) {
            std::string t = text.toStdString();
            Vfo_Freq_Check(s, static_cast<VfoSide>(k.a), t);
        });
    item(v.list(VfoList::Offset), VfoList::Offset);
    for (VfoList l : {VfoList::Rx_Tone, VfoList::Tx_Tone}) {
        // A CTCSS tone is shown as its text, with no item selected.
        fields_.bind(
            v.list(l), {side, static_cast<int>(l)},
            [](const ProgramState& s, FieldKey k) {
                const ToneShow t =
                    Vfo_Tone_Show(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b));
                return ListShows{t.item, qs(t.text)};
            },
            [](ProgramState& s, FieldKey k, const ListShows& shown) {
                Vfo_Store_Choice(s, static_cast<VfoSide>(k.a), static_cast<VfoList>(k.b),
                                 shown.item);
            });
    }
    for (VfoList l : {VfoList::Sft_D, VfoList::S_Info, VfoList::Spmute, VfoList::Optsig,
                      VfoList::Step, VfoList::Txp, VfoList::Wn})
        item(v.list(l), l);
}

// Every control is filled from the image through the table: a fill runs none of its handlers,
// so showing stores nothing and checks nothing. What a handler does to other controls (enabling
// one) is done here for a shown value that differs from what the control showed before, as the
// handler would have done for it.
void frm_option::Disp_Option(const ProgramState& s, bool keepRefused) const {
    const int alModeBefore = Combo_AL_Mode->ListIndex();
    const int tdrBefore = Check_tdr->Value();
    if (keepRefused)
        fields_.showAllButRefused(s);
    else
        fields_.show(s);
    if (Combo_AL_Mode->ListIndex() != alModeBefore)
        Check_Alarm_Sound->setEnabled(Alarm_Sound_Enabled(Combo_AL_Mode->ListIndex()));
    if (Check_tdr->Value() != tdrBefore)
        Combo_Tdr_ab->setEnabled(Tdr_Ab_Enabled(Check_tdr->Value()));
}

// The display of the image. The band limits and the radio's bands are not the display's: they
// follow the data where it changes (a read, a file load, Default, a band choice), whether this
// window is open or not.
void frm_option::showImage() const {
    Disp_Option(s_);
}

// ---- Window ----

void frm_option::Form_Load() {
    s_->Option_Loaded = True_Flag;
    setCaptions();
    setWidth(main_->Width() / 1.48);
    setHeight(main_->Height() / 1.3);
    setTop((main_->ScaleHeight() - Height()) / 2);
    setLeft((main_->ScaleWidth() - Width()) / 2);
    Show();
    Init_Option_Lists();
    showImage();
    ProgressBar1->setVisible(false);
}

void frm_option::Form_Activate() {
    // Byte 46 is what the channel total box shows, whatever Chann_Total holds. A value a check
    // refused stays in its box as the user typed it.
    Disp_Option(s_, true);
}

void frm_option::showData() const {
    showImage();
}

void frm_option::Form_Unload(bool& cancel) {
    link_->unload(cancel);
    if (!cancel)
        s_->Option_Loaded = False_Flag;
}

void frm_option::Command_def_Click() {
    if (link_->refuseWhileBusy())
        return;
    link_->resetProgress();
    Option_Restore_Defaults(s_);
    showImage();
}

void frm_option::Command_close_Click() {
    if (link_->refuseUnload())
        return;
    link_->closeWindow();
}

// ---- Own transfer ----

void frm_option::Command_read_Click() {
    link_->read();
}

void frm_option::Command_Write_Click() {
    // The rows go out as they are now, also when the transfer has to start again.
    link_->write(optionWritePlan(s_->Mem_Image));
}

void frm_option::readCompleted() {
    // The engine has put the blocks into the image. A VFO frequency the radio holds outside its
    // band, or not as digits, is put right before it is shown.
    for (VfoSide side : {VfoSide::A, VfoSide::B})
        Vfo_Radio_Repair(s_, side);
    // Side A keeps checking against the band the radio's identification gave; side B against
    // the band its record names now. A band choice the read changed is the radio's band too.
    Vfo_Records_Replaced(s_, VfoRecordsFrom::Own_Read);
    showImage();
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(100);
    Label_tr_count->setCaption(
        pick({.en = "Read optional parameters in gear. ", .cn = "可选参数读出正常 ！"}));
    prompt().MsgBox(pick({.en = "Complete reading the data from transceiver.",
                          .cn = "从对讲机中读取数据完毕 ！"}),
                    PromptIcon::Warning, pick(Title_Operate_Prompt));
}

void frm_option::writeCompleted() {
    prompt().MsgBox(pick({.en = "Complete writing optional parameters to the transceiver.",
                          .cn = "向对讲机写入可选参数完毕 ！"}),
                    PromptIcon::Warning, pick(Title_Operate_Prompt));
    Label_tr_count->setCaption(
        pick({.en = "Complete writing optional parameters ", .cn = "可选参数写入完毕 ！"}));
}

// ---- Option file ----

void frm_option::Show_Open_Dialog() {
    link_->showOpenDialog();
}

void frm_option::Show_Save_Dialog() {
    link_->showSaveDialog();
}

void frm_option::Timer4_Timer() {
    link_->serveFileRequests([this] { Load_From_File(); }, [this] { Save_To_File(); });
}

void frm_option::Load_From_File() {
    if (const auto error = loadMenuFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        return;
    }
    Vfo_Records_Replaced(s_, VfoRecordsFrom::Data);
    showImage();
    prompt().MsgBox(
        pick({.en = "Succeed fold the parameter from file.", .cn = "参数从文件调入成功 ！"}),
        PromptIcon::Warning, pick(Title_Operate_prompt));
    link_->resetProgress();
}

void frm_option::Save_To_File() {
    if (const auto error = saveMenuFile(s_, s_->File_Name)) {
        prompt().MsgBox(qs(dataFileErrorText(*error, s_->chinese())), PromptIcon::Warning,
                        pick(Title_Operate_prompt));
        return;
    }
    Label_tr_count->setCaption(pick({.en = "Store  parameter in gear.", .cn = "保存参数正常 ！"}));
    prompt().MsgBox(pick({.en = "Complete storing  parameter.", .cn = "参数保存完毕 ！"}),
                    PromptIcon::Warning, pick(Title_Operate_prompt));
}

} // namespace zepha
