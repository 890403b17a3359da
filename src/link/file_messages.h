#pragma once

#include "shell/bilingual.h"

// What the windows that load and save the channel data file say (the file dialogs, and the
// channel and options editors' own Open and Save), in English and Chinese.

namespace zepha::link {

// The file was loaded.
inline constexpr Bilingual Msg_File_Loaded = {.en = "Succeed fold the parameter from file.",
                                              .cn = "参数从文件调入成功 ！"};
// The file was saved: the message, and the editors' transfer label.
inline constexpr Bilingual Msg_File_Saved = {.en = "Complete storing  parameter.",
                                             .cn = "参数保存完毕 ！"};
inline constexpr Bilingual Label_File_Saved = {.en = "Store  parameter in gear.",
                                               .cn = "保存参数正常 ！"};

} // namespace zepha::link
