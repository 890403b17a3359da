#pragma once

#include "shell/bilingual.h"

// The captions of the editors' buttons, alike in every editor that has the button. The channel
// editor's Write, Clear and Close and the FM editor's Clear are spaced otherwise: their own.

namespace zepha::link {

inline constexpr Bilingual Caption_Read = {.en = "Read", .cn = "读 取"};
inline constexpr Bilingual Caption_Write = {.en = "Write", .cn = "写  入"};
inline constexpr Bilingual Caption_Default = {.en = "Default", .cn = "默 认"};
inline constexpr Bilingual Caption_Open = {.en = "Open", .cn = "打  开"};
inline constexpr Bilingual Caption_Save = {.en = "Save", .cn = "保  存"};
inline constexpr Bilingual Caption_Close = {.en = "Close", .cn = "关  闭"};

} // namespace zepha::link
