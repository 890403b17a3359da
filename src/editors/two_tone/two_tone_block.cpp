/*
 * Converts between the two-tone editor's staged rows and the texts and list positions its controls
 * show. Each field has a reader that turns its bytes into a cell text, box text or list index, and
 * a Store routine that writes the user's text or selection back into the same bytes. Multi-byte
 * values are little-endian words built by word and putWord. Decode tone records can also be copied
 * out to a 15-plus-one row table and back. Rows_From_Replies builds the whole staged block from a
 * read's replies.
 */
#include "editors/two_tone/two_tone_block.h"

#include "link/file_kind.h"
#include "shell/bilingual.h"
#include "shell/five_tone.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>

namespace zepha::two_tone {

// The editor's own signalling file holds exactly the staged rows.
static_assert(fileKindRows(kindsOpenedIn("frm_2tone").front()) == Stage_Rows);

namespace {

// A decode pair byte holds the index of its name here: A-B is 0, D-C is 11. Dec_Picker_Items lists
// the names in this order, so the code doubles as the picker index.
constexpr std::array<const char*, 12> Pair_Names = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                                    "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};
constexpr int Alert_Max = 16;
constexpr int Duration_Step_Ms = 10;
constexpr int Reset_Step_Ms = 100;

// Masking both bytes with 0xFF reads a sign-extended Int16 byte as 0..255. For example lo 220 and
// hi 5 give 5 * 256 + 220 = 1500.
unsigned word(Int16 lo, Int16 hi) {
    return static_cast<unsigned>(hi & 0xFF) * 256 + static_cast<unsigned>(lo & 0xFF);
}

// Low byte at c, high byte at c + 1; 1500 becomes 220 and 5. Callers pass only values clamped or
// checked to 0..65535, so each byte fits.
template <class Rows> void putWord(Rows& rows, int r, int c, long v) {
    rows(r, c) = static_cast<Int16>(v % 256);
    rows(r, c + 1) = static_cast<Int16>(v / 256);
}

// A list position as a byte; a list without a selection sends its first item.
Int16 position(int index, int count) {
    // With no selection the index is -1, which clamps to 0. An index past the end stores the last
    // item. count must be at least 1.
    return static_cast<Int16>(std::clamp(index, 0, count - 1));
}

// The whole hertz of a cell text, rounded half up.
long cellHz(const std::string& cell) {
    // floor(x + 0.5) rounds half up, so "1499.5" gives 1500. The clamp keeps the result inside one
    // word.
    return std::clamp(static_cast<long>(std::floor(Val(cell) + 0.5)), 0L, 65535L);
}

} // namespace

DecField decField(int col) {
    // Columns come in threes from 1. Columns 1, 4, 7 and 10 hold pairs, 2, 5, 8 and 11 responses,
    // and 3, 6, 9 and 12 alerts. Column 5 gives (5 - 1) % 3 = 1, a response.
    switch ((col - 1) % 3) {
    case 0:
        return DecField::Pair;
    case 1:
        return DecField::Response;
    default:
        return DecField::Alert;
    }
}

int pairColumn(int col) {
    // Column 5 gives 5 - 1 = 4, and column 9 gives 9 - 2 = 7.
    return col - (col - 1) % 3;
}

std::string Enc_Tone_Text(unsigned hz) {
    if (hz < Tone_Min_Hz || hz > Tone_Max_Hz)
        return {};
    return std::to_string(hz) + ".0";
}

std::string Pair_No2Name(int code) {
    if (code < 0 || code >= static_cast<int>(Pair_Names.size()))
        return {};
    return Pair_Names[static_cast<std::size_t>(code)];
}

int Pair_Name2No(const std::string& cell) {
    const std::string_view t = trimBlanks(cell);
    for (std::size_t i = 0; i < Pair_Names.size(); ++i)
        if (t == Pair_Names[i])
            return static_cast<int>(i);
    return None;
}

std::string Resp_No2Text(const ProgramState& s, int index) {
    if (index == None)
        return {};
    // Any index other than 255 that lies outside Resp_Name shows the first item instead of
    // failing.
    return s.Resp_Name[index >= 0 && index < static_cast<int>(s.Resp_Name.size())
                           ? static_cast<std::size_t>(index)
                           : 0];
}

int Resp_Text2No(const std::string& cell) {
    const std::string_view t = trimBlanks(cell);
    if (t.empty())
        return None;
    // Only the first character counts. "12" stores 1, and a text that does not start with a digit
    // stores 0.
    return t[0] >= '0' && t[0] <= '9' ? t[0] - '0' : 0;
}

std::string Alert_No2Text(int number) {
    return number >= 0 && number <= Alert_Max ? std::to_string(number) : std::string();
}

int Alert_Text2No(const std::string& cell) {
    const std::string_view t = trimBlanks(cell);
    if (t.empty())
        return None;
    // The cells hold only the picker's numbers; anything else could not go out as a byte.
    return static_cast<int>(std::clamp(Round_Half_Even(Val(t)), 0.0, 255.0));
}

std::vector<std::string> Duration_List() {
    std::vector<std::string> items;
    for (int i = 0; i < Duration_Items; ++i)
        items.push_back(std::to_string(i * Duration_Step_Ms));
    return items;
}

std::vector<std::string> Reset_List() {
    std::vector<std::string> items;
    for (int i = 0; i < Reset_Items; ++i)
        items.push_back(std::to_string(Reset_Step_Ms + i * Reset_Step_Ms));
    return items;
}

std::vector<std::string> Dec_Picker_Items(const ProgramState& s, int col) {
    switch (decField(col)) {
    case DecField::Pair:
        return {Pair_Names.begin(), Pair_Names.end()};
    case DecField::Response:
        return {s.Resp_Name.begin(), s.Resp_Name.end()};
    case DecField::Alert:
        break;
    }
    std::vector<std::string> items;
    // The alert picker offers 1..16 only, although Alert_No2Text also shows 0.
    for (int n = 1; n <= Alert_Max; ++n)
        items.push_back(std::to_string(n));
    return items;
}

int Dec_Picker_Index(int col, const std::string& cell) {
    switch (decField(col)) {
    case DecField::Pair: {
        const int code = Pair_Name2No(cell);
        return code == None ? -1 : code;
    }
    case DecField::Response: {
        // By the index digit, so that a cell written in the other language still names its item.
        const int index = Resp_Text2No(cell);
        // Digits 4..9 have no response item, so the picker selects nothing.
        return index >= 0 && index <= 3 ? index : -1;
    }
    case DecField::Alert:
        break;
    }
    const int n = Alert_Text2No(cell);
    // Alert n is picker item n - 1, and 0 has no item.
    return n >= 1 && n <= Alert_Max ? n - 1 : -1;
}

namespace {

// A value in range comes back rounded, with a leading space and ".0" after it. "1500.5" gives "
// 1501.0" when rounding half up and " 1500.0" when rounding half to even. A blank text is
// Unchanged. Any other text whose value falls outside 300..3000 is a Range_Fault.
ToneEntry toneEntry(const std::string& typed, bool halfEven) {
    const double v = Val(typed);
    if (v >= Tone_Min_Hz && v <= Tone_Max_Hz) {
        const double n = halfEven ? Round_Half_Even(v) : std::floor(v + 0.5);
        return {ToneEntry::Result::Store, " " + std::to_string(static_cast<long>(n)) + ".0"};
    }
    if (!trimBlanks(typed).empty())
        return {ToneEntry::Result::Range_Fault, {}};
    return {ToneEntry::Result::Unchanged, {}};
}

} // namespace

ToneEntry Enc_Tone_Entry(const std::string& typed) {
    return toneEntry(typed, false);
}

ToneEntry Dec_Tone_Entry(const std::string& typed) {
    return toneEntry(typed, true);
}

namespace {

// The tone of a box that is not blank, and its period, into row r.
template <class Rows>
void putTone(Rows& rows, int r, int i, const std::string& box, double tickMs) {
    const double f = Val(box);
    const double h = std::floor(f + 0.5);
    // p is the period in ticks of tickMs: 1000 / f ms divided by tickMs, rounded half up. With f =
    // 1000 and tickMs 0.1 this is 10. A tickMs of 0 makes p infinite, and the check below refuses
    // it.
    const double p = std::floor((1 / f) * 1000 / tickMs + 0.5);
    // Only a tone in range reaches here from the user; one that could not go out in two bytes,
    // or whose period could not, is not stored.
    if (!(f > 0) || !(h <= 65535) || !(p >= 0 && p <= 65535))
        return;
    putWord(rows, r, Dec_Tone_Hz + 2 * i, static_cast<long>(h));
    putWord(rows, r, Dec_Tone_Period + 2 * i, static_cast<long>(p));
}

std::string toneText(unsigned hz) {
    // Unlike Enc_Tone_Text this shows any nonzero tone, even one outside 300..3000; only 0 is
    // empty.
    return hz == 0 ? std::string() : std::to_string(hz) + ".0";
}

} // namespace

void Store_Dec_Tone(ByteTable16& table, int code, int i, const std::string& box, double tickMs) {
    // The table row is the code itself, with no row offset, unlike the staged rows.
    if (trimBlanks(box).empty())
        return;
    putTone(table, code, i, box, tickMs);
}

void Store_Dec_Tones(ByteTable16& table, int code, const std::array<std::string, 4>& boxes,
                     double tickMs) {
    for (int i = 0; i < 4; ++i)
        Store_Dec_Tone(table, code, i, boxes[static_cast<std::size_t>(i)], tickMs);
}

std::array<std::string, 4> Show_Dec_Tones(const ByteTable16& table, int code) {
    std::array<std::string, 4> boxes;
    for (int i = 0; i < 4; ++i)
        boxes[static_cast<std::size_t>(i)] =
            toneText(word(table(code, Dec_Tone_Hz + 2 * i), table(code, Dec_Tone_Hz + 2 * i + 1)));
    return boxes;
}

std::string Dec_Tone_Box(const Tone2Stage& rows, int code, int i) {
    // Decode tone rows start at staged row 32, so code 0 reads row 32.
    const int r = Dec_Tones_Row_First + code;
    return toneText(word(rows(r, Dec_Tone_Hz + 2 * i), rows(r, Dec_Tone_Hz + 2 * i + 1)));
}

void Store_Dec_Tone_Box(Tone2Stage& rows, int code, int i, const std::string& box, double tickMs) {
    const int r = Dec_Tones_Row_First + code;
    if (!trimBlanks(box).empty()) {
        putTone(rows, r, i, box, tickMs);
        return;
    }
    // What an emptied box shows is what goes out: no tone.
    putWord(rows, r, Dec_Tone_Hz + 2 * i, 0);
    putWord(rows, r, Dec_Tone_Period + 2 * i, 0);
}

void Clear_Dec_Tones(Tone2Stage& rows, int code) {
    // All 16 bytes are cleared, the four Hz words and the four period words alike.
    for (int c = 0; c < 16; ++c)
        rows(Dec_Tones_Row_First + code, c) = 0;
}

std::string Dec_Frame_Caption(int code, bool chinese) {
    // Code index 0 gives "1 Decode 2 Tone Frequency" in English.
    return std::to_string(code + 1) +
           Bilingual{.en = " Decode 2 Tone Frequency", .cn = " 解码信息两音频率"}.in(chinese);
}

std::string Enc_Cell(const Tone2Stage& rows, int code, int tone) {
    const int r = Enc_Row_First + code;
    // Tone 0 reads bytes 0-1; any other tone value reads bytes 8-9.
    const int at = tone == 0 ? Enc_First_Tone : Enc_Second_Tone;
    return Enc_Tone_Text(word(rows(r, at), rows(r, at + 1)));
}

void Store_Enc_Cell(Tone2Stage& rows, int code, int tone, const std::string& cell) {
    // An empty cell is no tone.
    putWord(rows, Enc_Row_First + code, tone == 0 ? Enc_First_Tone : Enc_Second_Tone,
            trimBlanks(cell).empty() ? 0 : cellHz(cell));
}

std::string Dec_Cell(const ProgramState& s, const Tone2Stage& rows, int code, int col) {
    // Grid column col is byte col - 1 of the decode row, read as 0..255.
    const int v = rows(Dec_Row_First + code, col - 1) & 0xFF;
    switch (decField(col)) {
    case DecField::Pair:
        return Pair_No2Name(v);
    case DecField::Response:
        return Resp_No2Text(s, v);
    case DecField::Alert:
        break;
    }
    return Alert_No2Text(v);
}

void Store_Dec_Cell(Tone2Stage& rows, int code, int col, const std::string& cell) {
    int v = None;
    switch (decField(col)) {
    case DecField::Pair:
        v = Pair_Name2No(cell);
        break;
    case DecField::Response:
        v = Resp_Text2No(cell);
        break;
    case DecField::Alert:
        v = Alert_Text2No(cell);
        break;
    }
    // A text no reader knows gives None, which is stored as byte 255.
    rows(Dec_Row_First + code, col - 1) = static_cast<Int16>(v);
}

namespace {
// A position beyond its list shows the last item.
int item(Int16 v, int count) {
    // The byte is masked to 0..255 and then held within the list, so 200 in the 101-item duration
    // list shows item 100.
    return std::clamp<int>(v & 0xFF, 0, count - 1);
}
} // namespace

int Enc_Time_Item(const Tone2Stage& rows, int i) {
    return item(rows(Enc_Times_Row, i), Duration_Items);
}

void Store_Enc_Time(Tone2Stage& rows, int i, int index) {
    rows(Enc_Times_Row, i) = position(index, Duration_Items);
}

int Reset_Item(const Tone2Stage& rows) {
    return item(rows(Reset_Row, 0), Reset_Items);
}

void Store_Reset(Tone2Stage& rows, int index) {
    rows(Reset_Row, 0) = position(index, Reset_Items);
}

ByteTable16 Dec_Tone_Records(const Tone2Stage& rows) {
    ByteTable16 table;
    // All 16 rows from 32 to 47 are copied, so the reset row comes along as table row 15.
    for (int k = 0; k < 16; ++k)
        for (int c = 0; c < 16; ++c)
            table(k, c) = rows(Dec_Tones_Row_First + k, c);
    return table;
}

void Store_Dec_Tone_Records(Tone2Stage& rows, const ByteTable16& table) {
    // Only the first Codes rows go back, so the reset row (47) keeps its staged value.
    for (int k = 0; k < Codes; ++k)
        for (int c = 0; c < 16; ++c)
            rows(Dec_Tones_Row_First + k, c) = table(k, c);
}

Tone2Stage Rows_From_Replies(ProgramState& s, const RxTable& replies) {
    Tone2Stage rows;
    // Three sections of four replies each: encode, decode codes, decode tones.
    for (int section = 0; section < 3; ++section) {
        // Sections 0, 1 and 2 start at reply rows 2, 6 and 10. Each section fills 16 staged rows
        // at 16 * section, taken from s.Tone_Rows, which this call overwrites.
        int block = 2 + 4 * section;
        Get_Tone_Rows(s, replies, block);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                rows(16 * section + r, c) = s.Tone_Rows(r, c);
    }
    return rows;
}

} // namespace zepha::two_tone
