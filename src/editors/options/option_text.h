#pragma once

// Small text and byte helpers shared by the option and VFO rules.

#include "shell/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zepha::opt {

constexpr int Key_Backspace = 8;

inline bool isDigitKey(int key) {
    return key >= '0' && key <= '9';
}

// Whether a key the KeyPress handler receives types a character: Backspace, Enter, Escape and
// the other control codes type none.
inline bool typesCharacter(int key) {
    constexpr int Del = 0x7F;
    return key >= ' ' && key != Del;
}

// Texts come from the window as UTF-8; lengths are counted in characters.
inline std::size_t charCount(std::string_view t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Only a damaged file or a bug puts a non-byte into the image; reading it as
// 0xFF sends it down the same path as the largest byte, so every decode stays in its table.
inline int asByte(int v) {
    return v < 0 || v > 0xFF ? 0xFF : v;
}

} // namespace zepha::opt
