#pragma once

#include "shell/program_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The five-tone block, radio 0x2000-0x28FF, as the five-tone editor stages it (144 rows of 16
// bytes, row r at 0x2000 + 16 r):
//
//   rows   0-63   tone tables of the 16 standards (15 and a blank one): frequency low and high
//                 byte, period low and high byte; byte d of a row is digit d
//   rows  64-78   standard s: byte 0 tone period / 10 ms, 1 group-call digit, 2 repeat digit
//   row   79      not the editor's
//   rows  80-94   encode code n: frames 1-3 at bytes 0, 5, 10 (five digits each), standard at 15
//   row   95      not the editor's
//   rows  96-110  encode code n: transpond code at bytes 0-4, bytes 5-15 as in its encode row
//   row  111      encode delays at bytes 0-3 (list positions, 10 ms each); not the editor's after
//   rows 112-126  decode code n: frames 1-3 at bytes 0, 5, 10, standard at 15
//   row  127      bytes 0-3 as in row 111; not the editor's after them
//   rows 128-142  decode code n: transpond at 0-4, call types after frames 1-3 at 5-7, action and
//                 group-call masks of frames 1-3 at 8-13, bytes 14-15 as in its decode row
//   row  143      reset time, reply after all frames, reply when free, reply delay at bytes 0-3;
//                 not the editor's after them
//
// Digits are 0-9 and A-F as 0..15, 255 for none. The code rows are packed through one work table,
// which is why some rows carry copies of others: a copy follows its field when the user changes
// that field. A pack starts from the rows the last read or file load gave and writes a field only
// when the user changed what shows it, so that a value the window cannot show as it is (a digit
// above 15, a standard or call type beyond its list) goes back as it came, and so do the bytes
// that are not the editor's. Only the tone tables are written whatever the rows held: they are
// the program's own, and the radio is read from 0x2400 on, so they travel one way.

namespace zepha::five_tone {

constexpr std::uint16_t Write_Base = 0x2000;
constexpr std::uint16_t Read_Base = 0x2400;
constexpr int Stage_Rows = 144;
constexpr int Read_Blocks = 20; // 64-byte blocks, 0x2400-0x28FF
constexpr int Standards = 15;
constexpr int Codes = 15; // encode and decode codes 1..15
constexpr int Code_Digits = 5;
constexpr int Frames = 3;

// Staged rows.
constexpr int Hz_Lo_Row_First = 0;
constexpr int Hz_Hi_Row_First = 16;
constexpr int Period_Lo_Row_First = 32;
constexpr int Period_Hi_Row_First = 48;
constexpr int Std_Row_First = 64;
constexpr int Enc_Row_First = 80;
constexpr int Confirm_Row_First = 96;
constexpr int Enc_Times_Row = 111;
constexpr int Dec_Row_First = 112;
constexpr int Dec_Times_Row = 127; // the encode delays again
constexpr int Func_Row_First = 128;
constexpr int Dec_Settings_Row = 143;

// Bytes of a standard row.
constexpr int Std_Period = 0;
constexpr int Std_Group = 1;
constexpr int Std_Repeat = 2;
// Bytes of a code row: frame f (0..2) at 5 f, the standard at 15.
constexpr int Code_Std = 15;
// Bytes of a function row: transpond code at 0, call type after frame f at 5 + f, the action
// mask of frame f at 8 + 2 f and its group-call mask at 9 + 2 f.
constexpr int Func_Call_Type = 5;
constexpr int Func_Masks = 8;
// Bytes of the settings row.
constexpr int Set_Reset = 0;
constexpr int Set_Back = 1;
constexpr int Set_Bcl = 2;
constexpr int Set_Back_Time = 3;

constexpr Byte No_Digit = 255;
constexpr int No_Value = 255;

// Action mask bits of a frame; the group-call mask has bit k for code position k + 1.
constexpr int Act_Disp = 1;
constexpr int Act_Led = 2;
constexpr int Act_Ctrl = 4;
constexpr int Act_Alert = 8;
constexpr int Mask_Cols = 2 * Frames; // action, group-call for each frame

// Lists.
constexpr int Delay_Items = 101; // 0..1000 ms in 10 ms steps
constexpr int Reset_Items = 80;  // 100..8000 ms in 100 ms steps
constexpr int Back_Items = 21;   // 500..2500 ms in 100 ms steps
constexpr std::array<int, 4> Enc_Times_Default = {40, 20, 20, 0};
constexpr int Reset_Default = 59;
constexpr int Back_Default = 5;

using Tone5Stage = Table<Int16, Stage_Rows, 16>;
// Dec_Action_Table: row k = decode code k + 1, column 2 f the action mask and 2 f + 1 the
// group-call mask of frame f.
using ActionTable = std::array<std::array<Int16, Mask_Cols>, Codes>;

// Which fields the user changed since the last read or file load: a pack writes only those.
// Everything counts as changed until data fills it (a window with nothing read writes what it
// shows).
struct FiveToneEdits {
    std::array<std::array<bool, 3>, Standards> std;
    std::array<std::array<bool, 5>, Codes> enc;
    std::array<bool, 4> encTimes;
    std::array<std::array<bool, 8>, Codes> dec;
    bool resetTime = true;
    bool backTime = true;
    bool back = true;
    bool bcl = true;

