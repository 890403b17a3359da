#pragma once

// The plain lists and check boxes that the options window and the alternative option windows
// show alike: the same names, the same captions, no rule of their own beyond storing what the
// user picks. Each is declared here once; both windows build and caption it from its row. What
// a list holds and which byte it stores into stay each editor's own (option_lists.h,
// alt_lists.h), as do the controls with rules of their own (the dual watch, the squelch, the
// tone lists, ...), which each window writes out. The captions both windows give such controls
// of their own are here too, once each.

#include "platform/bilingual_text.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "shell/bilingual.h"

#include <QWidget>

namespace zepha::option_rows {

// A check box: its name and caption.
struct CheckRow {
    const char* name;
    Bilingual caption;
};

// A list with its label: their names, the label's caption.
struct ListRow {
    const char* name;
    const char* label;
    Bilingual caption;
};

// A list each VFO side has: its name and its label's name on side A and on side B, the
// label's caption.
struct SideListRow {
    ListRow a;
    ListRow b;
};

inline constexpr CheckRow Chann_Menu{"Check_chann_menu", {.en = "Menu", .cn = "菜单设置"}};
inline constexpr CheckRow Chann_Init{"Check_chann_init", {.en = "Reset", .cn = "复位操作"}};
inline constexpr CheckRow Beep{"Check_Beep", {.en = "Beep", .cn = "哔声"}};
inline constexpr CheckRow Autolk{"Check_Autolk", {.en = "Auto Lock", .cn = "自动锁"}};
inline constexpr CheckRow Bcl{"Check_bcl", {.en = "BCL", .cn = "遇忙禁发"}};
inline constexpr CheckRow Lock{"Check_Lock", {.en = "K_Lock", .cn = "键盘锁"}};
inline constexpr CheckRow Alarm_Sound{"Check_Alarm_Sound",
                                      {.en = "Alarm Sound", .cn = "报警时本机是否发出报警声"}};
inline constexpr CheckRow Radio{"Check_radio",
                                {.en = "FM Radio Enabled", .cn = "FM 调频收音机允许使用"}};

inline constexpr ListRow Tot{
    "Combo_tot", "Label_Tot", {.en = "Time Out Timer(TOT)[S]", .cn = "发射超时定时器（秒）"}};
inline constexpr ListRow Voice{
    "Combo_voice", "Label_voice", {.en = "Voice Annunciation", .cn = "操作提示语音"}};
inline constexpr ListRow Vox{"Combo_vox", "Label_Vox", {.en = "VOX", .cn = "声控发射"}};
inline constexpr ListRow Abr{"Combo_abr", "Label_Abr", {.en = "ABR", .cn = "自动背光"}};
inline constexpr ListRow MDF_A{
    "Combo_MDF_A", "Label_MDF_A", {.en = "A Channel Disp Way", .cn = "A 段信道显示方式"}};
inline constexpr ListRow MDF_B{
    "Combo_MDF_B", "Label_MDF_B", {.en = "B Channel Disp Way", .cn = "B 段信道显示方式"}};
inline constexpr ListRow Dtmfst{
    "Combo_dtmfst", "Label_Stdtmf", {.en = "DTMF-ST", .cn = "DTMF侧音"}};
inline constexpr ListRow Sc_Rev{
    "Combo_sc_rev", "Label_Scan_rev", {.en = "Scan_Rev", .cn = "扫描方式"}};
inline constexpr ListRow Ptt_Id{"Combo_ptt_id", "Label_ptt_id", {.en = "PTT_ID", .cn = "PTT_ID"}};
inline constexpr ListRow Ptt_Lt{
    "Combo_ptt_lt", "Label_Ptt_Lt", {.en = "PTT_Delay", .cn = "发ID延迟"}};
inline constexpr ListRow Save{"Combo_save", "Label_save", {.en = "Save", .cn = "省电模式"}};

inline constexpr SideListRow Txp{
    {"Combo_txp_a", "Label_Txp_a", {.en = "TX Power", .cn = "发射功率"}},
    {"Combo_txp_b", "Label_txp_b", {.en = "TX Power", .cn = "发射功率"}}};
inline constexpr SideListRow Wn{{"Combo_wn_a", "Label_wn_a", {.en = "W/N", .cn = "信道带宽"}},
                                {"Combo_wn_b", "Label_wn_b", {.en = "W/N", .cn = "信道带宽"}}};
inline constexpr SideListRow Sft_D{
    {"Combo_sft_d_a", "Label_sft_d_a", {.en = "SFT_D", .cn = "频差方向"}},
    {"Combo_sft_d_b", "Label_sft_d_b", {.en = "SFT_D", .cn = "频差方向"}}};
inline constexpr SideListRow Step{
    {"Combo_step_a", "Label_step_a", {.en = "Step Frequency", .cn = "步进频率"}},
    {"Combo_step_b", "Label_step_b", {.en = "Step Frequency", .cn = "步进频率"}}};
inline constexpr SideListRow Optsig{
    {"Combo_Optsig_a", "Label_Optsig_a", {.en = "Optional Signal", .cn = "可选信令"}},
    {"Combo_OptSig_b", "Label_OptSig_b", {.en = "Optional Signal", .cn = "可选信令"}}};
inline constexpr SideListRow Spmute{
    {"Combo_Spmute_a", "Label_Spmute_a", {.en = "Speak Mute", .cn = "信令关系"}},
    {"Combo_Spmute_b", "Label_Spmute_b", {.en = "Speak Mute", .cn = "信令关系"}}};
inline constexpr SideListRow S_Info{
    {"Combo_S_info_a", "Label_S_info_a", {.en = "Signal Code", .cn = "信令编码"}},
    {"Combo_S_info_b", "Label_S_info_b", {.en = "Signal Code", .cn = "信令编码"}}};

// The window's title.
inline constexpr Bilingual Title{.en = "Optional Features", .cn = "可选参数编辑"};

// Captions of controls each window builds its own way, under the same names in both.
inline constexpr Bilingual Squelch{.en = "Squelch Level", .cn = "静噪电平"};
inline constexpr Bilingual Work_Mode{.en = "Work Mode", .cn = "当前工作模式"};
inline constexpr Bilingual Mode_Frequency{.en = "Frequency ", .cn = "频率"};
inline constexpr Bilingual Mode_Channel{.en = "Channel", .cn = "信道"};
inline constexpr Bilingual Channel_Count{.en = "CHT", .cn = "信道数"};
inline constexpr Bilingual Work_Band{.en = "Work Band", .cn = "当前工作频段"};
inline constexpr Bilingual Band_A{.en = "A Band", .cn = "A 频段"};
inline constexpr Bilingual Band_B{.en = "B Bans", .cn = "B 频段"};
inline constexpr Bilingual Channel_Mode{.en = "Channel Mode", .cn = "信道模式下"};
inline constexpr Bilingual Synchr{.en = "Synchr", .cn = "同步显示"};
inline constexpr Bilingual Mode_Password{.en = "Mode Change Password", .cn = "模式切换密码"};
inline constexpr Bilingual Side_A{.en = "A Band Frequency Mode", .cn = "Ａ段频率模式"};
inline constexpr Bilingual Side_B{.en = "B Band Frequency Mode", .cn = "Ｂ段频率模式"};
inline constexpr Bilingual Side_Frequency{.en = "Frequency", .cn = "当前频率"};
inline constexpr Bilingual Rx_Tone{.en = "RX QT/DQT", .cn = "接收哑音"};
inline constexpr Bilingual Tx_Tone{.en = "TX QT/DQT", .cn = "发射哑音"};

// The row's controls, built under parent (a list's label first: the tab order follows the
// order the controls are built in).
inline CheckBox* build(const CheckRow& row, QWidget* parent) {
    return new CheckBox(QString::fromLatin1(row.name), parent);
}

inline void build(const ListRow& row, QWidget* parent, Label*& label, ComboBox*& list) {
    label = new Label(QString::fromLatin1(row.label), parent);
    list = new ComboBox(QString::fromLatin1(row.name), parent);
}

// The row's caption, in the language the program shows.
inline void caption(CheckBox* box, const CheckRow& row, bool chinese) {
    box->setCaption(textIn(row.caption, chinese));
}

inline void caption(Label* label, const ListRow& row, bool chinese) {
    label->setCaption(textIn(row.caption, chinese));
}

// The controls both windows have, under the same names: those of the rows above, those the
// captions above name, and the rest both build (each builds, lays out and binds them its own way;
// a caption that differs is each window's own). A window's controls unit takes them in and adds
// its own.
struct SharedControls {
    Frame* Frame1 = nullptr;
    Label* Label_Tot = nullptr;
    ComboBox* Combo_tot = nullptr;
    Label* Label_Sql = nullptr;
    Label* Label_voice = nullptr;
    ComboBox* Combo_voice = nullptr;
    Label* Label_Vox = nullptr;
    ComboBox* Combo_vox = nullptr;
    Label* Label_Abr = nullptr;
    ComboBox* Combo_abr = nullptr;

