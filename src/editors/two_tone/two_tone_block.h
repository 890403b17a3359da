#pragma once

#include "shell/program_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The two-tone block, radio 0x2D00-0x2FFF, as the two-tone editor stages it (48 rows of 16
// bytes, row r at 0x2D00 + 16 r):
//
//   rows  0-14  encode code n: first tone Hz at bytes 0-1, second tone Hz at bytes 8-9 (LE)
//   row   15    encode times: bytes 0, 1, 2 = first tone, second tone, gap (index x 10 ms)
//   rows 16-30  decode code n: four entries of (tone pair, response, alert), 255 = none
//   row   31    no field
//   rows 32-46  decode code n: tones A-D in Hz at bytes 0-7, their periods at bytes 8-15 (LE)
//   row   47    byte 0 = reset time (100 + index x 100 ms)
//
// The window stages the block: the rows the last read or file load gave, or its defaults
// before either. The routines here give each field's text or list position from the staged rows
// and store it back, so that the window only moves texts and positions. The window stores a
// field when the user changes what shows it, so that a value it cannot show as it is (a tone
// outside 300-3000 Hz, an index beyond its list) goes back as it came, and so do the bytes no
// field holds.

namespace zepha::two_tone {

constexpr std::uint16_t Base_Address = 0x2D00;
constexpr int Stage_Rows = 48;
constexpr int Read_Blocks = 12; // 64-byte blocks, 0x2D00-0x2FFF
constexpr int Codes = 15;       // encode and decode codes 1..15
constexpr int Entries = 4;      // tone pair entries of a decode code
constexpr int Dec_Cols = 3 * Entries;

// Staged rows.
constexpr int Enc_Row_First = 0;
constexpr int Enc_Times_Row = 15;
constexpr int Dec_Row_First = 16;
constexpr int Dec_Tones_Row_First = 32;
constexpr int Reset_Row = 47;

// Bytes of an encode row: first and second tone.
constexpr int Enc_First_Tone = 0;
constexpr int Enc_Second_Tone = 8;
// Bytes of a decode tones row: tone i in Hz at 2 i, its period at 8 + 2 i.
constexpr int Dec_Tone_Hz = 0;
constexpr int Dec_Tone_Period = 8;

constexpr Byte None = 255;

// Encode tones and decode tone boxes accept 300 to 3000 Hz.
constexpr double Tone_Min_Hz = 300;
constexpr double Tone_Max_Hz = 3000;

// Lists: durations and gap 0..1000 ms in 10 ms steps; reset time 100..8000 ms in 100 ms steps.
constexpr int Duration_Items = 101;
constexpr int Reset_Items = 80;

using Tone2Stage = Table<Int16, Stage_Rows, 16>;

// What a decode grid column holds (columns 1..12).
enum class DecField { Pair, Response, Alert };
DecField decField(int col);
// The pair column of the entry that column col belongs to.
int pairColumn(int col);

// Cell texts.
std::string Enc_Tone_Text(unsigned hz);                     // "1500.0"; empty outside 300..3000
std::string Pair_No2Name(int code);                         // "A-B".."D-C"; empty for other codes
int Pair_Name2No(const std::string& cell);                  // 0..11, 255 for anything else
std::string Resp_No2Text(const ProgramState& s, int index); // 255 empty, 4..254 item 0
int Resp_Text2No(const std::string& cell);  // 255 empty, else the first character's digit
std::string Alert_No2Text(int number);      // "0".."16"; empty from 17
int Alert_Text2No(const std::string& cell); // 255 empty, else the number (ties to even)

// The items of the lists.
std::vector<std::string> Duration_List();
std::vector<std::string> Reset_List();
// The decode picker's items for a column, and the item that names the cell's value (-1: none).
std::vector<std::string> Dec_Picker_Items(const ProgramState& s, int col);
int Dec_Picker_Index(int col, const std::string& cell);

// A typed tone: the text the cell or box takes, or a range fault, or no change (empty entry).
struct ToneEntry {
    enum class Result { Store, Range_Fault, Unchanged } result;
    std::string text;
};
// Encode cells round half up; the decode tone boxes round half to even.
ToneEntry Enc_Tone_Entry(const std::string& typed);
ToneEntry Dec_Tone_Entry(const std::string& typed);

// Tone box i (0..3 for A..D) into row `code` of the table: the tone and its period, nothing of
// the other tones. A blank box leaves its tone as it is.
void Store_Dec_Tone(ByteTable16& table, int code, int i, const std::string& box, double tickMs);
// The four boxes in turn.
void Store_Dec_Tones(ByteTable16& table, int code, const std::array<std::string, 4>& boxes,
                     double tickMs);
// Row `code` of the table as the four box texts (empty for no tone).
std::array<std::string, 4> Show_Dec_Tones(const ByteTable16& table, int code);

// The caption of the decode tones frame for decode code index `code` (0..14).
std::string Dec_Frame_Caption(int code, bool chinese);

// ---- Fields of the staged rows ----

// Encode code `code` (0..14), tone `tone` (0 first, 1 second): the cell's text, empty for a
// tone outside 300..3000 Hz. A text stored: empty is no tone (0), anything else its whole hertz
// rounded half up.
std::string Enc_Cell(const Tone2Stage& rows, int code, int tone);
void Store_Enc_Cell(Tone2Stage& rows, int code, int tone, const std::string& cell);
// Decode code `code` (0..14), grid column `col` (1..12): the cell's text, and stored back (a
// text the column does not know is 255, none).
std::string Dec_Cell(const ProgramState& s, const Tone2Stage& rows, int code, int col);
void Store_Dec_Cell(Tone2Stage& rows, int code, int col, const std::string& cell);
// Encode time i (0..2) and the reset time as list positions: a byte beyond its list shows the
// last item; a list with nothing selected stores its first.
int Enc_Time_Item(const Tone2Stage& rows, int i);
void Store_Enc_Time(Tone2Stage& rows, int i, int item);
int Reset_Item(const Tone2Stage& rows);
void Store_Reset(Tone2Stage& rows, int item);
// Tone box i (0..3 for A..D) of decode code `code` (0..14): its text, empty for no tone (0 Hz);
// and stored back, the tone and its period, nothing of the other tones. An empty box is no tone:
// 0 Hz and period 0, as a tone never set (what Default and the deletion of a code give the boxes
// they empty; a box the user empties keeps its tone and never comes here).
std::string Dec_Tone_Box(const Tone2Stage& rows, int code, int i);
void Store_Dec_Tone_Box(Tone2Stage& rows, int code, int i, const std::string& box, double tickMs);
// Decode code `code`'s four tones none: 0 Hz and period 0 each, the whole tone row (what
// deleting the code leaves, and Default for a code without tones of its own).
void Clear_Dec_Tones(Tone2Stage& rows, int code);
// The decode tone records (rows 32..47, the reset row last) as a table, row k for decode code
// k + 1; and the fifteen codes' records of the table back into rows 32..46.
ByteTable16 Dec_Tone_Records(const Tone2Stage& rows);
void Store_Dec_Tone_Records(Tone2Stage& rows, const ByteTable16& table);

// The twelve replies of a read (rows 2..13) as the staged rows, the area as the radio holds it.
Tone2Stage Rows_From_Replies(ProgramState& s, const RxTable& replies);

} // namespace zepha::two_tone
