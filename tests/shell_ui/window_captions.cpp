/*
 * Holds the expected captions of each program window, in English and Chinese, and the checks that
 * hold a live window to them. windowCaptions maps each form name to a list of Caption entries. A
 * test picks a window's list and passes it, with the language and tab page, to wrongCaptions. That
 * function finds each control by object name, reads its title, label, button, group box or tab
 * text, and returns one message per mismatch. besidePairs and notBeside check layout the same way
 * and return messages for named pairs that do not sit side by side; an empty result from either
 * check means the window passed.
 */
#include "shell_ui/window_captions.h"

#include "link/form_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include <optional>

namespace zepha::test {

namespace {

// The captions every file dialog shows: its title, then the drive and name labels and the two
// buttons; the name label is named Label_Name in two of them.
std::vector<Caption> fileDialog(Caption title, const char* nameLabel, bool opens) {
    // Entries are matched by exact object name, which is why the name label is passed in: a lookup
    // for Label_name would not find a label named Label_Name. wrongCaptions checks each entry on
    // its own, so the order of these entries does not affect the result.
    return {
        title,
        {"Label_drive", "Drive:", "驱动器："},
        {nameLabel, opens ? "Open File:" : "Save File:", opens ? "打开文件名：" : "保存文件名："},
        {"Command_enter", "Confirm", "确  定"},
        {"Command_close", "Cancel", "取  消"}};
}

// The two alternative option editors are one window under two names.
std::vector<Caption> altOptionCaptions() {
    // clang-format off
    return {
         {"", "Optional Features", "可选参数编辑"},
         {"Frame1", "", ""},
         {"Frame_Mode", "Work Mode", "当前工作模式"},
         {"Frame_band", "Work Band", "当前工作频段"},
         {"Frame_Chann", "Channel Mode", "信道模式下"},
         {"Frame5", "", ""},
         {"Frame_A", "A Band Frequency Mode", "Ａ段频率模式"},
         {"Frame4", "", ""},
         {"Frame_B", "B Band Frequency Mode", "Ｂ段频率模式"},
         {"Frame6", "", ""},
         {"Frame2", "", ""},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_def", "Default", "默 认"},
         {"Command_save", "Save", "保  存"},
         {"Command_open", "Open", "打  开"},
         {"Command_close", "Close", "关  闭"},
         {"Label_tr_count", "", ""},
         {"Label_Tot", "Time Out Timer(TOT)[S]", "发射超时定时器（秒）"},
         {"Label_Sql", "Squelch Level", "静噪电平"},
         {"Label_voice", "Voice Annunciation", "操作提示语音"},
         {"Option_freq", "Frequency ", "频率"},
         {"Option_chann", "Channel", "信道"},
         {"Label_Cht", "CHT", "信道数"},
         {"Option_band_a", "A Band", "A 频段"},
         {"Option_band_b", "B Bans", "B 频段"},
         {"Check_tdr", "TDR", "启动双守"},
         {"Check_chann_menu", "Menu", "菜单设置"},
         {"Check_chann_init", "Reset", "复位操作"},
         {"Check_chann_syn", "Synchr", "同步显示"},
         {"Label_MDF_A", "A Channel Disp Way", "A 段信道显示方式"},
         {"Label_MDF_B", "B Channel Disp Way", "B 段信道显示方式"},
         {"Label_Stdtmf", "DTMF-ST", "DTMF侧音"},
         {"Label_Vox", "VOX", "声控发射"},
         {"Check_Lock", "K_Lock", "键盘锁"},
         {"Label_Abr", "ABR", "自动背光"},
         {"Check_Autolk", "Auto Lock", "自动锁"},
         {"Label_Ring", "Ring_Time", "振铃时间"},
         {"Check_bcl", "BCL", "遇忙禁发"},
         {"Label_Scan_rev", "Scan_Rev", "扫描方式"},
         {"Check_Beep", "Beep", "哔声"},
         {"Label_ptt_id", "PTT_ID", "PTT_ID"},
         {"Check_comp", "Comp", "压扩"},
         {"Label_Ptt_Lt", "PTT_Delay", "发ID延迟"},
         {"Label_save", "Save", "省电模式"},
         {"Label_TX_Band", "TX Band Under TDR Star", "双守启动后发射选择"},
         {"Label_PF1", "PF1", "侧键自定义"},
         {"Label_PF2", "PF2", "顶键自定义"},
         {"Label_WT_LED", "Wait Back Light", "守侯背光"},
         {"Label_RX_LED", "RX Back Light", "接收背光"},
         {"Label_TX_LED", "TX Back Light", "发射背光"},
         {"Label_MODE_PASS", "Mode Change Password", "模式切换密码"},
         {"Check_ANI", "ANI", "身份码开关"},
         {"Check_Alarm_Sound", "Alarm Sound", "报警时本机是否发出报警声"},
         {"Check_radio", "FM Radio Enabled", "FM 调频收音机允许使用"},
         {"Check_alarm_TQ7old", "Alarm Compatible With TQ7XX", "报警时是否兼容TQ7系列旧版"},
         {"Label_rf", "RX From", "接收从"},
         {"Label_rt", "to", "到"},
         {"Label4", "MHZ", "MHZ"},
         {"Label_tf", "TX From", "发射从"},
         {"Label_tt", "to", "到"},
         {"Label8", "MHZ", "MHZ"},
         {"Label28", "MHZ", "MHZ"},
         {"Label33", "MHZ", "MHZ"},
         {"Label_Freq_a", "Frequency", "当前频率"},
         {"Label_Freq_b", "Frequency", "当前频率"},
         {"Label_Txp_a", "TX Power", "发射功率"},
         {"Label_txp_b", "TX Power", "发射功率"},
         {"Label_r_ctdcs_a", "RX QT/DQT", "接收哑音"},
         {"Label_r_ctdcs_b", "RX QT/DQT", "接收哑音"},
         {"Label_t_ctdcs_a", "TX QT/DQT", "发射哑音"},
         {"Label_t_ctdcs_b", "TX QT/DQT", "发射哑音"},
         {"Label_wn_a", "W/N", "信道带宽"},
         {"Label_wn_b", "W/N", "信道带宽"},
         {"Label_step_a", "Step Frequency", "步进频率"},
         {"Label_step_b", "Step Frequency", "步进频率"},
         {"Label_scr_a", "Scrambler", "保密通话"},
         {"Label_scr_b", "Scrambler", "保密通话"},
         {"Label_sft_d_a", "SFT_D", "频差方向"},
         {"Label_sft_d_b", "SFT_D", "频差方向"},
         {"Label_Optsig_a", "Optional Signal", "可选信令"},
         {"Label_OptSig_b", "Optional Signal", "可选信令"},
         {"Label_Spmute_a", "Speak Mute", "信令关系"},
         {"Label_Spmute_b", "Speak Mute", "信令关系"},
         {"Label_S_info_a", "Signal Code", "信令编码"},
         {"Label_S_info_b", "Signal Code", "信令编码"},
     };
    // clang-format on
}

} // namespace

const std::vector<WindowCaptions>& windowCaptions() {
    // clang-format off
    static const std::vector<WindowCaptions> all = {
    {forms::Form_setup,
     {
         {"", "Communication Port Setup", "通讯端口设置"},
         {"Frame1", "Port Setup", "端口设置"},
         {"Command_ok", "Confirm", "确 定"},
         {"Command1", "Cancel", "取 消"},
         {"Option1", "COM1", "COM1"},
         {"Option2", "COM2", "COM2"},
         {"Option3", "COM3", "COM3"},
         {"Option4", "COM4", "COM4"},
         {"Option5", "COM5", "COM5"},
         {"Option6", "COM6", "COM6"},
         {"Option7", "COM7", "COM7"},
         {"Option8", "COM8", "COM8"},
     }},
    {forms::Form_type,
     {
         {"", "Model Select", "机型选择"},
         {"Command_enter", "Confirm", "确 定"},
         {"Command_Cancel", "Cancel", "取 消"},
         {"Label1", "Model", "机  型"},
         {"Label2", "Band", "频  段"},
         {"Label_band", "  400 --  471", "  400 --  471"},
     }},
    {forms::frmAbout,
     {
         {"", "", ""},
         {"cmdOk", "Confirm", "确定"},
         {"cmdSysInfo", "System Information(&S)...", "系统信息(&S)..."},
     }},
    {forms::Form_Comm_Read,
     {
         {"", "Read Data From Radio", "从对讲机读取数据"},
         {"Command_read", "Read", "读取"},
         {"Command_Cancel", "Cancel", "取消"},
         {"Command_Help", "Help", "帮助"},
     }},
    {forms::Form_Comm_Write,
     {
         {"", "Write Data to Radio", "写数据到对讲机"},
         {"Command_Write", "Write", "写入"},
         {"Command_Cancel", "Cancel", "取消"},
         {"Command_Help", "Help", "帮助"},
     }},
    {forms::Form_open_chann,
     fileDialog({"", "Open File", "打开文件"}, "Label_Name", true)},
    {forms::Form_save_chann,
     fileDialog({"", "Save File", "保存文件"}, "Label_name", false)},
    {forms::Form_open_menu,
     fileDialog({"", "Open Optional File", "打开文件"}, "Label_name", true)},
    {forms::Form_save_menu,
     fileDialog({"", "Save File ", "保存文件"}, "Label_name", false)},
    {forms::Form_open_sig,
     fileDialog({"", "Open Signal File", "打开文件"}, "Label_name", true)},
    {forms::Form_save_sig,
     fileDialog({"", "Save File ", "保存文件"}, "Label_name", false)},
    {forms::Form_open_adj,
     fileDialog({"", "Open Adjust File", "打开调整参数文件"}, "Label_Name", true)},
    {forms::Form_save_adj,
     fileDialog({"", "Save Adjust File", "保存调整参数文件"}, "Label_name", false)},
    {forms::frm_chann,
     {
         {"", "Channel Information", "信道参数编辑"},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写 入"},
         {"Command_Clear", "Clear", "清 除"},
         {"Command_close", "Close", "关 闭"},
         {"Label_chann", "", ""},
     }},
    {forms::frm_option,
     {
         {"", "Optional Features", "可选参数编辑"},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_def", "Default", "默 认"},
         {"Command_close", "Close", "关  闭"},
         {"Label_Tot", "Time Out Timer(TOT)[S]", "发射超时定时器（秒）"},
         {"Label_Sql", "Squelch Level", "静噪电平"},
         {"Label_voice", "Voice Annunciation", "操作提示语音"},
         {"Frame_Mode", "Work Mode", "当前工作模式"},
         {"Option_freq", "Frequency ", "频率"},
         {"Option_chann", "Channel", "信道"},
         {"Label_Cht", "CHT", "信道数"},
         {"Frame_band", "Work Band", "当前工作频段"},
         {"Option_band_a", "A Band", "A 频段"},
         {"Option_band_b", "B Bans", "B 频段"},
         {"Check_tdr", "BDR", "启动双守"},
         {"Frame_Chann", "Channel Mode", "信道模式下"},
         {"Check_chann_menu", "Menu", "菜单设置"},
         {"Check_chann_init", "Reset", "复位操作"},
         {"Check_chann_syn", "Synchr", "同步显示"},
         {"Label_MDF_A", "A Channel Disp Way", "A 段信道显示方式"},
         {"Label_MDF_B", "B Channel Disp Way", "B 段信道显示方式"},
         {"Label_Stdtmf", "DTMF-ST", "DTMF侧音"},
         {"Label_Vox", "VOX", "声控发射"},
         {"Label_Abr", "ABR", "自动背光"},
         {"Label_Scan_rev", "Scan_Rev", "扫描方式"},
         {"Label_ptt_id", "PTT_ID", "PTT_ID"},
         {"Label_Ptt_Lt", "PTT_Delay", "发ID延迟"},
         {"Check_Lock", "K_Lock", "键盘锁"},
         {"Check_Autolk", "Auto Lock", "自动锁"},
         {"Check_bcl", "BCL", "遇忙禁发"},
         {"Check_Beep", "Beep", "哔声"},
         {"Label_save", "Save", "省电模式"},
         {"Check_radio", "FM Radio Enabled", "FM 调频收音机允许使用"},
         {"Check_Alarm_Sound", "Alarm Sound", "报警时本机是否发出报警声"},
         {"Label_TX_Band", "TX Band Under BDR Star", "双守启动后发射选择"},
         {"Label_MODE_PASS", "Mode Change Password", "模式切换密码"},
         {"Label_alarm_mode", "Alarm Mode", "报警模式"},
         {"Frame_A", "A Band Frequency Mode", "Ａ段频率模式"},
         {"Frame_B", "B Band Frequency Mode", "Ｂ段频率模式"},
         {"Label_Freq_a", "Frequency", "当前频率"},
         {"Label_Freq_b", "Frequency", "当前频率"},
         {"Label_Band_A", "Band", "频段"},
         {"Label_Band_B", "Band", "频段"},
         {"Label_Range_A", "Freq Range", "频率范围"},
         {"Label_Range_B", "Freq Range", "频率范围"},
         {"Label_Txp_a", "TX Power", "发射功率"},
         {"Label_txp_b", "TX Power", "发射功率"},
         {"Label_r_ctdcs_a", "RX QT/DQT", "接收哑音"},
         {"Label_r_ctdcs_b", "RX QT/DQT", "接收哑音"},
         {"Label_t_ctdcs_a", "TX QT/DQT", "发射哑音"},
         {"Label_t_ctdcs_b", "TX QT/DQT", "发射哑音"},
         {"Label_wn_a", "W/N", "信道带宽"},
         {"Label_wn_b", "W/N", "信道带宽"},
         {"Label_sft_d_a", "SFT_D", "频差方向"},
         {"Label_sft_d_b", "SFT_D", "频差方向"},
         {"Label_step_a", "Step Frequency", "步进频率"},
         {"Label_step_b", "Step Frequency", "步进频率"},
         {"Label_Offset_A", "Offset", "频差频率"},
         {"Label_Offset_B", "Offset", "频差频率"},
         {"Label_Optsig_a", "Optional Signal", "可选信令"},
         {"Label_OptSig_b", "Optional Signal", "可选信令"},
         {"Label_S_info_a", "Signal Code", "信令编码"},
         {"Label_S_info_b", "Signal Code", "信令编码"},
         {"Label_Spmute_a", "Speak Mute", "信令关系"},
         {"Label_Spmute_b", "Speak Mute", "信令关系"},
         {"Frame1", "", ""},
         {"Frame5", "", ""},
         {"Frame6", "", ""},
         {"Frame_A/*", "MHZ", "MHZ"},
         {"Frame_B/*", "MHZ", "MHZ"},
     }},
    {forms::frm_dtmf,
     {
         {"", "DTMF Encode/Decode ", "DTMF 编解码参数编辑"},
         {"Frame_encode", "DTMF Encode", "DTMF 编码"},
         {"Label_encode_xh", "Number", "编码码组"},
         {"Label_tx_encode", " Code ", "发送编码"},
         {"Label_dtmf_ontime", "DTMF Speed (On Time)", "发送DTMF码时码持续时间（MS）"},
         {"Label_dtmf_offtime", "DTMF Speed (Off Time)", "发送DTMF码时码间断时间（MS）"},
         {"Label_Group_code", "Group Code", "群呼码"},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_def", "Default", "默 认"},
         {"Command_close", "Close", "关  闭"},
         {"Frame_ANI_Code", "ANI Code", "本机 ID 码"},
         {"Check_Ptt_P", "Press PTT to Send", "PTT按下发送"},
         {"Check_Ptt_S", "Release PTT to Send", "PTT松开发送"},
         {"Frame_State", "State", "本机状态"},
         {"Check_RX", "RX Disable", "接收禁止"},
         {"Check_Tx", "TX Disable", "发射禁止"},
         {"Frame_Decode", "DTMF Decode", "DTMF 解码"},
         {"Label_xc", "Inspection", "巡 查 码"},
         {"Label_jt", "Monitor", "监 听 码"},
         {"Label_bj", "Alarm", "报 警 码"},
         {"Label_yy", "Stun", "遥 晕 码"},
         {"Label_yb", "Kill", "遥 毙 码"},
         {"Label_kj", "Revive", "开 机 码"},
         {"Frame_Ctrl", "Control ID code and control right", "控制ID码及控制权限"},
         {"Label_xcjtyyybkj_1", "            Monitor                  Kill      ", " 巡查      监听     遥晕     遥毙      开机 "},
         {"Check_Ctrl_En", "Function Control by master and vice ID code", "接受主副ID控制"},
         {"Label_PID", "Master Control ID", "主控ID码"},
         {"Label_SID", "Vice Control ID", "副控ID码"},
         {"Label_xcjtyyybkj_2", "Inspection             Stun                 Revive ", ""},
         {"Label_xh(0)", "1", "1"},
         {"Label_xh(1)", "2", "2"},
         {"Label_xh(2)", "3", "3"},
         {"Label_xh(3)", "4", "4"},
         {"Label_xh(4)", "5", "5"},
         {"Label_xh(5)", "6", "6"},
         {"Label_xh(6)", "7", "7"},
         {"Label_xh(7)", "8", "8"},
         {"Label_xh(8)", "9", "9"},
         {"Label_xh(9)", "10", "10"},
         {"Label_xh(10)", "11", "11"},
         {"Label_xh(11)", "12", "12"},
         {"Label_xh(12)", "13", "13"},
         {"Label_xh(13)", "14", "14"},
         {"Label_xh(14)", "15", "15"},
     }},
    {forms::frm_Adj_Txp,
     {
         {"", "发射功率调整（高功率）", "发射功率调整（高功率）", 0},
         {"TabStrip1:1", "发射功率（高）", "发射功率（高）", 0},
         {"TabStrip1:2", "发射功率（低）", "发射功率（低）", 0},
         {"TabStrip1:3", "静噪调制", "静噪调制", 0},
         {"TabStrip1:4", "频率范围", "频率范围", 0},
         {"Frame_Frame", "发射功率调整（高功率）", "发射功率调整（高功率）", 0},
         {"Command_read", "读  取", "读  取", 0},
         {"Command_Write", "写  入", "写  入", 0},
         {"Command_def", "默认值", "默认值", 0},
         {"Command_save", "保  存", "保  存", 0},
         {"Command_open", "打  开", "打  开", 0},
         {"Command_close", "关  闭", "关  闭", 0},
         {"Label1(0)", "130MHZ", "130MHZ", 0},
         {"Label1(1)", "134MHZ", "134MHZ", 0},
         {"Label1(2)", "138MHZ", "138MHZ", 0},
         {"Label1(3)", "142MHZ", "142MHZ", 0},
         {"Label1(4)", "146MHZ", "146MHZ", 0},
         {"Label1(5)", "150MHZ", "150MHZ", 0},
         {"Label1(6)", "154MHZ", "154MHZ", 0},
         {"Label1(7)", "158MHZ", "158MHZ", 0},
         {"Label1(8)", "162MHZ", "162MHZ", 0},
         {"Label1(9)", "166MHZ", "166MHZ", 0},
         {"Label1(10)", "170MHZ", "170MHZ", 0},
         {"Label1(11)", "174MHZ", "174MHZ", 0},
         {"Label1(12)", "178MHZ", "178MHZ", 0},
         {"Label1(13)", "180MHZ", "180MHZ", 0},
         {"Label2(0)", "400MHZ", "400MHZ", 0},
         {"Label2(1)", "410MHZ", "410MHZ", 0},
         {"Label2(2)", "420MHZ", "420MHZ", 0},
         {"Label2(3)", "430MHZ", "430MHZ", 0},
         {"Label2(4)", "440MHZ", "440MHZ", 0},
         {"Label2(5)", "450MHZ", "450MHZ", 0},
         {"Label2(6)", "460MHZ", "460MHZ", 0},
         {"Label2(7)", "470MHZ", "470MHZ", 0},
         {"Label2(8)", "480MHZ", "480MHZ", 0},
         {"Label2(9)", "490MHZ", "490MHZ", 0},
         {"Label2(10)", "500MHZ", "500MHZ", 0},
         {"Label2(11)", "510MHZ", "510MHZ", 0},
         {"Label2(12)", "520MHZ", "520MHZ", 0},
         {"", "发射功率调整（低功率）", "发射功率调整（低功率）", 2},
         {"Frame_Frame", "发射功率调整（低功率）", "发射功率调整（低功率）", 2},
         {"", "静噪、调制等参数编辑", "静噪、调制等参数编辑", 3},
         {"Frame_Frame", "静噪调制", "静噪调制", 3},
         {"Frame_B0(2)", "V 段静噪等级打开值", "V 段静噪等级打开值", 3},
         {"Frame_B0(3)", "U 段静噪等级打开值", "U 段静噪等级打开值", 3},
         {"Label3(0)", "0", "0", 3},
         {"Label4(0)", "0", "0", 3},
         {"Label3(1)", "1", "1", 3},
         {"Label4(1)", "1", "1", 3},
         {"Label3(2)", "2", "2", 3},
         {"Label4(2)", "2", "2", 3},
         {"Label3(3)", "3", "3", 3},
         {"Label4(3)", "3", "3", 3},
         {"Label3(4)", "4", "4", 3},
         {"Label4(4)", "4", "4", 3},
         {"Label3(5)", "5", "5", 3},
         {"Label4(5)", "5", "5", 3},
         {"Label3(6)", "6", "6", 3},
         {"Label4(6)", "6", "6", 3},
         {"Label3(7)", "7", "7", 3},
         {"Label4(7)", "7", "7", 3},
         {"Label3(8)", "8", "8", 3},
         {"Label4(8)", "8", "8", 3},
         {"Label3(9)", "9", "9", 3},
         {"Label4(9)", "9", "9", 3},
         {"Frame_dev(0)", "发射参数", "发射参数", 3},
         {"Frame_dev(1)", "接收参数", "接收参数", 3},
         {"Frame_dev(0)/*", "话音调制度", "话音调制度", 3},
         {"Frame_dev(0)/*", "模拟哑音调制度", "模拟哑音调制度", 3},
         {"Frame_dev(0)/*", "数字哑音调制度", "数字哑音调制度", 3},
         {"Frame_dev(0)/*", "信令调制度", "信令调制度", 3},
         {"Frame_dev(0)/*", "预加重", "预加重", 3},
         {"Frame_dev(0)/*", "话音高通滤波器", "话音高通滤波器", 3},
         {"Frame_dev(0)/*", "语音低通滤波器", "语音低通滤波器", 3},
         {"Frame_dev(1)/*", "去加重", "去加重", 3},
         {"Frame_dev(1)/*", "话音高通滤波器", "话音高通滤波器", 3},
         {"Frame_dev(1)/*", "语音低通滤波器", "语音低通滤波器", 3},
         {"Frame_dev(1)/*", "哑音检测带宽", "哑音检测带宽", 3},
         {"Frame_dev(1)/*", "宽带输出音量", "宽带输出音量", 3},
         {"Frame_dev(1)/*", "RDA1846音量粗调", "RDA1846音量粗调", 3},
         {"Frame_dev(1)/*", "RDA1846音量细调", "RDA1846音量细调", 3},
         {"Frame_dev(1)/*", "窄带输出音量", "窄带输出音量", 3},
         {"", "频率范围", "频率范围", 4},
         {"Frame_Other", "频率范围限制", "频率范围限制", 4},
         {"Frame_Other/*", "频段", "频段", 4},
         {"Frame_Other/*", "最大工作频率范围(MHZ)", "最大工作频率范围(MHZ)", 4},
         {"Frame_Other/*", "限制工作频率范围(MHZ)", "限制工作频率范围(MHZ)", 4},
         {"Frame_Other/*", "发射允许 ", "发射允许 ", 4},
         {"Frame_Other/*", "VHF0                     130 - 180  ", "VHF0                     130 - 180  ", 4},
         {"Frame_Other/*", "UHF0                     400 - 520 ", "UHF0                     400 - 520 ", 4},
         {"Frame_Other/*", "从", "从", 4},
         {"Frame_Other/*", "到", "到", 4},
         {"Frame_Other/*", "开机显示字符", "开机显示字符", 4},
         {"Frame_Other/*", "固件版本号", "固件版本号", 4},
     }},
    {forms::frm_FM,
     {
         {"", "FM Radio Information", "FM 收音机频道编辑"},
         {"Lb_range", "the range of FM Frequency", " FM 收音频率范围"},
         {"Lb_TO_FM", "TO", "到"},
         {"LB_TO_A", "TO", "到"},
         {"LB_TO_B", "TO", "到"},
         {"Label_A", "the range of A band Frequency ", " A 段频率范围 "},
         {"Label_B", "the range of B band Frequency ", " B 段频率范围 "},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_Clear", "Clear", "清  除"},
         {"Command_save", "Save", "保  存"},
         {"Command_open", "Open", "打  开"},
         {"Command_close", "Close", "关  闭"},
         {"Label1", "MHZ", "MHZ"},
         {"Label2", "MHZ", "MHZ"},
         {"Label3", "MHZ", "MHZ"},
     }},
    {forms::frm_2tone,
     {
         {"", "2 TONE", "2 TONE 编解码参数编辑"},
         {"Frame_encode", "2 TONE Encode", "2 TONE 编码"},
         {"Label_1st", "1st Tone Duration(MS)", "发送第 1 个频率时间长度（MS）"},
         {"Label_gap", "Gap of Tone (MS)", "前后两个频率的间隔时长 （MS）"},
         {"Frame_Decode", "2 TONE Decode", "2 TONE 解码"},
         {"Label_A_tone", "A Tone( HZ )", "A 音（HZ）"},
         {"Label_B_Tone", "B Tone( HZ )", "B 音（HZ）"},
         {"Label_C_Tone", "C Tone( HZ )", "C 音（HZ）"},
         {"Label_D_Tone", "D Tone( HZ )", "D 音（HZ）"},
         {"Label_Reset", "Reset_Time (MS)", "复位时间（MS）"},
         {"Frame_Dec_xx", " 1 Decode 2 Tone Frequency", " 1 解码信息两音频率"},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_def", "Default", "默 认"},
         {"Command_save", "Save", "保  存"},
         {"Command_open", "Open", "打  开"},
         {"Command_close", "Close", "关  闭"},
         {"Label_2nd", nullptr, "发送第 2 个频率时间长度（MS）"},
         {"TabStrip1:1", "Encode", "编码"},
         {"TabStrip1:2", "Decode", "解码"},
     }},
    {forms::frm_5tone,
     {
         {"", "5 Tone Encode/Decode ", "5音信令编解码参数编辑"},
         {"Frame_std", "5 TONE Standard Frequency", "5 TONE 标准频率"},
         {"Label_std_name", "Standard Name", "标准名称"},
         {"Frame_encode", "5 Tone Encode", "5 TONE 编码"},
         {"Label_enc_ys1", "Delay 1 (MS) ", "发送第1组码前的延迟时间（MS）"},
         {"Label_enc_ys2", "Delay 2 (MS) ", "发送第2组码前的延迟时间（MS）"},
         {"Label_enc_ys3", "Delay 3 (MS) ", "发送第3组码前的延迟时间（MS）"},
         {"Label_enc_ys4", "First Digit Extend Length (MS)", "各组码第1个音的拓展时长（MS）"},
         {"Frame_Decode", "5 Tone Decode", "5 TONE 解码"},
         {"Frame_Dec_xx", "Execute after Code 1 Decode Succeeded   ", " 1 信息码各组编码成功解码后执行操作  "},
         {"Label_F1", "Frame 1", "帧 1"},
         {"Label_F2", "Frame 2", "帧 2"},
         {"Label_F3", "Frame 3", "帧 3"},
         {"Label_Disp", "DISP", "屏幕显示"},
         {"Label_led", "LED", "指示灯"},
         {"Label_ctrl", "CTRL", "控制输出"},
         {"Label_Tishi", "ALERT", "提示音"},
         {"Label_Reset_time", "Reset Time(ms)", "复位时间（MS）"},
         {"Command_read", "Read", "读 取"},
         {"Command_Write", "Write", "写  入"},
         {"Command_def", "Default", "默 认"},
         {"Command_save", "Save", "保  存"},
         {"Command_open", "Open", "打  开"},
         {"Command_close", "Close", "关  闭"},
         {"TabStrip1:1", "Standard", "标准"},
         {"TabStrip1:2", "Encode", "编码"},
         {"TabStrip1:3", "Decode", "解码"},
         {"Label_code(0)", "0", "0"},
         {"Label_code(1)", "1", "1"},
         {"Label_code(2)", "2", "2"},
         {"Label_code(3)", "3", "3"},
         {"Label_code(4)", "4", "4"},
         {"Label_code(5)", "5", "5"},
         {"Label_code(6)", "6", "6"},
         {"Label_code(7)", "7", "7"},
         {"Label_code(8)", "8", "8"},
         {"Label_code(9)", "9", "9"},
         {"Label_code(10)", "A", "A"},
         {"Label_code(11)", "B", "B"},
         {"Label_code(12)", "C", "C"},
         {"Label_code(13)", "D", "D"},
         {"Label_code(14)", "E", "E"},
         {"Label_code(15)", "F", "F"},
     }},
    {forms::frm_Adj_Mod, altOptionCaptions()},
    {forms::frm_Adj_Tune, altOptionCaptions()},
    };
    // clang-format on
    return all;
}

namespace {

// What a control shows as its caption, or nothing when it is no control that shows one.
std::optional<QString> captionOf(const QWidget& w) {
    // The three kinds are tried in turn. QAbstractButton covers push buttons, check boxes and
    // radio buttons alike, so all of them are read through text().
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    // Any other widget, such as a line edit or a combo box, counts as having no caption;
    // wrongCaptions then reports the widget's class name instead of comparing text.
    return std::nullopt;
}

// Wraps the text in double quotes so that leading or trailing spaces, as in "Frequency ", stay
// visible in a failure message.
QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The one control of that name in the window, or null (with the reason) when there is none or
// more than one.
const QWidget* controlNamed(const QWidget& window, const QString& name, QString& why) {
    // findChildren searches all descendants, not only direct children, and matches the object name
    // exactly, case included.
    const QList<QWidget*> found = window.findChildren<QWidget*>(name);
    // Exactly one match is required, so that a caption is never checked against the wrong one of
    // two controls with the same name.
    if (found.size() == 1)
        return found.front();
    // why is written only on failure, so a caller that reuses it across calls keeps the reason of
    // the last failure. With three matches the reason reads "3 controls of that name".
    why = found.isEmpty() ? QStringLiteral("no such control")
                          : QStringLiteral("%1 controls of that name").arg(found.size());
    return nullptr;
}

} // namespace

// Each caption is checked on its own and each failure adds one message, so a window with two wrong
// labels yields two entries. The messages follow the order of the captions in the list.
std::vector<QString> wrongCaptions(const QWidget& window, const std::vector<Caption>& captions,
                                   bool chinese, int tab) {
    std::vector<QString> wrong;
    for (const Caption& c : captions) {
        // chinese selects the cn text of each entry; otherwise the en text is used.
        const char* text = chinese ? c.cn : c.en;
        // Entries for another tab page are left for the call that asks for that page. An entry
        // with no text in this language is skipped, so Label_2nd of frm_2tone is checked only in
        // Chinese. In frm_Adj_Txp the title and Frame_Frame are expected to read differently on
        // pages 0, 2, 3 and 4.
        if (c.tab != tab || text == nullptr)
            continue;
        // Captions are stored as UTF-8 literals, so the Chinese text must be decoded with fromUtf8
        // before it can compare equal to the widget's QString.
        const QString want = QString::fromUtf8(text);
        const QString control = QString::fromUtf8(c.control);
        // Builds messages such as: Label_Sql shows "Squelch", not "Squelch Level". When the name
        // is empty, "the window" stands in its place. The shown part is either quoted text or a
        // bare reason such as no such control.
        auto report = [&](const QString& shows) {
            wrong.push_back(QStringLiteral("%1 shows %2, not %3")
                                .arg(control.isEmpty() ? QStringLiteral("the window") : control,
                                     shows, quoted(want)));
        };
        // An empty control name means the caption is the window title, so frmAbout's entry
        // requires an empty title.
        if (control.isEmpty()) {
            if (window.windowTitle() != want)
                report(quoted(window.windowTitle()));
            continue;
        }
        QString why;
        if (control.endsWith(QLatin1String("/*"))) {
            const QWidget* frame = controlNamed(window, control.chopped(2), why);
            bool shown = false;
            if (frame != nullptr)
                for (const QLabel* l : frame->findChildren<QLabel*>())
                    shown = shown || l->text() == want;
            // A missing or duplicated frame is reported with controlNamed's reason. A frame that
            // is found but holds no label with the text is reported as such.
            if (!shown)
                report(frame == nullptr ? why : QStringLiteral("no label that reads so"));
            continue;
        }
        // Worked example: for TabStrip1:3 the colon is at index 9, so the control looked up is
        // TabStrip1 and the tab index becomes 3 - 1 = 2. With no colon, indexOf gives -1, and
        // left(-1) returns the whole name.
        const qsizetype colon = control.indexOf(QLatin1Char(':'));
        const QWidget* w = controlNamed(window, control.left(colon), why);
        if (w == nullptr) {
            report(why);
            continue;
        }
        // Only names with a colon reach this branch, so a plain name such as Label_xh(3) is never
        // treated as a tab.
        if (colon >= 0) {
            const auto* bar = qobject_cast<const QTabBar*>(w);
            // Tab numbers in the table count from 1, while tab bar indexes count from 0.
            const int index = control.mid(colon + 1).toInt() - 1;
            // The named control must itself be a QTabBar. A control of any other type, or a tab
            // number past the last tab, gives no such tab.
            if (bar == nullptr || index >= bar->count())
                report(QStringLiteral("no such tab"));
            else if (bar->tabText(index) != want)
                report(quoted(bar->tabText(index)));
            continue;
        }
        // Every remaining entry names an ordinary control whose caption is compared exactly,
        // spaces included, so "Frequency " and "Frequency" differ.
        const std::optional<QString> shows = captionOf(*w);
        if (!shows)
            report(QStringLiteral("no caption (a %1)").arg(w->metaObject()->className()));
        else if (*shows != want)
            report(quoted(*shows));
    }
    // An empty list means every caption checked for this language and page matched.
    return wrong;
}

// Only the first tab page of the 5-tone window has pairs. Any other window or page yields none,
// and notBeside then reports nothing.
std::vector<Beside> besidePairs(const QString& window, int tab) {
    std::vector<Beside> pairs;
    // The window is matched by form name, the same value that keys windowCaptions.
    if (window == forms::frm_5tone && tab == 0) {
        // On the standard page, as the window opens: each tone frequency of the standard shown
        // beside its code.
        for (int i = 0; i < 16; ++i)
            pairs.push_back(
                {QStringLiteral("Label_code(%1)").arg(i), QStringLiteral("Label_freq(%1)").arg(i)});
    }
    return pairs;
}

// For each pair, both controls must exist exactly once, share a line, and be visible, and the
// right control must start past the left one's right edge. A pair that fails any of these adds one
// message.
std::vector<QString> notBeside(const QWidget& window, const std::vector<Beside>& pairs) {
    std::vector<QString> wrong;
    for (const Beside& p : pairs) {
        // One why serves both lookups. If both lookups fail, the message carries the right
        // control's reason, because the second call overwrites the first.
        QString why;
        const QWidget* left = controlNamed(window, p.left, why);
        const QWidget* right = controlNamed(window, p.right, why);
        if (left == nullptr || right == nullptr) {
            wrong.push_back(p.left + QStringLiteral(" / ") + p.right + QStringLiteral(": ") + why);
            continue;
        }
        // Both positions are mapped into the window's coordinates, so controls placed inside
        // different frames can still be compared.
        const QRect l(left->mapTo(&window, QPoint(0, 0)), left->size());
        const QRect r(right->mapTo(&window, QPoint(0, 0)), right->size());
        // Same line means the two vertical spans overlap, where a QRect's bottom is top + height -
        // 1. A left label at y 10 with height 20 spans 10 to 29, so a right one starting at y 25
        // overlaps it; one starting at y 30 would not.
        const bool sameLine = l.top() <= r.bottom() && r.top() <= l.bottom();
        // r.left must exceed l.right, which is x + width - 1. A left control at x 0 with width 50
        // ends at 49, so a right one at x 50 counts as beside. isVisibleTo judges visibility
        // relative to the window, so the check holds even before the window is shown on screen.
        if (!sameLine || r.left() <= l.right() || !left->isVisibleTo(&window) ||
            !right->isVisibleTo(&window))
            wrong.push_back(p.right + QStringLiteral(" is not beside ") + p.left);
    }
    // An empty list means every pair sits side by side.
    return wrong;
}

} // namespace zepha::test