    Frame* Frame_Mode = nullptr;
    OptionButton* Option_freq = nullptr;
    OptionButton* Option_chann = nullptr;
    Label* Label_Cht = nullptr;
    TextBox* Text_chann_total = nullptr;

    Frame* Frame_band = nullptr;
    OptionButton* Option_band_a = nullptr;
    OptionButton* Option_band_b = nullptr;
    CheckBox* Check_tdr = nullptr;
    Label* Label_TX_Band = nullptr;
    ComboBox* Combo_Tdr_ab = nullptr;

    Frame* Frame_Chann = nullptr;
    CheckBox* Check_chann_menu = nullptr;
    CheckBox* Check_chann_init = nullptr;
    CheckBox* Check_chann_syn = nullptr;
    Label* Label_MDF_A = nullptr;
    ComboBox* Combo_MDF_A = nullptr;
    Label* Label_MDF_B = nullptr;
    ComboBox* Combo_MDF_B = nullptr;

    Frame* Frame5 = nullptr;
    CheckBox* Check_Beep = nullptr;
    CheckBox* Check_Autolk = nullptr;
    CheckBox* Check_bcl = nullptr;
    CheckBox* Check_Lock = nullptr;
    Label* Label_Stdtmf = nullptr;
    ComboBox* Combo_dtmfst = nullptr;
    Label* Label_Scan_rev = nullptr;
    ComboBox* Combo_sc_rev = nullptr;
    Label* Label_ptt_id = nullptr;
    ComboBox* Combo_ptt_id = nullptr;
    Label* Label_Ptt_Lt = nullptr;
    ComboBox* Combo_ptt_lt = nullptr;
    Label* Label_save = nullptr;
    ComboBox* Combo_save = nullptr;

