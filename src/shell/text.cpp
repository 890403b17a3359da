/*
 * Splits blank-padded UTF-8 cell texts: trimming by spaces alone, and cutting a text into
 * characters by its lead bytes.
 */
#include "shell/text.h"

namespace zepha {

std::string_view trimBlanks(std::string_view text) {
    const auto b = text.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    // b found a non-blank, so find_last_not_of also finds one: "  ab " gives b 2, last 3, and
    // "ab".
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        if (lead >= 0xC0 && lead < 0xE0)
            len = 2;
        else if (lead >= 0xE0 && lead < 0xF0)
            len = 3;
        else if (lead >= 0xF0 && lead < 0xF8)
            len = 4;
        for (std::size_t j = 1; j < len; ++j) {
            // A truncated sequence or a wrong continuation byte leaves the lead byte as a
            // character of one byte; the bytes after it are then read afresh.
            if (i + j >= text.size() || (static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        }
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

} // namespace zepha
