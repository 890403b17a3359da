/*
 * Converts between the five-tone rows staged in a `Tone5Stage` table and the texts and list
 * positions of the five-tone editor's cells and lists. A code cell becomes `Code_Digits` digit
 * bytes of 0..15, and a list choice becomes a clamped position. Several stores also copy bytes
 * into a companion row, so that mirrored copies agree: a transpond row mirrors its encode row, a
 * function row mirrors bytes 14-15 of its decode row, and the decode times row mirrors the delays.
 * `Rows_From_Replies` fills the table from received replies, and `Store_Tone_Tables` fills the
 * frequency and period rows from the program state.
 */
#include "editors/five_tone/five_tone_block.h"

#include "link/file_kind.h"
#include "shell/five_tone.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>

namespace zepha::five_tone {

// The editor's own signalling file holds exactly the staged rows.
static_assert(fileKindRows(kindsOpenedIn("frm_5tone").front()) == Stage_Rows);

namespace {

// Periods run from 20 to 200 ms in 10 ms steps, giving (200 − 20) / 10 + 1 = 19 list items.
constexpr int Period_Step_Ms = 10;
constexpr int Period_First = 20;
constexpr int Period_Last = 200;
constexpr int Delay_Step_Ms = 10;
constexpr int Reset_Step_Ms = 100;
constexpr int Back_First_Ms = 500;
constexpr int Back_Step_Ms = 100;
constexpr int Work_Rows = 16;

constexpr char32_t Blank = U' ';

std::u32string chars(const std::string& utf8) {
    // Cell texts come from the window as UTF-8; a code counts characters, not bytes.
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the count of continuation bytes: below 0x80 none, below 0xE0 one,
        // below 0xF0 two, and three otherwise.
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's payload bits. For "é" (C3 A9): 0xC3 & 0x1F = 3, then 3 <<
        // 6 | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        std::size_t k = 1;
        // The loop stops at the end of the string, so a cut-off sequence yields the bits read so
        // far.
        for (; k <= static_cast<std::size_t>(extra) && i + k < utf8.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += k;
    }
    return out;
}

// Blanks only, as the cells and boxes hold them.
std::u32string_view trim(std::u32string_view t) {
    const auto b = t.find_first_not_of(Blank);
    // A text of blanks only trims to empty.
    if (b == std::u32string_view::npos)
        return {};
    return t.substr(b, t.find_last_not_of(Blank) - b + 1);
}

bool codeChar(char32_t c) {
    // Only uppercase: "a" counts as a bad character.
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F');
}

// A list position as a byte; a list without a selection sends its first item.
Int16 position(int index, int count) {
    // No selection (−1) gives position 0, and an index past the list gives the last item.
    return static_cast<Int16>(std::clamp(index, 0, count - 1));
}

// A received position; beyond its list, the last item.
int item(Int16 v, int count) {
    // Only the low byte counts: 0xFF with 19 items shows item 18.
    return std::clamp<int>(v & 0xFF, 0, count - 1);
}

std::vector<std::string> steps(int first, int step, int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::to_string(first + i * step));
    return items;
}

int stdIndex(const std::string& cell) {
    std::string name = cell;
    return Get_5Tone_Std(name);
}

// A code cell's five digits into row r from byte `at` on.
void putCode(Tone5Stage& rows, int r, int at, const std::string& cell) {
    const auto digits = Code2Digits(cell);
    for (int i = 0; i < Code_Digits; ++i)
        rows(r, at + i) = digits[static_cast<std::size_t>(i)];
}

// Bytes first..last of row `from` into row `to`, as the radio's work table left them there.
void copyBytes(Tone5Stage& rows, int from, int to, int first, int last) {
    for (int c = first; c <= last; ++c)
        rows(to, c) = rows(from, c);
}

std::string codeAt(const Tone5Stage& rows, int r, int at) {
    std::array<Int16, Code_Digits> digits{};
    for (int i = 0; i < Code_Digits; ++i)
        digits[static_cast<std::size_t>(i)] = rows(r, at + i);
    const std::string shown = Code_Digits2Str(digits);
    // A code without a digit shows as an empty cell, as one the user emptied or never typed.
    return shown.find_first_not_of(' ') == std::string::npos ? std::string() : shown;
}

} // namespace

DecField decField(int col) {
    // Column 1 is the standard, even columns hold codes and odd ones functions. `Dec_Cell` and
    // `Store_Dec_Cell` treat column 8 apart before asking.
    if (col == 1)
        return DecField::Standard;
    return col % 2 == 0 ? DecField::Code : DecField::Function;
}