    FiveToneEdits();
    // Every field as filled from data, none changed.
    static FiveToneEdits none();
};

// The five-tone data as the window holds it: cell texts (UTF-8), list positions, masks, boxes.
struct FiveToneData {
    // MSF_Chann rows 1..15, columns 1..3: period (ms), group-call digit, repeat digit.
    std::array<std::array<std::string, 3>, Standards> std;
    // MSF_Encode rows 1..15, columns 1..5: frames 1-3, transpond code, standard.
    std::array<std::array<std::string, 5>, Codes> enc;
    // List positions of Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3, Combo_Enc_ys4.
    std::array<int, 4> encTimes{};
    // MSF_Decode rows 1..15, columns 1..8: standard, frame 1, function, frame 2, function,
    // frame 3, function, transpond code.
    std::array<std::array<std::string, 8>, Codes> dec;
    // As read, and then as the action boxes stored into it.
    ActionTable Dec_Action_Table{};
    // List positions of Combo_Dec_Res_Time and Combo_Dec_Back_Time; values of Check_Dec_back
    // and Check_Dec_Bcl.
    int resetTime = 0;
    int backTime = 0;
    int back = 0;
    int bcl = 0;
    FiveToneEdits edited;
};

// What a decode grid column holds (columns 1..8).
enum class DecField { Standard, Code, Function };
DecField decField(int col);

// Digits.
int Digit_Char2No(std::u32string_view text); // "0".."9", "A".."F"; 255 for anything else
std::string Digit_No2Char(int value);        // "0".."9", "A".."F"; one blank above 15
// A code cell as its five digit bytes: trimmed, blanks added to five characters, the sixth on
// ignored.
std::array<Byte, Code_Digits> Code2Digits(const std::string& cell);
// Five digit bytes as a five-character text; missing digits stay blanks.
std::string Code_Digits2Str(const std::array<Int16, Code_Digits>& digits);
// A function cell: 255 when empty, else the value of its first character (0 for a non-digit).
int Call_Type_Text2No(const std::string& cell);
// A period cell as its byte (ms / 10), and back.
int Period_Byte(const std::string& cell);
std::string Period_Text(int byte);

// Checks of a code box as the user types. Lengths count characters; the character check
// looks at the characters of the trimmed text.
struct CodeCheck {
    bool tooLong = false; // more than five characters
    int badChars = 0;     // characters other than 0-9 and A-F, one message each
};
// The encode box judges its characters only at exactly five.
CodeCheck Check_Enc_Text(const std::string& text);
// The decode box judges them at every length up to five.
CodeCheck Check_Dec_Text(const std::string& text);
// Leaving a code cell with the box's text.
enum class CodeLeave { Store, Keep, Length_Fault };
CodeLeave Code_Leave(const std::string& text);

// The items of the lists.
std::vector<std::string> Std_Names();
std::vector<std::string> Period_List(); // "20".."200"
std::vector<std::string> Digit_List();  // "0".."9", "A".."F"
std::vector<std::string> Delay_List();  // "0".."1000"
std::vector<std::string> Reset_List();  // "100".."8000"
std::vector<std::string> Back_List();   // "500".."2500"
// The decode picker's items for a column: standard names, or the call types of the language.
std::vector<std::string> Dec_Picker_Items(const ProgramState& s, int col);

// The caption of the decode actions frame for decode code index `code` (0..14).
std::string Dec_Frame_Caption(int code, bool chinese);

// The default standards table (periods and digits; the names are the standards' own).
void Default_Std(FiveToneData& d);
// The defaults on top of the data, as changes of the user: the standards, the delays, codes 1
// and 15 of both grids and their masks, the decode lists. Codes 2-14, their masks and the reply
// boxes keep theirs.
void Default_5tone(const ProgramState& s, FiveToneData& d);

// The tone tables and the fields the user changed into the staged rows, which hold what the last
// read or file load gave; the masks go in as the action table holds them.
void Pack_5tone(const ProgramState& s, const FiveToneData& d, Tone5Stage& rows);
// Staged rows 64-143 (a read or a file) into the window's data, replacing all of it, every field
// unchanged. Values beyond a field's range show as the field's last item, a blank digit or an
// empty cell.
void Unpack_Stage(const ProgramState& s, const Tone5Stage& rows, FiveToneData& d);
// The twenty replies of a read (rows 2..21, radio 0x2400 upward) into rows 64-143, the area as
// the radio holds it, and into the window's data.
void Unpack_Rx(ProgramState& s, const RxTable& replies, Tone5Stage& rows, FiveToneData& d);

} // namespace zepha::five_tone
