#pragma once

namespace zepha {

// A text of the program in its two languages. Written with the member names, so that the two
// cannot trade places unseen: Bilingual{.en = "Close", .cn = "关  闭"}.
struct Bilingual {
    const char* en;
    const char* cn;

    constexpr const char* in(bool chinese) const { return chinese ? cn : en; }
};

} // namespace zepha