int Digit_Char2No(std::u32string_view text) {
    // Exactly one character: "B" gives 11, while "b", "" and "12" give `No_Digit`.
    if (text.size() != 1)
        return No_Digit;
    const char32_t c = text.front();
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return No_Digit;
}

std::string Digit_No2Char(int value) {
    if (value >= 0 && value <= 9)
        return std::string(1, static_cast<char>('0' + value));
    if (value >= 10 && value <= 15)
        return std::string(1, static_cast<char>('A' + value - 10));
    return " ";
}

std::array<Byte, Code_Digits> Code2Digits(const std::string& cell) {
    // The trimmed text is padded with blanks to five characters, and a blank becomes `No_Digit`.
    // For example, "12" gives 1, 2 and three `No_Digit`; only the first five characters of a
    // longer text are read.
    std::u32string t(trim(chars(cell)));
    if (t.size() < Code_Digits)
        t.resize(Code_Digits, Blank);
    std::array<Byte, Code_Digits> digits{};
    for (std::size_t i = 0; i < Code_Digits; ++i)
        digits[i] = static_cast<Byte>(Digit_Char2No(std::u32string_view(t).substr(i, 1)));
    return digits;
}

std::string Code_Digits2Str(const std::array<Int16, Code_Digits>& digits) {
    std::string t;
    for (Int16 d : digits)
        t += Digit_No2Char(d);
    return t;
}

int Call_Type_Text2No(const std::string& cell) {
    const std::string_view t = trimBlanks(cell);
    if (t.empty())
        return No_Value;
    // Only the first character counts: "3 xyz" gives 3, a non-digit start gives 0 and an empty
    // cell gives `No_Value`.
    return t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
}

int Period_Byte(const std::string& cell) {
    const double ms = Val(trimBlanks(cell));
    // Milliseconds become 10 ms steps, rounded down and kept to a byte: "125" gives 12, and "5000"
    // gives 255.
    return static_cast<int>(std::clamp(std::floor(ms / Period_Step_Ms), 0.0, 255.0));
}

std::string Period_Text(int byte) {
    // For example, byte 12 shows as "120".
    return std::to_string((byte & 0xFF) * Period_Step_Ms);
}

namespace {

CodeCheck check(const std::string& text, bool everyLength) {
    const std::u32string all = chars(text);
    CodeCheck c;
    // The length counts untrimmed characters, so " 12345" (six characters) is too long.
    if (all.size() > Code_Digits) {
        c.tooLong = true;
        return c;
    }
    // An encode text is checked for characters only at full length; a decode text is checked at
    // any length.
    if (!everyLength && all.size() != Code_Digits)
        return c;
    // Only the characters there are: a code being typed is not faulted for its missing digits.
    for (char32_t ch : trim(all))
        if (!codeChar(ch))
            ++c.badChars;
    return c;
}

} // namespace

CodeCheck Check_Enc_Text(const std::string& text) {
    return check(text, false);
}

CodeCheck Check_Dec_Text(const std::string& text) {
    return check(text, true);
}

CodeLeave Code_Leave(const std::string& text) {
    // A trimmed length of five stores, none keeps the field, and any other length is a fault:
    // "123" gives `Length_Fault`.
    const std::size_t length = trim(chars(text)).size();
    if (length == Code_Digits)
        return CodeLeave::Store;
    return length == 0 ? CodeLeave::Keep : CodeLeave::Length_Fault;
}

std::vector<std::string> Std_Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Standards; ++i)
        names.push_back(Get_5Tone_Std_Name(i));
    return names;
}

std::vector<std::string> Period_List() {
    return steps(Period_First, Period_Step_Ms, (Period_Last - Period_First) / Period_Step_Ms + 1);
}

std::vector<std::string> Digit_List() {
    std::vector<std::string> items;
    for (int d = 0; d < 16; ++d)
        items.push_back(Digit_No2Char(d));
    return items;
}

std::vector<std::string> Delay_List() {
    return steps(0, Delay_Step_Ms, Delay_Items);
}

std::vector<std::string> Reset_List() {
    return steps(Reset_Step_Ms, Reset_Step_Ms, Reset_Items);
}

std::vector<std::string> Back_List() {
    return steps(Back_First_Ms, Back_Step_Ms, Back_Items);
}

std::vector<std::string> Dec_Picker_Items(const ProgramState& s, int col) {
    if (decField(col) == DecField::Standard)
        return Std_Names();
    return {s.Call_Type_Name.begin(), s.Call_Type_Name.end()};
}

std::string Dec_Frame_Caption(int code, bool chinese) {
    // Codes are shown from 1: code 0 shows "1".
    const std::string n = std::to_string(code + 1);
    return chinese ? n + " 信息码各组编码成功解码后执行操作"
                   : "Execute after Code " + n + " Decode Succeeded ";
}

