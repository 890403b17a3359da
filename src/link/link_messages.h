#pragma once

#include "shell/bilingual.h"

// The messages every window with a transfer of its own shows, in English and Chinese.

namespace zepha::link {

// A button that would disturb the running transfer.
inline constexpr Bilingual Msg_Busy = {.en = "Read-write operating with transceiver .",
                                       .cn = "正在与对讲机进行读写操作 ！"};
// Closing the window while its transfer runs.
inline constexpr Bilingual Msg_Close_Refused = {
    .en = "Read-write operating，don't close the window.,",
    .cn = "正在进行读写操作,请勿关窗口 ！,"};
// The Cancel and Close buttons while the transfer runs.
inline constexpr Bilingual Msg_Cancel_Refused = {
    .en = "Read-write operating，don't close the window. ,",
    .cn = "正在进行读写操作,请勿关窗口 ！,"};
// A read is complete.
inline constexpr Bilingual Msg_Read_Complete = {.en = "Complete reading the data from transceiver.",
                                                .cn = "从对讲机中读取数据完毕 ！"};
// The transfer failed for good.
inline constexpr Bilingual Msg_Fail_Connect = {.en = "Fail connect with transceiver.",
                                               .cn = "与对讲机联络失败 ！"};
// The port cannot be opened: the whole-radio windows and the channel editor, and the options
// editor's own wording.
inline constexpr Bilingual Msg_Port_Error = {
    .en = "Communication port is error, please setting right communication port . ！",
    .cn = "通讯端口打开错误，请正确设置通讯端口 ！"};
inline constexpr Bilingual Msg_Port_Error_Options = {
    .en = "Communication Port Open Error ！", .cn = "通讯端口打开错误，请正确设置通讯端口 ！"};
// Clear while the transfer runs: the channel and FM editors.
inline constexpr Bilingual Msg_Clear_Refused = {.en =
                                                    "Read-write operating，don't clear operate .,",
                                                .cn = "正在进行读写操作,请勿进行清除操作 ！,"};

// The transfer label, while the transfer calls the radio.
inline constexpr Bilingual Label_Connecting = {.en = "Connecting with transceiver. ",
                                               .cn = "正在与对讲机联络 ！"};
// The transfer label of the whole-radio and the signalling windows when the transfer failed
// (status panel 2 then says Link_Fault of link_engine.h: the same English, another Chinese).
inline constexpr Bilingual Label_Comm_Fault = {.en = "Communication fault.",
                                               .cn = "与对讲机通讯故障 ！"};

// The signalling editors' (DTMF, two-tone, five-tone) reports: the label after a read, the
// message and the label after a write.
inline constexpr Bilingual Label_Signal_Read = {.en = "Read Signal parameters in gear. ",
                                                .cn = "信令参数读出正常 ！"};
inline constexpr Bilingual Msg_Signal_Written = {
    .en = "Complete writing Signal parameters to the transceiver.",
    .cn = "向对讲机写入信令参数完毕 ！"};
inline constexpr Bilingual Label_Signal_Written = {.en = "Complete writing Signal parameters ",
                                                   .cn = "信令参数写入完毕 ！"};

} // namespace zepha::link
