#pragma once

#include "shell/bilingual.h"

// The captions of the port and model dialogs' two buttons.

namespace zepha {

inline constexpr Bilingual Caption_Confirm = {.en = "Confirm", .cn = "确 定"};
inline constexpr Bilingual Caption_Cancel = {.en = "Cancel", .cn = "取 消"};

} // namespace zepha