std::string Std_Cell(const Tone5Stage& rows, int st, int col) {
    // Each standard has its own row: column 1 is the period, column 2 the group digit, and any
    // later column the repeat digit.
    const int r = Std_Row_First + st;
    switch (col) {
    case 1:
        return Period_Text(rows(r, Std_Period));
    case 2:
        return Digit_No2Char(rows(r, Std_Group));
    default:
        return Digit_No2Char(rows(r, Std_Repeat));
    }
}

void Store_Std_Cell(Tone5Stage& rows, int st, int col, const std::string& cell) {
    const int r = Std_Row_First + st;
    if (col == 1)
        rows(r, Std_Period) = static_cast<Int16>(Period_Byte(cell));
    else
        rows(r, col == 2 ? Std_Group : Std_Repeat) =
            static_cast<Int16>(Digit_Char2No(trim(chars(cell))));
}

std::string Enc_Cell(const Tone5Stage& rows, int code, int col) {
    if (col <= Frames)
        return codeAt(rows, Enc_Row_First + code, Code_Digits * (col - 1));
    if (col == Frames + 1)
        return codeAt(rows, Confirm_Row_First + code, 0);
    return Get_5Tone_Std_Name(rows(Enc_Row_First + code, Code_Std) & 0xFF);
}

void Store_Enc_Cell(Tone5Stage& rows, int code, int col, const std::string& cell) {
    // A transpond row carries bytes 5-15 of its encode row: frames 2 and 3 and the standard.
    const int enc = Enc_Row_First + code;
    const int confirm = Confirm_Row_First + code;
    if (col <= Frames) {
        const int at = Code_Digits * (col - 1);
        putCode(rows, enc, at, cell);
        // Frame 1 is not copied, because the transpond row's bytes 0-4 hold its own code.
        if (col > 1)
            copyBytes(rows, enc, confirm, at, at + Code_Digits - 1);
    } else if (col == Frames + 1) {
        putCode(rows, confirm, 0, cell);
    } else {
        rows(enc, Code_Std) = static_cast<Int16>(stdIndex(cell));
        copyBytes(rows, enc, confirm, Code_Std, Code_Std);
    }
}

std::string Dec_Cell(const ProgramState& s, const Tone5Stage& rows, int code, int col) {
    const int dec = Dec_Row_First + code;
    const int func = Func_Row_First + code;
    if (col == 1)
        return Get_5Tone_Std_Name(rows(dec, Code_Std) & 0xFF);
    if (col == 8)
        return codeAt(rows, func, 0);
    // For example, column 4 gives f = 1 (code bytes 5-9), and column 5 gives f = 1 (call type at
    // `Func_Call_Type` + 1).
    const int f = (col - 2) / 2;
    if (decField(col) == DecField::Code)
        return codeAt(rows, dec, Code_Digits * f);
    return Get_Call_Type_Name(s, rows(func, Func_Call_Type + f) & 0xFF);
}

void Store_Dec_Cell(Tone5Stage& rows, int code, int col, const std::string& cell) {
    // A function row carries bytes 14-15 of its decode row: the last digit of frame 3 and the
    // standard.
    const int dec = Dec_Row_First + code;
    const int func = Func_Row_First + code;
    if (col == 1) {
        rows(dec, Code_Std) = static_cast<Int16>(stdIndex(cell));
        copyBytes(rows, dec, func, Code_Std, Code_Std);
        return;
    }
    if (col == 8) {
        putCode(rows, func, 0, cell);
        return;
    }
    const int f = (col - 2) / 2;
    if (decField(col) == DecField::Code) {
        putCode(rows, dec, Code_Digits * f, cell);
        // Frame 3 ends at byte 14, the byte the function row mirrors.
        if (f == Frames - 1)
            copyBytes(rows, dec, func, Code_Std - 1, Code_Std - 1);
        return;
    }
    rows(func, Func_Call_Type + f) = static_cast<Int16>(Call_Type_Text2No(cell));
}

int Enc_Time_Item(const Tone5Stage& rows, int i) {
    return item(rows(Enc_Times_Row, i), Delay_Items);
}

void Store_Enc_Time(Tone5Stage& rows, int i, int index) {
    // The decode section's last row carries the delays.
    rows(Enc_Times_Row, i) = position(index, Delay_Items);
    copyBytes(rows, Enc_Times_Row, Dec_Times_Row, i, i);
}

int Reset_Item(const Tone5Stage& rows) {
    return item(rows(Dec_Settings_Row, Set_Reset), Reset_Items);
}

void Store_Reset(Tone5Stage& rows, int index) {
    rows(Dec_Settings_Row, Set_Reset) = position(index, Reset_Items);
}

