/*
 * Decodes channel records and names from the memory image into grid cell texts, and encodes edits
 * back into those bytes. Channel r (1-based) has record row r - 1 and name row Name_Row_Base + r -
 * 1. A record counts as empty when the first receive-frequency byte is Empty_Byte. Cell texts come
 * from channCellText, and Store_Chann_Cell sends each edit by column to the frequency, name or
 * list-choice encoders. Every public entry ignores a row outside 1 .. Chann_Count.
 */
#include "editors/channels/channel_record.h"

#include "shell/frequency.h"
#include "shell/memory_map.h"
#include "shell/text.h"
#include "shell/tone_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zepha {

namespace {

using namespace chann;

constexpr const char* Off_Text = "OFF";
// In each item table the index is the stored value. For example, the Band_Items index is the band
// nibble, and Bandwidth_Items[0] means the wide bit is set.
constexpr const char* Band_Items[] = {"VHF", "UHF"};
constexpr const char* Power_Items[] = {"HIGH", "LOW"};
constexpr const char* Bandwidth_Items[] = {"W", "N"};
constexpr const char* Ptt_Id_Items[] = {"OFF", "BOT", "EOT", "BOTH"};
constexpr const char* Off_On_Items[] = {"OFF", "ON"};
constexpr const char* Sig_Code_Items[Sig_Last + 1] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                                      "9", "10", "11", "12", "13", "14", "15"};
constexpr int Dcs_Last = Tone_List_Last - Tone_List_Dcs_Base; // 210 codes

bool validRow(int r) {
    return r >= 1 && r <= memmap::Chann_Count;
}
int recordRow(int r) {
    return r - 1;
}
int nameRow(int r) {
    return Name_Row_Base + r - 1;
}

// Only a bad file or a bug puts a non-byte into the image; reading it as the blank byte keeps
// every field's decoding inside its table.
int byteAt(const ProgramState& s, int row, int col) {
    const int v = s.Mem_Image(row, col);
    return v < 0 || v > 0xFF ? Empty_Byte : v;
}
void setByte(ProgramState& s, int row, int col, int v) {
    s.Mem_Image(row, col) = static_cast<Int16>(v);
}
// Also used on name rows: it blanks the first Record_Bytes columns of any row.
void fillRow(ProgramState& s, int row) {
    for (int c = 0; c < Record_Bytes; ++c)
        setByte(s, row, c, Empty_Byte);
}

