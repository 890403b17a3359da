/*
 * Checks the helpers behind the DTMF editor's boxes: the mapping between DTMF characters and byte
 * codes, the faults found in code-box and encode-group text, which typed keys each kind of box
 * takes, and the item lists of the time and group-code combos. The Dtmf_Codes table feeds both
 * mapping tests; the other tests stand alone.
 */
#include "editors/dtmf/dtmf_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zepha::dtmf {
namespace {

// The DTMF characters and their bytes, the whole code table.
const struct {
    const char32_t* text;
    int code;
} Dtmf_Codes[] = {
    {U"0", 0}, {U"1", 1}, {U"2", 2},  {U"3", 3},  {U"4", 4},  {U"5", 5},  {U"6", 6},  {U"7", 7},
    {U"8", 8}, {U"9", 9}, {U"*", 11}, {U"#", 12}, {U"A", 13}, {U"B", 14}, {U"C", 15}, {U"D", 16},
};

// The codes are not contiguous: 10 lies between 9 and * (11), so it has no character.
TEST(DtmfCode, CodeToChar) {
    for (const auto& c : Dtmf_Codes) {
        const std::u32string text = c.text;
        EXPECT_EQ(Dtmf_Code_To_Char(c.code), std::string(text.begin(), text.end())) << c.code;
    }
    // No character: 10, above 16, the pad, and what no byte holds.
    for (int code : {10, 17, 100, 254, 255, -1, 300})
        EXPECT_EQ(Dtmf_Code_To_Char(code), "") << code;
    // A code without a character is skipped, not taken as an end: 1, 255, 3, 10, 16 give "1", "",
    // "3", "", "D", joined as "13D".
    EXPECT_EQ(Dtmf_Code_To_Str(1, 255, 3, 10, 16), "13D");
}

// Lowercase a to d map to the same codes as A to D. Anything else gives 255, including the empty
// text, two characters and full-width forms.
TEST(DtmfCode, CharToCode) {
    for (const auto& c : Dtmf_Codes)
        EXPECT_EQ(Dtmf_Char_To_Code(c.text), c.code) << c.code;
    const struct {
        std::u32string text;
        int code;
    } cases[] = {
        {U"a", 13},  {U"b", 14}, {U"c", 15},   {U"d", 16},   {U"E", 255}, {U"e", 255},
        {U" ", 255}, {U"", 255}, {U"12", 255}, {U"Ａ", 255}, {U"+", 255}, {U"０", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dtmf_Char_To_Code(c.text), c.code) << std::string(c.text.begin(), c.text.end());
}

// Length is judged before characters, so six blanks give TooLong, not BadChar. Unlike
// Dtmf_Char_To_Code, a lowercase letter is BadChar here, and a blank anywhere is BadChar.
TEST(DtmfCode, CodeBoxCheck) {
    const struct {
        std::u32string text;
        CodeFault fault;
    } cases[] = {
        {U"", CodeFault::None},          {U"12", CodeFault::None},
        {U"123", CodeFault::None},       {U"1A*#D", CodeFault::None},
        {U"123456", CodeFault::TooLong}, {U"      ", CodeFault::TooLong},
        {U"1 3", CodeFault::BadChar},    {U" 123", CodeFault::BadChar},
        {U"123 ", CodeFault::BadChar},   {U"1a3", CodeFault::BadChar},
        {U"12E", CodeFault::BadChar},    {U"１２３", CodeFault::BadChar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Dtmf_Code(c.text), c.fault) << std::string(c.text.begin(), c.text.end());
}

// Blanks around the text are trimmed and lowercase letters are accepted. After trimming, only the
// first five characters are checked: "1234x5" fails on its fifth character, while "123456x"
// passes.
TEST(DtmfCode, EncodeGroupCheck) {
    const struct {
        std::u32string text;
        CodeFault fault;
    } cases[] = {
        {U"", CodeFault::None},
        {U"  12  ", CodeFault::None},
        {U"a5", CodeFault::None},
        {U"1234567", CodeFault::None},
        {U"*#ABCD", CodeFault::None},
        {U"1x3", CodeFault::BadChar},
        {U"x12", CodeFault::BadChar},
        {U"1 2", CodeFault::BadChar},
        {U"12E", CodeFault::BadChar},
        {U"1234x5", CodeFault::BadChar},
        // Only the five characters that are stored count.
        {U"123456x", CodeFault::None},
        {U" 12345x ", CodeFault::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Encode_Group(c.text), c.fault) << std::string(c.text.begin(), c.text.end());
}

// Tab (9), Enter (13) and Escape (27) type no character: they never empty a full own-ID box.
TEST(DtmfCode, CodeBoxKeys) {
    const struct {
        std::u32string text;
        int key;
        bool ownId;
        // The key the box lets through, or 0 when it is swallowed.
        int taken;
        bool cleared;
    } cases[] = {
        {U"12", '3', false, '3', false},     {U"12", 'A', false, 0, false},
        {U"12", '*', true, 0, false},        {U"12", 8, false, 8, false},
        {U"12345", '6', false, 0, false},    {U"12345", 8, false, 8, false},
        {U"12345", '6', true, '6', true},    {U"12345", 'A', true, 0, true},
        {U"12345", 9, true, 0, false},       {U"12345", 13, true, 0, false},
        {U"12345", 27, true, 0, false},      {U"12345", 8, true, 8, false},
        {U" 1234 ", '5', false, '5', false}, // blanks do not count towards a full box
    };
    for (const auto& c : cases) {
        // Ordinary code boxes take digits only, and once five characters are in they take nothing
        // but Backspace. A full own-ID box empties itself on any typed key, even one it then
        // refuses, such as 'A'.
        const CodeKey k = Code_Box_Key(c.text, c.key, c.ownId);
        EXPECT_EQ(k.key, c.taken) << std::string(c.text.begin(), c.text.end()) << " " << c.key;
        EXPECT_EQ(k.clearText, c.cleared)
            << std::string(c.text.begin(), c.text.end()) << " " << c.key;
    }
}

TEST(DtmfCode, EncodeBoxKeys) {
    // Here blanks count towards the five characters, unlike in Code_Box_Key. Any typed character
    // clears a full box, whether it is a DTMF character or not.
    EXPECT_FALSE(Encode_Box_Key_Clears(U"1234", 'x'));
    EXPECT_TRUE(Encode_Box_Key_Clears(U"12345", 'x'));
    EXPECT_TRUE(Encode_Box_Key_Clears(U"1234 ", '5')) << "blanks count";
    // Backspace, Tab, Enter and Escape type no character.
    for (int key : {8, 9, 13, 27})
        EXPECT_FALSE(Encode_Box_Key_Clears(U"12345", key)) << key;
}

TEST(DtmfCode, TimeItemsRunFrom50To2000) {
    // 50, 60, 70 ... 2000 ms: item i is 50 + 10 i.
    std::vector<std::string> want;
    for (int ms = 50; ms <= 2000; ms += 10)
        want.push_back(std::to_string(ms));
    // (2000 - 50) / 10 + 1 = 196 items, so item 195 is 2000 ms.
    ASSERT_EQ(want.size(), 196u);
    EXPECT_EQ(Dtmf_Time_Items(), want);
}

TEST(DtmfCode, GroupCodeItemsHoldNoDigitAndNoD) {
    EXPECT_EQ(Group_Code_Items(), (std::vector<std::string>{"*", "#", "A", "B", "C"}));
}

} // namespace
} // namespace zepha::dtmf
