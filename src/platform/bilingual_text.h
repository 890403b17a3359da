#pragma once

#include "shell/bilingual.h"

#include <QString>

#include <string_view>

namespace zepha {

// The text in the language the program shows: Chinese when `chinese` (Lang_Chn not 0), else
// English. A window says `pick(text)` (Form::pick), which asks the program's language itself.
inline QString textIn(const Bilingual& text, bool chinese) {
    return QString::fromUtf8(text.in(chinese));
}

// A text of the core (UTF-8: the tables, the rules' texts, the data files' messages) as a
// control shows it.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The titles of the program's warnings. Two spellings of the English stand side by side, and
// which one a warning has goes by the message, not by the window: most windows show both. The
// small p is the title of the refusals while a transfer runs, a failed connection, the port
// error of the channel, FM and whole-radio windows, the file dialogs' messages, and every warning
// of the channel and FM windows but one (a channel name too long); the capital P that of the
// completed reads and writes, most value checks, the other editors' port error and their own
// files' messages.
inline constexpr Bilingual Title_Operate_Small_Prompt{.en = "Operate prompt", .cn = "操作提示"};
inline constexpr Bilingual Title_Operate_Capital_Prompt{.en = "Operate Prompt", .cn = "操作提示"};
// The DTMF code checks' and the two signalling editors' grid checks' title: its English ends in a
// double quote.
inline constexpr Bilingual Title_Operate_Quoted_Prompt{.en = "Operate Prompt\"", .cn = "操作提示"};

} // namespace zepha
