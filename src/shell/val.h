#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zepha {

// The numeric value of a text as the program reads every typed number: leading blanks are
// skipped, then an optional sign, digits with at most one decimal point and an optional exponent
// (E or e, optional sign, digits). Reading stops at the first character that cannot continue the
// number; a text that starts with no number reads as 0.
double Val(std::string_view text);

// The same number, exactly, as a whole count of 10^-decimals units, truncated towards zero.
// Used where binary fractions would lose raster points (frequencies). Empty when the value does
// not fit in 64 bits.
std::optional<std::int64_t> Val_Scaled(std::string_view text, int decimals);

// Rounds to the nearest whole number, a half to the even neighbour (12.5 -> 12, 13.5 -> 14).
double Round_Half_Even(double v);

} // namespace zepha