    Frame* Frame6 = nullptr;
    Label* Label_MODE_PASS = nullptr;
    TextBox* Text_menu_pwd = nullptr;
    CheckBox* Check_Alarm_Sound = nullptr;
    CheckBox* Check_radio = nullptr;

    Frame* Frame_A = nullptr;
    Label* Label_Freq_a = nullptr;
    TextBox* Text_Freq_a = nullptr;
    ComboBox* Combo_Offset_A = nullptr;
    Label* Label_r_ctdcs_a = nullptr;
    ComboBox* Combo_r_ctdcs_a = nullptr;
    Label* Label_t_ctdcs_a = nullptr;
    ComboBox* Combo_t_ctdcs_a = nullptr;
    Label* Label_Txp_a = nullptr;
    ComboBox* Combo_txp_a = nullptr;
    Label* Label_wn_a = nullptr;
    ComboBox* Combo_wn_a = nullptr;
    Label* Label_sft_d_a = nullptr;
    ComboBox* Combo_sft_d_a = nullptr;
    Label* Label_step_a = nullptr;
    ComboBox* Combo_step_a = nullptr;
    Label* Label_S_info_a = nullptr;
    ComboBox* Combo_S_info_a = nullptr;
    Label* Label_Spmute_a = nullptr;
    ComboBox* Combo_Spmute_a = nullptr;
    Label* Label_Optsig_a = nullptr;
    ComboBox* Combo_Optsig_a = nullptr;

