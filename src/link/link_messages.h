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

} // namespace zepha::link
