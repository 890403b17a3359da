#pragma once

// The messages every window with a transfer of its own shows, in English and Chinese.

namespace zepha::link {

struct LinkMessage {
    const char* en;
    const char* cn;
};

// A button that would disturb the running transfer.
inline constexpr LinkMessage Msg_Busy = {"Read-write operating with transceiver .",
                                         "正在与对讲机进行读写操作 ！"};
// Closing the window while its transfer runs.
inline constexpr LinkMessage Msg_Close_Refused = {"Read-write operating，don't close the window.,",
                                                  "正在进行读写操作,请勿关窗口 ！,"};
// The Cancel and Close buttons while the transfer runs.
inline constexpr LinkMessage Msg_Cancel_Refused = {
    "Read-write operating，don't close the window. ,", "正在进行读写操作,请勿关窗口 ！,"};
// The transfer failed for good.
inline constexpr LinkMessage Msg_Fail_Connect = {"Fail connect with transceiver.",
                                                 "与对讲机联络失败 ！"};
// The port cannot be opened: the whole-radio windows and the channel editor, and the options
// editor's own wording.
inline constexpr LinkMessage Msg_Port_Error = {
    "Communication port is error, please setting right communication port . ！",
    "通讯端口打开错误，请正确设置通讯端口 ！"};
inline constexpr LinkMessage Msg_Port_Error_Options = {"Communication Port Open Error ！",
                                                       "通讯端口打开错误，请正确设置通讯端口 ！"};

} // namespace zepha::link
