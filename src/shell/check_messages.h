#pragma once

#include "shell/bilingual.h"

namespace zepha {

// A typed receive frequency outside the range its editor takes: the channel editor's (its row's
// band) and the FM editor's (the FM band). Both then put the range's lower end in its place.
inline constexpr Bilingual Msg_Rx_Out_Of_Range{.en = "Over the range of receive frequency .",
                                               .cn = "接收频率超出范围 ！"};

} // namespace zepha