    Frame* Frame_B = nullptr;
    Label* Label_Freq_b = nullptr;
    TextBox* Text_Freq_b = nullptr;
    ComboBox* Combo_offset_b = nullptr;
    Label* Label_r_ctdcs_b = nullptr;
    ComboBox* Combo_r_ctdcs_b = nullptr;
    Label* Label_t_ctdcs_b = nullptr;
    ComboBox* Combo_t_ctdcs_b = nullptr;
    Label* Label_txp_b = nullptr;
    ComboBox* Combo_txp_b = nullptr;
    Label* Label_wn_b = nullptr;
    ComboBox* Combo_wn_b = nullptr;
    Label* Label_sft_d_b = nullptr;
    ComboBox* Combo_sft_d_b = nullptr;
    Label* Label_step_b = nullptr;
    ComboBox* Combo_step_b = nullptr;
    Label* Label_S_info_b = nullptr;
    ComboBox* Combo_S_info_b = nullptr;
    Label* Label_Spmute_b = nullptr;
    ComboBox* Combo_Spmute_b = nullptr;
    Label* Label_OptSig_b = nullptr;
    ComboBox* Combo_OptSig_b = nullptr;
};

// Captions every control of a row above, and each control above that both windows caption
// alike, in the language given.
inline void captionRows(const SharedControls& c, bool chinese) {
    auto cap = [chinese](auto* control, const Bilingual& text) {
        control->setCaption(textIn(text, chinese));
    };
    cap(c.Label_Sql, Squelch);
    cap(c.Frame_Mode, Work_Mode);
    cap(c.Option_freq, Mode_Frequency);
    cap(c.Option_chann, Mode_Channel);
    cap(c.Label_Cht, Channel_Count);
    cap(c.Frame_band, Work_Band);
    cap(c.Option_band_a, Band_A);
    cap(c.Option_band_b, Band_B);
    cap(c.Frame_Chann, Channel_Mode);
    cap(c.Check_chann_syn, Synchr);
    cap(c.Label_MODE_PASS, Mode_Password);
    cap(c.Frame_A, Side_A);
    cap(c.Frame_B, Side_B);
    for (Label* l : {c.Label_Freq_a, c.Label_Freq_b})
        cap(l, Side_Frequency);
    for (Label* l : {c.Label_r_ctdcs_a, c.Label_r_ctdcs_b})
        cap(l, Rx_Tone);
    for (Label* l : {c.Label_t_ctdcs_a, c.Label_t_ctdcs_b})
        cap(l, Tx_Tone);
    for (const auto& [box, row] : {std::pair{c.Check_chann_menu, Chann_Menu},
                                   {c.Check_chann_init, Chann_Init},
                                   {c.Check_Beep, Beep},
                                   {c.Check_Autolk, Autolk},
                                   {c.Check_bcl, Bcl},
                                   {c.Check_Lock, Lock},
                                   {c.Check_Alarm_Sound, Alarm_Sound},
                                   {c.Check_radio, Radio}})
        caption(box, row, chinese);
    for (const auto& [label, row] :
         {std::pair{c.Label_Tot, Tot},  {c.Label_voice, Voice},       {c.Label_Vox, Vox},
          {c.Label_Abr, Abr},           {c.Label_MDF_A, MDF_A},       {c.Label_MDF_B, MDF_B},
          {c.Label_Stdtmf, Dtmfst},     {c.Label_Scan_rev, Sc_Rev},   {c.Label_ptt_id, Ptt_Id},
          {c.Label_Ptt_Lt, Ptt_Lt},     {c.Label_save, Save},         {c.Label_Txp_a, Txp.a},
          {c.Label_txp_b, Txp.b},       {c.Label_wn_a, Wn.a},         {c.Label_wn_b, Wn.b},
          {c.Label_sft_d_a, Sft_D.a},   {c.Label_sft_d_b, Sft_D.b},   {c.Label_step_a, Step.a},
          {c.Label_step_b, Step.b},     {c.Label_S_info_a, S_Info.a}, {c.Label_S_info_b, S_Info.b},
          {c.Label_Spmute_a, Spmute.a}, {c.Label_Spmute_b, Spmute.b}, {c.Label_Optsig_a, Optsig.a},
          {c.Label_OptSig_b, Optsig.b}})
        caption(label, row, chinese);
}

} // namespace zepha::option_rows
