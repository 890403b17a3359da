#pragma once

#include "shell/program_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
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
// Digits are 0-9 and A-F as 0..15, 255 for none. The radio's code rows were made through one work
// table, which is why some rows carry copies of others: a copy follows its field when the user
// changes that field. The routines here give each field's text or list position from the staged
// rows and store it back, so that the window only moves texts and positions. The window stages
// the rows the last read or file load gave (its defaults before either) and stores a field when
// the user changes what shows it, so that a value it cannot show as it is (a digit above 15, a
// standard or call type beyond its list) goes back as it came, and so do the bytes that are not
// the editor's. Only the tone tables are staged whatever the rows held: they are the program's
// own, and the radio is read from 0x2400 on, so they travel one way.

namespace zepha::five_tone {

constexpr std::uint16_t Write_Base = 0x2000;
constexpr std::uint16_t Read_Base = 0x2400;
constexpr int Stage_Rows = 144;
constexpr int Read_Blocks = 20; // 64-byte blocks, 0x2400-0x28FF
constexpr int Standards = 15;
constexpr int Codes = 15; // encode and decode codes 1..15
constexpr int Code_Digits = 5;
constexpr int Frames = 3;
constexpr int Std_Cols = 3; // standards grid: period, group-call digit, repeat digit
constexpr int Enc_Cols = 5; // encode grid: frames 1-3, transpond code, standard
constexpr int Dec_Cols = 8; // decode grid: see DecField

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

using Tone5Stage = Table<Int16, Stage_Rows, 16>;
// Dec_Action_Table: row k = decode code k + 1, column 2 f the action mask and 2 f + 1 the
// group-call mask of frame f.
using ActionTable = std::array<std::array<Int16, Mask_Cols>, Codes>;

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

// ---- Fields of the staged rows ----
// Each field's text or list position as the rows hold it, and stored back. A store writes the
// field's own bytes and the copies of them the other rows carry (see above), nothing else.

// Standard `st` (0..14), grid column `col` (1 period in ms, 2 group-call digit, 3 repeat digit).
// A digit above 15 shows as a blank; a text that is no digit stores 255, none.
std::string Std_Cell(const Tone5Stage& rows, int st, int col);
void Store_Std_Cell(Tone5Stage& rows, int st, int col, const std::string& cell);
// Encode code `code` (0..14), grid column `col` (1..3 frames, 4 transpond code, 5 standard). A
// code without a digit and a standard beyond the list show as an empty cell.
std::string Enc_Cell(const Tone5Stage& rows, int code, int col);
void Store_Enc_Cell(Tone5Stage& rows, int code, int col, const std::string& cell);
// Decode code `code` (0..14), grid column `col` (1..8, see DecField; 8 the transpond code).
std::string Dec_Cell(const ProgramState& s, const Tone5Stage& rows, int code, int col);
void Store_Dec_Cell(Tone5Stage& rows, int code, int col, const std::string& cell);
// Encode delay i (0..3), the reset time and the reply delay as list positions: a byte beyond
// its list shows the last item; a list with nothing selected stores its first.
int Enc_Time_Item(const Tone5Stage& rows, int i);
void Store_Enc_Time(Tone5Stage& rows, int i, int item);
int Reset_Item(const Tone5Stage& rows);
void Store_Reset(Tone5Stage& rows, int item);
int Back_Time_Item(const Tone5Stage& rows);
void Store_Back_Time(Tone5Stage& rows, int item);
// The reply boxes (reply after all frames, reply when free): 1 for any byte but 0; a box that
// is set stores 1 and 2 respectively.
int Back_Value(const Tone5Stage& rows);
void Store_Back(Tone5Stage& rows, int value);
int Bcl_Value(const Tone5Stage& rows);
void Store_Bcl(Tone5Stage& rows, int value);
// The masks of the fifteen decode codes as an action table (each byte as its low eight bits),
// and the table back into the function rows.
ActionTable Dec_Action_Records(const Tone5Stage& rows);
void Store_Dec_Action_Records(Tone5Stage& rows, const ActionTable& table);
// An action box: bit `bit` of column `column` (see ActionTable) of decode code `code`'s masks,
// as 0 or 1; stored, only that bit changes.
int Action_Box(const ActionTable& table, int code, int column, int bit);
void Store_Action_Box(ActionTable& table, int code, int column, int bit, int value);
// The same box of the staged rows: the mask bytes of decode code `code`'s function row.
int Action_Box(const Tone5Stage& rows, int code, int column, int bit);
void Store_Action_Box(Tone5Stage& rows, int code, int column, int bit, int value);
// The program's tone tables (rows 0-63), whatever the rows held.
void Store_Tone_Tables(const ProgramState& s, Tone5Stage& rows);

// The twenty replies of a read (rows 2..21, radio 0x2400 upward) into rows 64-143, the area as
// the radio holds it; the tone tables stay as the rows held them.
void Rows_From_Replies(ProgramState& s, const RxTable& replies, Tone5Stage& rows);

} // namespace zepha::five_tone