int Back_Time_Item(const Tone5Stage& rows) {
    return item(rows(Dec_Settings_Row, Set_Back_Time), Back_Items);
}

void Store_Back_Time(Tone5Stage& rows, int index) {
    rows(Dec_Settings_Row, Set_Back_Time) = position(index, Back_Items);
}

int Back_Value(const Tone5Stage& rows) {
    // Any non-zero byte shows as 1.
    return (rows(Dec_Settings_Row, Set_Back) & 0xFF) != 0 ? 1 : 0;
}

void Store_Back(Tone5Stage& rows, int value) {
    rows(Dec_Settings_Row, Set_Back) = value != 0 ? 1 : 0;
}

int Bcl_Value(const Tone5Stage& rows) {
    return (rows(Dec_Settings_Row, Set_Bcl) & 0xFF) != 0 ? 1 : 0;
}

void Store_Bcl(Tone5Stage& rows, int value) {
    // On is stored as 2; `Bcl_Value` reads any non-zero byte as 1, so a round trip of 1 stores 2
    // and shows 1.
    rows(Dec_Settings_Row, Set_Bcl) = value != 0 ? 2 : 0;
}

ActionTable Dec_Action_Records(const Tone5Stage& rows) {
    ActionTable table{};
    for (int n = 0; n < Codes; ++n)
        for (int j = 0; j < Mask_Cols; ++j)
            table[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] =
                static_cast<Int16>(rows(Func_Row_First + n, Func_Masks + j) & 0xFF);
    return table;
}

void Store_Dec_Action_Records(Tone5Stage& rows, const ActionTable& table) {
    for (int n = 0; n < Codes; ++n)
        for (int j = 0; j < Mask_Cols; ++j)
            rows(Func_Row_First + n, Func_Masks + j) = static_cast<Int16>(
                table[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] & 0xFF);
}

int Action_Box(const ActionTable& table, int code, int column, int bit) {
    return (table[static_cast<std::size_t>(code)][static_cast<std::size_t>(column)] & bit) != 0 ? 1
                                                                                                : 0;
}

void Store_Action_Box(ActionTable& table, int code, int column, int bit, int value) {
    // The bits no box shows, and those of the other boxes, stay as they are.
    Int16& mask = table[static_cast<std::size_t>(code)][static_cast<std::size_t>(column)];
    // For example, mask 0x05 with bit 0x04 cleared gives 0x01.
    mask = static_cast<Int16>(value != 0 ? mask | bit : mask & ~bit);
}

int Action_Box(const Tone5Stage& rows, int code, int column, int bit) {
    return (rows(Func_Row_First + code, Func_Masks + column) & bit) != 0 ? 1 : 0;
}

void Store_Action_Box(Tone5Stage& rows, int code, int column, int bit, int value) {
    // The bits no box shows, and those of the other boxes, stay as they are.
    Int16& mask = rows(Func_Row_First + code, Func_Masks + column);
    // Unlike the table form, the result is also kept to its low byte.
    mask = static_cast<Int16>((value != 0 ? mask | bit : mask & ~bit) & 0xFF);
}

void Store_Tone_Tables(const ProgramState& s, Tone5Stage& rows) {
    // For 16 standards × 16 digits, there is one row per standard in each of the four tables.
    for (int st = 0; st < 16; ++st)
        for (int digit = 0; digit < 16; ++digit) {
            rows(Hz_Lo_Row_First + st, digit) = s.Tone5_Hz_L(st, digit);
            rows(Hz_Hi_Row_First + st, digit) = s.Tone5_Hz_H(st, digit);
            rows(Period_Lo_Row_First + st, digit) = s.Tone5_Period_L(st, digit);
            rows(Period_Hi_Row_First + st, digit) = s.Tone5_Period_H(st, digit);
        }
}

void Rows_From_Replies(ProgramState& s, const RxTable& replies, Tone5Stage& rows) {
    // Five sections of four replies each, from 0x2400: standards, encode codes, transpond codes
    // and delays, decode codes, functions and settings.
    for (int section = 0; section < 5; ++section) {
        // The sections start at blocks 2, 6, 10, 14 and 18. Each copies `Work_Rows` rows from
        // `s.Tone_Rows`, filled by `Get_Tone_Rows`, to rows 16 × section onward past
        // `Std_Row_First`.
        int block = 2 + 4 * section;
        Get_Tone_Rows(s, replies, block);
        for (int r = 0; r < Work_Rows; ++r)
            for (int c = 0; c < 16; ++c)
                rows(Std_Row_First + Work_Rows * section + r, c) = s.Tone_Rows(r, c);
    }
}

} // namespace zepha::five_tone