bool isNameChar(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

// The tone cell text of a Tone_Code. The receive cell shows a DCS name with the blanks the
// name table keeps around it, the transmit cell without them; a DCS number past the last code
// shows an empty cell.
std::string decodeTone(const ProgramState& s, int lo, int hi, bool keepBlanks) {
    const ToneCode t = decodeToneCode(lo, hi);
    switch (t.kind) {
    case ToneCode::Kind::Off:
        return Off_Text;
    case ToneCode::Kind::Ctcss:
        return ctcssText(t.value);
    case ToneCode::Kind::Dcs:
        break;
    }
    // A DCS value is looked up in Tone_Name at Tone_Name_Dcs_Base + value. A value past Dcs_Last
    // has no name, so the cell stays empty.
    if (t.value > Dcs_Last)
        return "";
    const std::string& name = s.Tone_Name[static_cast<std::size_t>(Tone_Name_Dcs_Base + t.value)];
    return keepBlanks ? name : std::string(trimBlanks(name));
}

void encodeTone(ProgramState& s, int row, int col, int k) {
    int lo = Empty_Byte;
    int hi = Empty_Byte;
    // The CTCSS value v is split low byte first. For example, v = 885 gives lo 117 and hi 3. Item
    // 0 and the items between the CTCSS items and the DCS base leave both bytes Empty_Byte.
    if (k >= 1 && k <= Tone_List_Ctcss_Count) {
        // List item k is the CTCSS value 599 + k tenths of a hertz.
        const int v = Tone_List_Ctcss_Offset + k;
        lo = v % 256;
        hi = v / 256;
    } else if (k > Tone_List_Dcs_Base) {
        // A DCS item stores its code number, counted from the DCS base, in the low byte, with a
        // high byte of 0.
        lo = k - Tone_List_Dcs_Base;
        hi = 0;
    }
    setByte(s, row, col, lo);
    setByte(s, row, col + 1, hi);
}

bool isToneCol(int col) {
    return col == Col_Rx_Tone || col == Col_Tx_Tone;
}

// The pick list of every list column but the tone columns, whose list is Tone_List.
std::span<const char* const> fixedList(int col) {
    switch (col) {
    case Col_Band:
        return Band_Items;
    case Col_Power:
        return Power_Items;
    case Col_Bandwidth:
        return Bandwidth_Items;
    case Col_Ptt_Id:
        return Ptt_Id_Items;
    case Col_Busy_Lock:
    case Col_Scan_Add:
        return Off_On_Items;
    case Col_Sig_Code:
        return Sig_Code_Items;
    // Any other column gets an empty list, so Chann_Encode_Choice accepts no choice for it.
    default:
        return {};
    }
}

// The text of cell col (1..12) of a channel whose record is not empty.
std::string channCellText(const ProgramState& s, int r, int col) {
    const int n = recordRow(r);
    auto at = [&](int b) { return byteAt(s, n, b); };
    switch (col) {
    case Col_Band: {
        // A nibble that names no band shows no band, whatever the cell showed before.
        const int band = at(Band_Sig) >> Band_Shift;
        return band < static_cast<int>(std::size(Band_Items)) ? Band_Items[band] : "";
    }
    case Col_Rx_Freq:
        return Cov_Freq(at(Rx_Freq), at(Rx_Freq + 1), at(Rx_Freq + 2), at(Rx_Freq + 3));
    case Col_Tx_Freq:
        // With no transmit frequency, both the transmit frequency and transmit tone cells show
        // blank.
        if (at(Tx_Freq) == Empty_Byte)
            return "";
        return Cov_Freq(at(Tx_Freq), at(Tx_Freq + 1), at(Tx_Freq + 2), at(Tx_Freq + 3));
    case Col_Rx_Tone:
        return decodeTone(s, at(Rx_Tone), at(Rx_Tone + 1), true);
    case Col_Tx_Tone:
        if (at(Tx_Freq) == Empty_Byte)
            return "";
        return decodeTone(s, at(Tx_Tone), at(Tx_Tone + 1), false);
    case Col_Power:
        return Power_Items[at(Power) & Low_Power_Bit];
    case Col_Bandwidth:
        return Bandwidth_Items[(at(Flags) & Wide_Bit) ? 0 : 1];
    case Col_Ptt_Id:
        return Ptt_Id_Items[at(Flags) & Ptt_Id_Mask];
    case Col_Busy_Lock:
        return Off_On_Items[(at(Flags) & Busy_Lock_Bit) ? 1 : 0];
    case Col_Scan_Add:
        return Off_On_Items[(at(Flags) & Scan_Add_Bit) ? 1 : 0];
    case Col_Sig_Code: {
        const int sig = at(Band_Sig) & Sig_Mask;
        return sig > Sig_Last ? "" : Sig_Code_Items[sig];
    }
    case Col_Name: {
        const int row = nameRow(r);
        std::string name;
        // A name whose first byte is Empty_Byte shows as blank.
        if (byteAt(s, row, 0) == Empty_Byte)
            return name;
        // Anything but a digit or a capital is dropped without leaving a gap.
        for (int p = 0; p < Name_Chars; ++p) {
            const int code = byteAt(s, row, p);
            // For example, the bytes 'A', 'B', 0xFF, '1' show as "AB1".
            if (isNameChar(code))
                name += static_cast<char>(code);
        }
        return name;
    }
    default:
        return "";
    }
}

} // namespace

std::string Cov_Freq(int m_freq0, int m_freq1, int m_freq2, int m_freq3) {
    // The digits weighed in 10 Hz units; whole numbers keep the text exact.
    std::int64_t units = 0;
    // Four packed-decimal bytes, most significant last. Each byte adds two digits: high nibble
    // times 10, plus low nibble. For example, bytes 0x00, 0x25, 0x46, 0x14 give 14462500 units of
    // 10 Hz.
    for (int b : {m_freq3, m_freq2, m_freq1, m_freq0}) {
        // A value outside 0..255 is read as Empty_Byte, as byteAt does.
        const int v = b < 0 || b > 0xFF ? Empty_Byte : b;
        units = units * 100 + (v >> 4) * 10 + (v & 0x0F);
    }
    return Freq_Cell_Text(units);
}

void Disp_Chann(const ProgramState& s, int r, ChannCells& cells) {
    if (!validRow(r))
        return;
    // An empty record clears every cell from the band on, the name included.
    if (Chann_Is_Empty(s, r)) {
        for (int c = Col_Band; c < Col_Count; ++c)
            cells[static_cast<std::size_t>(c)].clear();
        return;
    }
    // The name column is left out here. Disp_Chann_Row adds it.
    for (int c = Col_Band; c < Col_Name; ++c)
        cells[static_cast<std::size_t>(c)] = channCellText(s, r, c);
}

