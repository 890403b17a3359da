#pragma once

#include "shell/bilingual.h"

// What the options editor and the alternative option editors both say, in English and Chinese.
// The calibration editor says the same English of its reads and writes with its own Chinese.

namespace zepha {

// A channel count outside 1 to 128.
inline constexpr Bilingual Msg_Chann_Total_Range = {.en = "Channel select from 1 to 128 .",
                                                    .cn = "信道数在 1 - 128 之间选择"};
// A mode change password not six digits long.
inline constexpr Bilingual Msg_Pwd_Length = {.en = "Password length is 6 digit.",
                                             .cn = "效验码的有效长度为 6 位 ！"};

// The transfer's reports: the label after a read, the message and the label after a write.
inline constexpr Bilingual Label_Options_Read = {.en = "Read optional parameters in gear. ",
                                                 .cn = "可选参数读出正常 ！"};
inline constexpr Bilingual Msg_Options_Written = {
    .en = "Complete writing optional parameters to the transceiver.",
    .cn = "向对讲机写入可选参数完毕 ！"};
inline constexpr Bilingual Label_Options_Written = {.en = "Complete writing optional parameters ",
                                                    .cn = "可选参数写入完毕 ！"};

} // namespace zepha
