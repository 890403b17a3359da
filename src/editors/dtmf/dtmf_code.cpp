/*
 * Converts between DTMF byte codes and the characters the editor shows. It also checks the texts
 * of the code and encode boxes when they are left, decides what a key does when typed into a box,
 * and builds the pick lists. The texts are taken as UTF-32 views, and blanks at either end are
 * trimmed by Trim_Blanks before characters are counted or stored.
 */
#include "editors/dtmf/dtmf_code.h"

#include "editors/dtmf/dtmf_block.h"

namespace zepha::dtmf {

namespace {

constexpr int Letter_A = 13; // "A".."D" are 13..16
constexpr int Letter_D = 16;
constexpr int Full_Box = 4; // a box holding more characters than this is full

} // namespace

std::string Dtmf_Code_To_Char(int code) {
    if (code >= 0 && code <= 9)
        return std::string(1, static_cast<char>('0' + code));
    if (code == Digit_Star)
        return "*";
    if (code == Digit_Hash)
        return "#";
    if (code >= Letter_A && code <= Letter_D)
        return std::string(1, static_cast<char>('A' + code - Letter_A));
    // Code 10, the 0xFF pad and any other value give the empty text.
    return {};
}

// Padding codes add nothing: codes 1, 0, 1, 0xFF, 0xFF give "101".
std::string Dtmf_Code_To_Str(int b0, int b1, int b2, int b3, int b4) {
    return Dtmf_Code_To_Char(b0) + Dtmf_Code_To_Char(b1) + Dtmf_Code_To_Char(b2) +
           Dtmf_Code_To_Char(b3) + Dtmf_Code_To_Char(b4);
}

Byte Dtmf_Char_To_Code(char32_t ch) {
    if (ch >= U'0' && ch <= U'9')
        return static_cast<Byte>(ch - U'0');
    if (ch == U'*')
        return Digit_Star;
    if (ch == U'#')
        return Digit_Hash;
    if (ch >= U'A' && ch <= U'D')
        return static_cast<Byte>(Letter_A + (ch - U'A'));
    // Lower case is accepted here although Is_Dtmf_Char refuses it: "b" gives 14.
    if (ch >= U'a' && ch <= U'd')
        return static_cast<Byte>(Letter_A + (ch - U'a'));
    return No_Digit;
}

Byte Dtmf_Char_To_Code(std::u32string_view ch) {
    // Only a one-character text has a code.
    return ch.size() == 1 ? Dtmf_Char_To_Code(ch.front()) : Byte{No_Digit};
}

bool Is_Dtmf_Char(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'D') || ch == U'*' || ch == U'#';
}

std::u32string_view Trim_Blanks(std::u32string_view text) {
    // For "  12 ", first is 2 and last is 3, so the result is "12"; a text of blanks only gives
    // the empty view.
    const auto first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos)
        return {};
    const auto last = text.find_last_not_of(U' ');
    return text.substr(first, last - first + 1);
}

CodeFault Check_Dtmf_Code(std::u32string_view text) {
    // The length is checked before trimming: "12  34" has six characters and is TooLong.
    if (text.size() > static_cast<std::size_t>(Code_Len))
        return CodeFault::TooLong;
    // Position i of the trimmed text for every position of the whole text: a blank anywhere, at
    // either end too, leaves a position without a DTMF character.
    const std::u32string_view trimmed = Trim_Blanks(text);
    // For " 123", the text has four positions but the trimmed text has three, so i = 3 finds no
    // character and gives BadChar.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i >= trimmed.size() || !Is_Dtmf_Char(trimmed[i]))
            return CodeFault::BadChar;
    return CodeFault::None;
}

CodeFault Check_Encode_Group(std::u32string_view text) {
    // Only the characters that are stored count: a pasted text may be longer.
    for (char32_t ch : Trim_Blanks(text).substr(0, Code_Len))
        if (Dtmf_Char_To_Code(ch) == No_Digit)
            return CodeFault::BadChar;
    return CodeFault::None;
}

bool Types_Character(int key) {
    constexpr int Del = 0x7F;
    // Codes below the blank are control keys; Del types nothing either.
    return key >= ' ' && key != Del;
}

CodeKey Code_Box_Key(std::u32string_view text, int key, bool ownId) {
    if (key == Key_Backspace)
        return {key, false};
    // Any key that is not a digit is refused, even in a box that is not full.
    CodeKey r{key >= '0' && key <= '9' ? key : 0, false};
    // Five trimmed characters make a box full. In the own-ID box holding "10101", typing '2'
    // empties the box and keeps the '2'; in any other box the '2' is refused.
    if (Trim_Blanks(text).size() > static_cast<std::size_t>(Full_Box)) {
        if (ownId && Types_Character(key))
            r.clearText = true;
        else
            r.key = 0;
    }
    return r;
}

bool Encode_Box_Key_Clears(std::u32string_view text, int key) {
    // The untrimmed length counts here, so blanks fill an encode box too.
    return Types_Character(key) && text.size() > static_cast<std::size_t>(Full_Box);
}

std::vector<std::string> Dtmf_Time_Items() {
    std::vector<std::string> items;
    items.reserve(Dtmf_Time_Count);
    for (int i = 0; i < Dtmf_Time_Count; ++i)
        items.push_back(std::to_string(50 + 10 * i));
    return items;
}

std::vector<std::string> Group_Code_Items() {
    return {"*", "#", "A", "B", "C"};
}

} // namespace zepha::dtmf
