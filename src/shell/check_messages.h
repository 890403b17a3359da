#pragma once

#include "shell/bilingual.h"

// The messages of the checks the channel editor and the FM editor both make, in English and
// Chinese.

namespace zepha {

// A typed receive frequency outside the range its editor takes: the channel editor's (its row's
// band) and the FM editor's (the FM band). Both then put the range's lower end in its place.
inline constexpr Bilingual Msg_Rx_Out_Of_Range{.en = "Over the range of receive frequency .",
                                               .cn = "接收频率超出范围 ！"};

// A typed channel or station name of more than six characters.
inline constexpr Bilingual Msg_Name_Too_Long{.en = "The letter of channel name max 6 bit . ",
                                             .cn = "信道名称的字符个数最大为 6 位 ！"};

} // namespace zepha
