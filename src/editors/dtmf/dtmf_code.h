#pragma once

#include "shell/program_state.h"

#include <string>
#include <string_view>
#include <vector>

// DTMF codes as the editor shows and stores them: one character per byte, 0..9 the digits,
// 11 "*", 12 "#", 13..16 "A".."D", 0xFF no character. Texts come from the window's boxes as
// characters (not bytes), so that a wide character counts as one.

namespace zepha::dtmf {

// The character of a code: "0".."9", "*", "#", "A".."D"; the empty text for every other value
// (10, the pad, anything above 16 or below 0).
std::string Dtmf_Code_To_Char(int code);
// The characters of the five codes of a field, run together; codes without a character add
// nothing.
std::string Dtmf_Code_To_Str(int b0, int b1, int b2, int b3, int b4);

// The code of one character: digits, "*", "#", "A".."D" and "a".."d"; 0xFF for anything else.
Byte Dtmf_Char_To_Code(char32_t ch);
// The same for a text of at most one character: 0xFF for the empty text and for longer ones.
Byte Dtmf_Char_To_Code(std::u32string_view ch);

// A character the code boxes accept: "0".."9", "A".."D" (capitals only), "*" or "#".
bool Is_Dtmf_Char(char32_t ch);

// Strips leading and trailing blanks (only blanks, as the boxes' texts are trimmed).
std::u32string_view Trim_Blanks(std::u32string_view text);

enum class CodeFault {
    None,
    TooLong, // more than five characters, blanks counted: "Group Digits Max 5 Bits."
    BadChar, // a character that is not 0-9, A-D, * or #, a blank included
};

// The check of a code box's text when it is left. The empty text passes here (the leave rule
// deals with it); so does a text of one or two characters (the leave rule's range message).
CodeFault Check_Dtmf_Code(std::u32string_view text);

// The check of an encode box's text when it is left: each of the first five characters of the
// trimmed text, the ones that are stored, must be a DTMF character ("a".."d" count as "A".."D",
// since they are stored as such); what follows them (a paste can bring more) is dropped. What
// passes is stored exactly as shown.
CodeFault Check_Encode_Group(std::u32string_view text);

constexpr int Key_Backspace = 8;

// Whether a key the KeyPress handler receives types a character. The control characters it also
// receives (Backspace 8, Tab 9, Enter 13, Escape 27, the Ctrl+letter codes) type none.
bool Types_Character(int key);

// What a key typed into a code box does. The text is what the key leaves of the box's text: all
// of it, or what is not selected, since a typed character replaces the selection.
struct CodeKey {
    int key = 0;            // the key as taken, 0 when refused
    bool clearText = false; // the box is emptied first (the own-ID box when full)
};
// Digits only; a full box (more than four characters, blanks trimmed) refuses every key but
// Backspace, except the own-ID box, which a key that types a character empties, so that a digit
// starts it afresh. Enter, Escape and the like leave a full own-ID box as it is.
CodeKey Code_Box_Key(std::u32string_view text, int key, bool ownId);

// An encode box takes any key; a key that types a character, typed into a text of five or more
// characters (blanks counted; the text the key leaves, as above), empties the box first. Backspace,
// Enter, Escape and the other keys that type no character never empty it.
bool Encode_Box_Key_Clears(std::u32string_view text, int key);

// The tone on and off time lists: item i stands for 50 + 10 i ms, "50" .. "2000".
constexpr int Dtmf_Time_Count = 196;
std::vector<std::string> Dtmf_Time_Items();
// The group-call list: "*", "#", "A", "B", "C".
std::vector<std::string> Group_Code_Items();

} // namespace zepha::dtmf
