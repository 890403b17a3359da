#pragma once

#include "shell/bilingual.h"

#include <QString>

namespace zepha {

// The text in the language the program shows: Chinese when `chinese` (Lang_Chn not 0), else
// English.
inline QString textIn(const Bilingual& text, bool chinese) {
    return QString::fromUtf8(text.in(chinese));
}

// The titles of the program's message boxes. Windows differ in the capital of the English one.
inline constexpr Bilingual Title_Operate_prompt{.en = "Operate prompt", .cn = "操作提示"};
inline constexpr Bilingual Title_Operate_Prompt{.en = "Operate Prompt", .cn = "操作提示"};

} // namespace zepha