void Disp_Chann_Row(const ProgramState& s, int r, ChannCells& cells) {
    if (!validRow(r))
        return;
    Disp_Chann(s, r, cells);
    if (!Chann_Is_Empty(s, r))
        cells[Col_Name] = channCellText(s, r, Col_Name);
}

std::string Chann_Cell(const ProgramState& s, int r, int col) {
    // One cell at a time, as the grid's show asks: the row's other cells are not decoded.
    if (!validRow(r) || col <= Col_Number || col >= Col_Count || Chann_Is_Empty(s, r))
        return "";
    return channCellText(s, r, col);
}

bool Chann_Is_Empty(const ProgramState& s, int r) {
    return validRow(r) && byteAt(s, recordRow(r), Rx_Freq) == Empty_Byte;
}

void Store_Chann_Cell(ProgramState& s, int r, int col, const std::string& text) {
    if (!validRow(r))
        return;
    const std::string_view shown = trimBlanks(text);
    switch (col) {
    case Col_Rx_Freq:
        // A blank receive frequency deletes the channel: both its record row and its name row go
        // blank.
        if (shown.empty()) {
            fillRow(s, recordRow(r));
            fillRow(s, nameRow(r));
        } else {
            // A copy is passed because Chann_Encode_Freq takes the text by non-const reference.
            std::string typed = text;
            Chann_Encode_Freq(s, r, col, typed);
        }
        return;
    case Col_Tx_Freq:
        if (shown.empty()) {
            Chann_Encode_No_Tx_Freq(s, r);
        } else {
            std::string typed = text;
            Chann_Encode_Freq(s, r, col, typed);
        }
        return;
    case Col_Name:
        Chann_Encode_Name(s, r, text);
        return;
    default:
        break;
    }
    // The trimmed text must match a list item exactly. Text that matches no item leaves the bytes
    // as they were.
    const std::vector<std::string> items = Chann_Col_List(s, col);
    const auto item = std::find(items.begin(), items.end(), shown);
    if (item != items.end())
        Chann_Encode_Choice(s, r, col, static_cast<int>(item - items.begin()));
}

void Chann_Set_Default(ProgramState& s, int r, ChannCells& cells) {
    if (!validRow(r))
        return;
    // Every list cell takes its first item except scan add, which is set ON.
    cells[Col_Rx_Tone] = Off_Text;
    cells[Col_Tx_Tone] = Off_Text;
    cells[Col_Power] = Power_Items[0];
    cells[Col_Bandwidth] = Bandwidth_Items[0];
    cells[Col_Ptt_Id] = Ptt_Id_Items[0];
    cells[Col_Busy_Lock] = Off_On_Items[0];
    cells[Col_Scan_Add] = Off_On_Items[1];
    cells[Col_Sig_Code] = Sig_Code_Items[0];
    cells[Col_Name].clear();

    const int n = recordRow(r);
    // Every byte from Rx_Tone up to Band_Sig is blanked, which turns both tones OFF.
    for (int b = Rx_Tone; b < Band_Sig; ++b)
        setByte(s, n, b, Empty_Byte);
    // The band byte follows the band cell, "UHF" or otherwise VHF, with signal-code bits 0, which
    // shows as "1".
    setByte(s, n, Band_Sig, cells[Col_Band] == Band_Items[1] ? 1 << Band_Shift : 0);
    setByte(s, n, Reserved, 0);
    setByte(s, n, Power, 0);
    setByte(s, n, Flags, Default_Flags);
    fillRow(s, nameRow(r));
}

void Chann_New(ProgramState& s, int r, ChannCells& cells) {
    // What a deleted channel left behind its 0xFF is not the new channel's.
    Chann_Clear_Keep_Band(s, r, cells);
    Chann_Set_Default(s, r, cells);
}

void Chann_Clear(ProgramState& s, int r, ChannCells& cells) {
    if (!validRow(r))
        return;
    cells[Col_Band].clear();
    for (int c = Col_Rx_Tone; c < Col_Count; ++c)
        cells[static_cast<std::size_t>(c)].clear();
    fillRow(s, recordRow(r));
    fillRow(s, nameRow(r));
}

void Chann_Clear_Keep_Band(ProgramState& s, int r, ChannCells& cells) {
    if (!validRow(r))
        return;
    for (int c = Col_Rx_Freq; c < Col_Count; ++c)
        cells[static_cast<std::size_t>(c)].clear();
    fillRow(s, recordRow(r));
    fillRow(s, nameRow(r));
}

std::vector<std::string> Chann_Col_List(const ProgramState& s, int col) {
    // The tone columns take the first Tone_List_Last + 1 entries of the state's Tone_List.
    if (isToneCol(col))
        return {s.Tone_List.begin(), s.Tone_List.begin() + Tone_List_Last + 1};
    const auto items = fixedList(col);
    return {items.begin(), items.end()};
}

