/*
 * Checks three number readers: Val, which takes the number at the start of a text as a double and
 * gives 0 where none starts it; Val_Scaled, which scales that number by ten to a count of decimals
 * as an exact integer, or gives nothing past the int64 range; and Round_Half_Even.
 */
#include "shell/val.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zepha {
namespace {

struct ValCase {
    const char* text;
    double value;
};

TEST(Val, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {"145.0125", 145.0125},
        {"  145", 145},
        {"\t7", 7},
        {"-12.5", -12.5},
        {"+3", 3},
        {"1.2.3", 1.2},
        {"64ab", 64},
        {"1e3", 1000},
        {"2.5E-1x", 0.25},
        {"1e", 1},
        {"", 0},
        {"abc", 0},
        {".5", 0.5},
        {"5.", 5},
        {"-", 0},
        {" - 5", 0},
        {"0145", 145},
        {"12 34", 12},
    };
    // " - 5" gives 0 because a sign must touch its digits, and "1e" gives 1 because an exponent
    // without digits is dropped.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, ScaledIsExactAndTruncates) {
    struct Case {
        const char* text;
        int decimals;
        std::int64_t value;
    } cases[] = {
        {"130.01", 6, 130010000},
        {"512.05", 6, 512050000},
        {"145.0125", 5, 14501250},
        {"145.012599", 5, 14501259},
        {"-1.25", 2, -125},
        {"1.5e2", 0, 150},
        {"", 3, 0},
        {"7x", 2, 700},
        {"0.000001", 3, 0},
    };
    // Extra digits are cut, not rounded: "145.012599" at 5 decimals gives 14501259, not 14501260.
    for (const auto& c : cases)
        EXPECT_EQ(Val_Scaled(c.text, c.decimals), c.value) << c.text;
    // Twenty nines exceed the int64 range, so no value comes back.
    EXPECT_FALSE(Val_Scaled("99999999999999999999", 0).has_value());
    EXPECT_FALSE(Val_Scaled("1e30", 0).has_value());
}

TEST(Val, RoundHalfEven) {
    // Only exact ties go to the even neighbour (12.5 to 12, 13.5 to 14); 2.5000001 lies above the
    // tie and rounds to 3.
    const double in[] = {12.5, 13.5, -0.5, 0.4999, 2.5000001, 87.5, 100.7};
    const double out[] = {12, 14, -0.0, 0, 3, 88, 101};
    for (std::size_t i = 0; i < std::size(in); ++i)
        EXPECT_EQ(Round_Half_Even(in[i]), out[i]) << in[i];
}

} // namespace
} // namespace zepha
