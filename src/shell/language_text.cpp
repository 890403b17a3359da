/*
 * Sets the about-box texts and the response and call-type name lists in the language chinese()
 * picks. The version line is built from Soft_Ver in both languages.
 */
#include "shell/language_text.h"

namespace zepha {

void Set_Language_Text(ProgramState& s) {
    s.About_Version = "Version " + s.Soft_Ver;
    if (s.chinese()) {
        s.About_Title = "VOLTARK HMRX42系列对讲机编程调试软件";
        s.About_Desc = "    本软件由VOLTARK公司设计。";
        s.About_Disclaimer = "本软件按现状提供，使用者自行承担写入对讲机的风险。";
        s.About_Ok_Caption = "确定";
        s.About_SysInfo_Caption = "系统信息(&S)...";
        // Each item carries its number as a text prefix, so index 2 gives the "2." entry in either
        // language. Both branches keep the same counts, four responses and nine call types, which
        // Get_Call_Type_Name's bounds check relies on.
        s.Resp_Name = {"0.无", "1.提醒", "2.回复", "3.提醒并回"};
        s.Call_Type_Name = {"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查",
                            "5.报警", "6.遥晕", "7.遥毙", "8.开机"};
    } else {
        s.About_Title = "VOLTARK Communication Co., Ltd. HMRX42 Series Program Software. ";
        s.About_Desc = "This software is designed by VOLTARK Communication Co., Ltd.";
        s.About_Disclaimer =
            "This software is provided as is; writing to a radio is at the user's own risk.";
        s.About_Ok_Caption = "Confirm";
        s.About_SysInfo_Caption = "System Information(&S)...";
        s.Resp_Name = {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"};
        s.Call_Type_Name = {"0.Open Speak",
                            "1.Primary Caller ID",
                            "2.Secondary Caller ID",
                            "3.Monitor",
                            "4.Inspection ",
                            "5.Emergency",
                            "6.Stun",
                            "7.Kill",
                            "8.Revive"};
    }
}

} // namespace zepha
