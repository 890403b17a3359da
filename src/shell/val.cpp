/*
 * Reads typed numbers in two forms. scan takes the leading number apart into sign, digit string,
 * point position and exponent. Val rebuilds a plain text from those parts for strtod, and
 * Val_Scaled builds an exact integer from the digits.
 */
#include "shell/val.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace zepha {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading number of a text, split into its parts: sign, digits (without the point),
// the position of the point within them, and the exponent.
struct Number {
    bool negative = false;
    std::string digits;
    // "12.34" gives digits "1234" and pointPos 2; ".5" gives pointPos 0.
    int pointPos = 0; // digits before the point
    long exponent = 0;
};

Number scan(std::string_view t) {
    Number n;
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        n.negative = t[i] == '-';
        ++i;
    }
    // A second point ends the number: "1.2.3" reads as 1.2.
    bool point = false;
    bool any = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (isDigit(c)) {
            n.digits.push_back(c);
            if (!point)
                ++n.pointPos;
            any = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // No digit, as in "-." or "E5", reads as nothing; the empty Number also drops the sign.
    if (!any)
        return Number{};
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        bool expNeg = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNeg = t[j] == '-';
            ++j;
        }
        long e = 0;
        bool expAny = false;
        for (; j < t.size() && isDigit(t[j]); ++j) {
            // Digits past the cap are still consumed, so e stays within long while a huge exponent
            // still overflows or underflows strtod.
            if (e < 100000)
                e = e * 10 + (t[j] - '0');
            expAny = true;
        }
        // "5E" or "5E+" has no exponent digits: the exponent stays 0 and the value reads as 5.
        if (expAny)
            n.exponent = expNeg ? -e : e;
    }
    return n;
}

} // namespace

double Val(std::string_view text) {
    Number n = scan(text);
    if (n.digits.empty())
        return 0.0;
    // "7" becomes "7.e0" and ".5" becomes ".5e0"; strtod accepts both.
    std::string s = n.negative ? "-" : "";
    s += n.digits.substr(0, static_cast<std::size_t>(n.pointPos));
    s += ".";
    s += n.digits.substr(static_cast<std::size_t>(n.pointPos));
    s.push_back('e');
    s += std::to_string(n.exponent);
    double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v))
        return n.negative ? -HUGE_VAL : HUGE_VAL;
    return v;
}

std::optional<std::int64_t> Val_Scaled(std::string_view text, int decimals) {
    Number n = scan(text);
    // Digits before the point after scaling by 10^(decimals + exponent).
    long whole = static_cast<long>(n.pointPos) + n.exponent + decimals;
    std::int64_t v = 0;
    for (long k = 0; k < whole; ++k) {
        int d = k < static_cast<long>(n.digits.size()) ? n.digits[static_cast<std::size_t>(k)] - '0'
                                                       : 0;
        // Checked before multiplying, so v never overflows.
        if (v > (INT64_MAX - d) / 10)
            return std::nullopt;
        v = v * 10 + d;
    }
    return n.negative ? -v : v;
}

double Round_Half_Even(double v) {
    // nearbyint follows the current floating-point rounding mode; only the default, round to
    // nearest, gives halves to the even neighbour.
    return std::nearbyint(v);
}

} // namespace zepha