void Chann_Encode_Choice(ProgramState& s, int r, int col, int k) {
    // k must be an index into the column's list. Any other k, or an invalid row, stores nothing.
    const int size = isToneCol(col) ? Tone_List_Last + 1 : static_cast<int>(fixedList(col).size());
    if (!validRow(r) || k < 0 || k >= size)
        return;
    const int n = recordRow(r);
    auto at = [&](int b) { return byteAt(s, n, b); };
    switch (col) {
    case Col_Band:
        // The signal-code bits are kept and k goes into the band bits.
        setByte(s, n, Band_Sig, (at(Band_Sig) & Sig_Mask) + (k << Band_Shift));
        break;
    case Col_Rx_Tone:
        encodeTone(s, n, Rx_Tone, k);
        break;
    case Col_Tx_Tone:
        encodeTone(s, n, Tx_Tone, k);
        break;
    case Col_Power:
        setByte(s, n, Power, (at(Power) & ~Power_Mask) + k);
        break;
    case Col_Bandwidth:
        // Item 0 ("W") sets the wide bit and item 1 clears it.
        setByte(s, n, Flags, k == 0 ? at(Flags) | Wide_Bit : at(Flags) & ~Wide_Bit);
        break;
    case Col_Ptt_Id:
        setByte(s, n, Flags, (at(Flags) & ~Ptt_Id_Mask) + k);
        break;
    case Col_Busy_Lock:
        setByte(s, n, Flags, (at(Flags) & ~Busy_Lock_Bit) + (k ? Busy_Lock_Bit : 0));
        break;
    case Col_Scan_Add:
        setByte(s, n, Flags, k > 0 ? at(Flags) | Scan_Add_Bit : at(Flags) & ~Scan_Add_Bit);
        break;
    case Col_Sig_Code:
        // The band bits are kept. Item k is stored as k, so "1" is stored as 0.
        setByte(s, n, Band_Sig, (at(Band_Sig) & ~Sig_Mask) + k);
        break;
    default:
        break;
    }
}

MhzRange Chann_Typed_Range(std::string_view band) {
    // Any text other than "UHF", including an empty band cell, gives the VHF range.
    return band == Band_Items[1] ? Uhf_Band : Vhf_Band;
}

void Chann_Encode_Freq(ProgramState& s, int r, int col, std::string& text) {
    if (!validRow(r) || (col != Col_Rx_Freq && col != Col_Tx_Freq))
        return;
    Freq_To_Mem(s, text, recordRow(r), col == Col_Rx_Freq ? Rx_Freq : Tx_Freq);
}

void Chann_Encode_No_Tx_Freq(ProgramState& s, int r) {
    if (!validRow(r))
        return;
    for (int b = Tx_Freq; b < Tx_Freq + Freq_Bytes; ++b)
        setByte(s, recordRow(r), b, Empty_Byte);
}

std::string Chann_Name_Cell(const std::string& typed) {
    std::string cut;
    int count = 0;
    for (std::string_view ch : utf8Characters(trimBlanks(typed))) {
        // Characters are counted as UTF-8 characters, not bytes. Only the first Name_Chars are
        // kept.
        if (count++ == Name_Chars)
            break;
        if (ch.size() == 1 && ch[0] >= 'a' && ch[0] <= 'z')
            cut += static_cast<char>(ch[0] - 'a' + 'A');
        else
            cut += ch;
    }
    // Trimming again drops blanks left at the end of the cut. For example, "ab cd" within the
    // limit becomes "AB CD".
    return std::string(trimBlanks(cut));
}

bool Chann_Name_Too_Long(const std::string& typed) {
    return utf8Characters(trimBlanks(typed)).size() > static_cast<std::size_t>(Name_Chars);
}

void Chann_Encode_Name(ProgramState& s, int r, const std::string& name) {
    if (!validRow(r))
        return;
    const int row = nameRow(r);
    for (int p = 0; p < Name_Chars; ++p)
        setByte(s, row, p, Empty_Byte);
    int p = 0;
    // Each character takes its own position. One that cannot be stored, such as a blank, a
    // lowercase letter or a multi-byte character, leaves its byte Empty_Byte. For example, "A B"
    // stores 'A', Empty_Byte, 'B'.
    for (std::string_view ch : utf8Characters(name)) {
        if (p == Name_Chars)
            break;
        if (ch.size() == 1 && isNameChar(static_cast<unsigned char>(ch[0])))
            setByte(s, row, p, static_cast<unsigned char>(ch[0]));
        ++p;
    }
}

} // namespace zepha
