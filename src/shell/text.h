#pragma once

// Text helpers for what the boxes and cells hold: UTF-8, padded with blanks.

#include <string_view>
#include <vector>

namespace zepha {

// The text without its leading and trailing blanks (spaces only), as a view into the text.
std::string_view trimBlanks(std::string_view text);

// The characters of a UTF-8 text, each a view into the text. A byte that starts no valid
// sequence counts as one character of its own.
std::vector<std::string_view> utf8Characters(std::string_view text);

} // namespace zepha
