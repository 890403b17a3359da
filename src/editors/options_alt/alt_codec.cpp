/*
 * Maps the option window's fields to and from an AltStage, a grid of Int16 cells laid out
 * Row_Bytes to a row. Option bytes are reached by a byte number, taken from a ProgramState offset
 * or from a fixed number, and VFO records are reached by their first row. Each field has a reader
 * that turns cells into a list item, check value or box text, and a store that writes the field
 * back into the same cells. Stores that share a byte (the flags byte, nibble pairs, power and
 * bandwidth) change only their own bits, so fields can be stored in any order. baseFromRead and
 * baseFromFile build the starting stage that these functions then read and change.
 */
#include "editors/options_alt/alt_codec.h"

#include "editors/options/option_text.h"
#include "editors/options_alt/alt_checks.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace zepha::alt {

namespace {

using S = ProgramState;

// Only a damaged file puts a non-byte into the stage; it reads as 0xFF, the largest byte, so
// every decode stays within its list.
int cell(const AltStage& st, int row, int col) {
    return opt::asByte(st(row, col));
}

// --- Option bytes ---

// The list fed by each option byte, by offset or by this window's own byte number.
struct ListByte {
    AltList list;
    // Null when the byte number is fixed; own then holds it. Own is -1 in every row that has an
    // offset.
    Int16 S::*offset;
    int own;
};
// listByte dereferences its search without checking for the end, so any list passed to listItem or
// storeListItem needs a row here.
constexpr ListByte List_Bytes[] = {
    {AltList::Tot, &S::Opt_Offset_tot, -1},
    {AltList::Sql_Le, &S::Opt_Offset_sql, -1},
    {AltList::Voice, &S::Opt_Offset_voice, -1},
    {AltList::MDF_A, &S::Opt_Offset_MDF_A, -1},
    {AltList::MDF_B, &S::Opt_Offset_MDF_B, -1},
    {AltList::Dtmfst, &S::Opt_Offset_dtmfst, -1},
    {AltList::Vox, &S::Opt_Offset_vox, -1},
    {AltList::Abr, &S::Opt_Offset_abr, -1},
    {AltList::Ring, nullptr, Opt_Ring},
    {AltList::Sc_Rev, &S::Opt_Offset_sc_rev, -1},
    {AltList::Ptt_Id, &S::Opt_Offset_ptt_id, -1},
    {AltList::Ptt_Lt, &S::Opt_Offset_ptt_lt, -1},
    {AltList::Save, &S::Opt_Offset_save, -1},
    {AltList::Tdr_Ab, &S::Opt_Offset_Tdr_ab, -1},
    {AltList::Pf1, nullptr, Opt_Pf1},
    {AltList::Pf2, nullptr, Opt_Pf2},
    {AltList::Wt_Led, nullptr, Opt_Wt_Led},
    {AltList::Rx_Led, nullptr, Opt_Rx_Led},
    {AltList::Tx_Led, nullptr, Opt_Tx_Led},
};

// The check boxes with a byte of their own, and those with a bit of byte 42.
struct CheckByte {
    AltCheck check;
    Int16 S::*offset;
    int own;
};
// A check with no row here is taken as a bit of the flags byte, and checkBit dereferences its
// search unchecked.
constexpr CheckByte Check_Bytes[] = {
    {AltCheck::Tdr, &S::Opt_Offset_tdr, -1},
    {AltCheck::Lock, &S::Opt_Offset_Lock, -1},
    {AltCheck::Autolk, &S::Opt_Offset_Autolk, -1},
    {AltCheck::Bcl, &S::Opt_Offset_bcl, -1},
    {AltCheck::Beep, &S::Opt_Offset_Beep, -1},
    {AltCheck::Comp, nullptr, Opt_Comp},
    {AltCheck::Ani, nullptr, Opt_Ani},
};
struct CheckBit {
    AltCheck check;
    int bit;
};
// Each bit is a mask within the flags byte; putFlag clears it with & ~bit and sets it with |.
constexpr CheckBit Check_Bits[] = {
    {AltCheck::Chann_Menu, opt::Flag_Chann_Menu},
    {AltCheck::Chann_Init, opt::Flag_Chann_Init},
    {AltCheck::Alarm_Sound, opt::Flag_Alarm_Sound},
    {AltCheck::Radio, opt::Flag_Radio},
    {AltCheck::Chann_Syn, opt::Flag_Chann_Syn},
    {AltCheck::Alarm_Tq7old, opt::Flag_Alarm_Tq7old},
};

// Serves both ListByte and CheckByte, which share the offset and own members.
template <class T> int byteNumber(const ProgramState& s, const T& field) {
    return field.offset != nullptr ? s.*field.offset : field.own;
}

// One password digit per option byte, in the order the digits are typed.
Int16 S::*const Pwd_Offsets[opt::Pwd_Digits] = {
    &S::Opt_Offset_menu_pwd1, &S::Opt_Offset_menu_pwd2, &S::Opt_Offset_menu_pwd3,
    &S::Opt_Offset_menu_pwd4, &S::Opt_Offset_menu_pwd5, &S::Opt_Offset_menu_pwd6,
};

// Three BCD digits across two bytes: the low nibble of hi is the hundreds, and lo holds tens
// (upper nibble) and units (lower nibble). "145" is stored as hi = 1, lo = 0x45.
struct LimitBytes {
    LimitField field;
    Int16 S::*hi;
    Int16 S::*lo;
};
constexpr LimitBytes Limit_Bytes[] = {
    {LimitField::Rx_Low, &S::Opt_Offset_Rx_Lo_H, &S::Opt_Offset_Rx_Lo_L},
    {LimitField::Rx_High, &S::Opt_Offset_Rx_Hi_H, &S::Opt_Offset_Rx_Hi_L},
    {LimitField::Tx_Low, &S::Opt_Offset_Tx_Lo_H, &S::Opt_Offset_Tx_Lo_L},
    {LimitField::Tx_High, &S::Opt_Offset_Tx_Hi_H, &S::Opt_Offset_Tx_Hi_L},
};

// Only the upper end needs capping, because option bytes read as 0..255; a byte 0xFF on a
// three-item list reads as item 2.
int clampToList(int v, AltList l) {
    return std::min(v, altListCount(l) - 1);
}

// The value of one character: a digit gives 0..9, anything else (or none) 0.
int digitAt(const std::vector<std::string_view>& chars, std::size_t i) {
    if (i >= chars.size() || chars[i].size() != 1 || chars[i][0] < '0' || chars[i][0] > '9')
        return 0;
    return chars[i][0] - '0';
}

// --- VFO records ---

std::string withoutBlanks(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            t.push_back(c);
    return t;
}

// A code number counts from 1, so lo = 1 gives item Tone_Dcs_First, capped at the last item. Both
// bytes zero, or either one 0xFF, is item 0 (off).
int toneCodeItem(int lo, int hi) {
    if ((lo == 0 && hi == 0) || lo == 0xFF || hi == 0xFF)
        return 0;
    return std::min(lo + Tone_Dcs_First - 1, Tone_Item_Count - 1);
}

// hi = 0 marks a code (or off); otherwise the two bytes are the tone in tenths of Hz. hi = 3, lo =
// 117 gives 885, shown as "88.5", and the item is looked up by that text.
void decodeTone(const ProgramState& s, int lo, int hi, int& item, std::string& text) {
    if (hi == 0 || lo == 0xFF || hi == 0xFF) {
        item = toneCodeItem(lo, hi);
        text = altToneItem(s, item);
        return;
    }
    const int v = hi * 256 + lo;
    text = std::to_string(v / 10) + "." + std::to_string(v % 10);
    item = altToneIndex(s, text);
}

struct ToneBytes {
    int lo = 0;
    int hi = 0;
};

// The inverse of decodeTone: item 0 gives both bytes 0, and a code item gives lo = item -
// Tone_Dcs_First + 1 with hi = 0.
ToneBytes encodeTone(int item, const std::string& text) {
    if (item == 0)
        return {};
    if (item >= Tone_Dcs_First)
        return {item - (Tone_Dcs_First - 1), 0};
    // A CTCSS item, or a text without an item: the tone it names, in tenths, half to even
    // (worked out on the typed digits). A value two bytes cannot hold is stored as OFF.
    constexpr std::int64_t Per_Tenth = 100'000'000'000; // the text's value in 10^-12 Hz
    const std::optional<std::int64_t> hz = Val_Scaled(withoutBlanks(text), 12);
    if (!hz || *hz <= 0)
        return {};
    // "88.5" gives 885 tenths and no rest, stored as lo = 117, hi = 3. "88.55" rounds up to 886
    // because 885 is odd, while "88.45" stays at 884.
    std::int64_t t = *hz / Per_Tenth;
    const std::int64_t rest = *hz % Per_Tenth;
    if (rest * 2 > Per_Tenth || (rest * 2 == Per_Tenth && t % 2 == 1))
        ++t;
    if (t <= 0 || t > 0xFFFF)
        return {};
    return {static_cast<int>(t % 256), static_cast<int>(t / 256)};
}

// Two lists that share one VFO byte: the high list uses the upper nibble and the low list the
// lower one.
struct Nibbles {
    int byte;
    AltList high;
    AltList low;
};
constexpr Nibbles Nibble_Bytes[] = {
    {vfo::Shift_Signal, AltList::Sft_D, AltList::S_Info},
    {vfo::Sql_Mode_Optsig, AltList::Spmute, AltList::Optsig},
    {vfo::Step, AltList::Step, AltList::Scr},
};

// The option byte i (0..63) as a byte.
int optionAt(const AltStage& st, int i) {
    return cell(st, i / Row_Bytes, i % Row_Bytes);
}
int optionAt(const ProgramState& s, const AltStage& st, Int16 S::*offset) {
    return optionAt(st, s.*offset);
}
// Writes option byte i, held to a byte.
void putOption(AltStage& st, int i, int v) {
    // Unlike putRecord, this holds the value to 0..255.
    st(i / Row_Bytes, i % Row_Bytes) = static_cast<Int16>(std::clamp(v, 0, 0xFF));
}
void putOption(const ProgramState& s, AltStage& st, Int16 S::*offset, int v) {
    putOption(st, s.*offset, v);
}
// One bit of byte 42; the others stay.
void putFlag(const ProgramState& s, AltStage& st, int bit, bool on) {
    // Reads before it writes, so the other flag bits and the band bit keep their values.
    const int old = optionAt(s, st, &S::Opt_Offset_Flags);
    putOption(s, st, &S::Opt_Offset_Flags, (old & ~bit) | (on ? bit : 0));
}

const ListByte& listByte(AltList l) {
    return *std::find_if(std::begin(List_Bytes), std::end(List_Bytes),
                         [l](const ListByte& f) { return f.list == l; });
}
// Null means the check is a flag bit, not a byte of its own.
const CheckByte* checkByte(AltCheck c) {
    const auto* f = std::find_if(std::begin(Check_Bytes), std::end(Check_Bytes),
                                 [c](const CheckByte& b) { return b.check == c; });
    return f != std::end(Check_Bytes) ? f : nullptr;
}
int checkBit(AltCheck c) {
    return std::find_if(std::begin(Check_Bits), std::end(Check_Bits),
                        [c](const CheckBit& b) { return b.check == c; })
        ->bit;
}
const LimitBytes& limitBytes(LimitField f) {
    return *std::find_if(std::begin(Limit_Bytes), std::end(Limit_Bytes),
                         [f](const LimitBytes& b) { return b.field == f; });
}

// Byte k (0..31) of the record in rows first, first + 1.
int recordAt(const AltStage& st, int first, int k) {
    return cell(st, first + k / Row_Bytes, k % Row_Bytes);
}
// Writes the value as given, without holding it to a byte.
void putRecord(AltStage& st, int first, int k, int value) {
    st(first + k / Row_Bytes, k % Row_Bytes) = static_cast<Int16>(value);
}

// Sets high only when it finds a byte; for any other list it returns null and leaves high as the
// caller set it.
const Nibbles* nibbles(AltList l, bool& high) {
    for (const Nibbles& n : Nibble_Bytes) {
        if (n.high == l || n.low == l) {
            high = n.high == l;
            return &n;
        }
    }
    return nullptr;
}

// The eight digit bytes of a frequency written as the default texts are: whole MHz, a point,
// five decimals.
void putFreqDigits(AltStage& st, int first, const std::string& text) {
    // The text must hold a point, as both default texts do. The whole part is padded to three
    // digits and cut to its last three, so "45.02500" gives the digits 0,4,5,0,2,5,0,0; missing
    // digits are written as 0.
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    digits = digits.substr(digits.size() - 3) + text.substr(point + 1);
    for (int i = 0; i < vfo::Freq_Digits; ++i) {
        const char c = static_cast<std::size_t>(i) < digits.size() ? digits[i] : '0';
        putRecord(st, first, vfo::Freq + i, c - '0');
    }
}

} // namespace

// The same texts that freqLeave puts back: with Freq_Low 136 and Freq_High 174, side A gives
// "136.02500" and side B gives "173.62500".
std::string defaultFreqText(const ProgramState& s, VfoSide side) {
    const auto whole = [](double v) {
        return std::to_string(static_cast<long long>(std::floor(v)));
    };
    return side == VfoSide::A
               ? whole(s.Freq_Low) + ".02500"
               : std::to_string(static_cast<long long>(std::floor(s.Freq_High)) - 1) + ".62500";
}

// ---- Option fields ----

int listItem(const ProgramState& s, const AltStage& stage, AltList l) {
    return clampToList(optionAt(stage, byteNumber(s, listByte(l))), l);
}

void storeListItem(const ProgramState& s, AltStage& stage, AltList l, int item) {
    // No selection (a negative item) is stored as 0, and putOption caps items above 255.
    putOption(stage, byteNumber(s, listByte(l)), std::max(item, 0));
}

int checkValue(const ProgramState& s, const AltStage& stage, AltCheck c) {
    // Any nonzero byte reads as checked, but storeCheck only ever writes 0 or 1.
    if (const CheckByte* f = checkByte(c))
        return optionAt(stage, byteNumber(s, *f)) != 0 ? 1 : 0;
    return (optionAt(s, stage, &S::Opt_Offset_Flags) & checkBit(c)) != 0 ? 1 : 0;
}

void storeCheck(const ProgramState& s, AltStage& stage, AltCheck c, int value) {
    if (const CheckByte* f = checkByte(c))
        putOption(stage, byteNumber(s, *f), value == 1 ? 1 : 0);
    else
        putFlag(s, stage, checkBit(c), value == 1);
}

bool channMode(const ProgramState& s, const AltStage& stage) {
    return optionAt(s, stage, &S::Opt_Offset_Work_Mode) != 0;
}

void storeWorkMode(const ProgramState& s, AltStage& stage, bool chann) {
    putOption(s, stage, &S::Opt_Offset_Work_Mode, chann ? 1 : 0);
}

bool bandB(const ProgramState& s, const AltStage& stage) {
    return (optionAt(s, stage, &S::Opt_Offset_Flags) & opt::Flag_Work_Band_B) != 0;
}

void storeBand(const ProgramState& s, AltStage& stage, bool b) {
    putFlag(s, stage, opt::Flag_Work_Band_B, b);
}

std::string channTotalText(const ProgramState& s, const AltStage& stage) {
    // A total outside the accepted count shows as Chann_Total_Reset.
    const int total = optionAt(s, stage, &S::Opt_Offset_chann_total);
    return total >= opt::Chann_Total_Min && total <= opt::Chann_Total_Max
               ? std::to_string(total)
               : std::string(Chann_Total_Reset);
}

void storeChannTotal(const ProgramState& s, AltStage& stage, const std::string& text) {
    // Stores whatever the text gives, rounded half to even and held to 0..255, so "12.5" stores 12
    // and "300" stores 255.
    const double total = Round_Half_Even(boxNumber(text));
    putOption(s, stage, &S::Opt_Offset_chann_total,
              static_cast<int>(std::clamp(total, 0.0, 255.0)));
}

// Any digit byte above 9 makes the whole password read as empty.
std::string pwdText(const ProgramState& s, const AltStage& stage) {
    std::string pwd;
    for (auto offset : Pwd_Offsets) {
        const int d = optionAt(s, stage, offset);
        if (d > 9)
            return {};
        pwd += std::to_string(d);
    }
    return pwd;
}

// Non-digit characters and missing positions are stored as 0, so an empty password is written as
// six zeros and reads back as "000000".
void storePwd(const ProgramState& s, AltStage& stage, const std::string& text) {
    const std::vector<std::string_view> pwd = utf8Characters(trimBlanks(text));
    for (std::size_t k = 0; k < opt::Pwd_Digits; ++k)
        putOption(s, stage, Pwd_Offsets[k], digitAt(pwd, k));
}

std::string limitBoxText(const ProgramState& s, const AltStage& stage, LimitField f) {
    const LimitBytes& l = limitBytes(f);
    const int hi = optionAt(s, stage, l.hi);
    const int lo = optionAt(s, stage, l.lo);
    // The upper nibble of hi is ignored. A nibble above 9 makes the box empty, which the limit
    // checks treat as a limit the window could not read.
    const int digits[] = {hi & vfo::Lower_Nibble, lo >> vfo::Nibble_Shift, lo & vfo::Lower_Nibble};
    if (std::any_of(std::begin(digits), std::end(digits), [](int d) { return d > 9; }))
        return {};
    std::string text;
    for (int d : digits)
        text += std::to_string(d);
    return text;
}

void storeLimit(const ProgramState& s, AltStage& stage, LimitField f, const std::string& text) {
    const LimitBytes& l = limitBytes(f);
    const std::vector<std::string_view> t = utf8Characters(trimBlanks(text));
    putOption(s, stage, l.hi, digitAt(t, 0));
    // Characters that are not digits are stored as 0, and characters after the third are ignored.
    putOption(s, stage, l.lo, digitAt(t, 1) * 16 + digitAt(t, 2));
}

// ---- VFO fields ----

std::string freqText(const ProgramState& s, const AltStage& stage, int first, VfoSide side,
                     VfoFrom from) {
    // Builds the text as three digits, a point and five decimals. Only a leading zero in the
    // hundreds is dropped, so 0,4,5,0,2,5,0,0 gives "45.02500".
    std::string freq;
    bool digits = true;
    for (int i = 0; i < vfo::Freq_Digits; ++i) {
        const int d = recordAt(stage, first, vfo::Freq + i);
        if (i == 3)
            freq += '.';
        // A bad digit is not appended, but the loop still runs to the end; the flag then sends the
        // whole text to the default.
        if (d > 9)
            digits = false;
        else if (i != 0 || d != 0)
            freq += static_cast<char>('0' + d);
    }
    // Skipping a byte would move the digits behind it up: "136.2500" from 1,3,6,0xFF,2,5,0,0,
    // which the store would take for 13.025 MHz.
    if (!digits || (from == VfoFrom::Radio && !freqInRange(freq, s.Freq_Low, s.Freq_High)))
        return defaultFreqText(s, side);
    return freq;
}

void storeFreq(AltStage& stage, int first, const std::string& text) {
    // Expects the 9-character form that freqText gives. Digits come from positions 0..2 and 4..8,
    // skipping the point at 3, and an 8-character text such as "45.02500" is read as "045.02500".
    std::vector<std::string_view> freq = utf8Characters(trimBlanks(text));
    if (freq.size() == 8)
        freq.insert(freq.begin(), "0"); // the decoder's form of a frequency below 100 MHz
    for (std::size_t i = 0; i < 3; ++i)
        putRecord(stage, first, vfo::Freq + static_cast<int>(i), digitAt(freq, i));
    for (std::size_t i = 0; i < 5; ++i)
        putRecord(stage, first, vfo::Freq + 3 + static_cast<int>(i), digitAt(freq, 4 + i));
}

VfoListShows vfoList(const ProgramState& s, const AltStage& stage, int first, AltList l) {
    auto at = [&](int k) { return recordAt(stage, first, k); };
    VfoListShows v;
    switch (l) {
    case AltList::Offset: {
        // The digit bytes run together as decimal numbers make the offset in kHz.
        std::string numeral;
        // Each byte is appended in decimal, so a byte above 9 adds more than one character and
        // makes the number larger. Such a value, or one that does not parse, falls on the last
        // item.
        for (int i = 0; i < vfo::Offset_Digits; ++i)
            numeral += std::to_string(at(vfo::Offset + i));
        const std::int64_t khz = Val_Scaled(numeral, 0).value_or(INT64_MAX);
        const int last = Offset_Item_Count - 1;
        v.item = last;
        if (khz <= static_cast<std::int64_t>(last) * Offset_Step_kHz) {
            std::int64_t q = khz / Offset_Step_kHz;
            const std::int64_t r = khz % Offset_Step_kHz;
            // An offset exactly half a step past an item rounds to the even item: 1.5 steps gives
            // item 2, and 2.5 steps also gives item 2.
            if (r * 2 > Offset_Step_kHz || (r * 2 == Offset_Step_kHz && q % 2 == 1))
                ++q;
            v.item = static_cast<int>(q);
        }
        v.text = altOffsetItem(v.item);
        return v;
    }
    case AltList::Rx_Tone:
        decodeTone(s, at(vfo::Rx_Tone), at(vfo::Rx_Tone + 1), v.item, v.text);
        return v;
    case AltList::Tx_Tone:
        decodeTone(s, at(vfo::Tx_Tone), at(vfo::Tx_Tone + 1), v.item, v.text);
        return v;
    case AltList::Txp:
        v.item = (at(vfo::Power_Bandwidth) & vfo::Low_Power_Bit) != 0 ? 1 : 0;
        return v;
    case AltList::Wn:
        v.item = (at(vfo::Power_Bandwidth) & vfo::Narrow_Bit) != 0 ? 1 : 0;
        return v;
    default:
        break;
    }
    bool high = false;
    // A list handled by none of the cases above and with no nibble byte returns v as constructed.
    if (const Nibbles* n = nibbles(l, high)) {
        const int b = at(n->byte);
        v.item = clampToList(high ? b >> vfo::Nibble_Shift : b & vfo::Lower_Nibble, l);
    }
    return v;
}

void storeVfoList(AltStage& stage, int first, AltList l, int item, const std::string& text) {
    auto put = [&](int k, int value) { putRecord(stage, first, k, value); };
    auto old = [&](int k) { return recordAt(stage, first, k); };
    switch (l) {
    case AltList::Offset: {
        // The first offset byte is written as 0, then two digits before the point (positions 0 and
        // 1) and three after it (positions 3 to 5). So "05.000" writes 0,0,5,0,0,0.
        const std::vector<std::string_view> offset = utf8Characters(trimBlanks(text));
        put(vfo::Offset, 0);
        put(vfo::Offset + 1, digitAt(offset, 0));
        put(vfo::Offset + 2, digitAt(offset, 1));
        for (std::size_t i = 0; i < 3; ++i)
            put(vfo::Offset + 3 + static_cast<int>(i), digitAt(offset, 3 + i));
        return;
    }
    case AltList::Rx_Tone:
    case AltList::Tx_Tone: {
        const int byte = l == AltList::Rx_Tone ? vfo::Rx_Tone : vfo::Tx_Tone;
        const ToneBytes code = encodeTone(item, text);
        put(byte, code.lo);
        put(byte + 1, code.hi);
        return;
    }
    case AltList::Txp:
    case AltList::Wn: {
        // No selection counts as not the first item.
        const int bit = l == AltList::Txp ? vfo::Low_Power_Bit : vfo::Narrow_Bit;
        put(vfo::Power_Bandwidth, (old(vfo::Power_Bandwidth) & ~bit) | (item != 0 ? bit : 0));
        return;
    }
    default:
        break;
    }
    // A list of a shared byte writes its own nibble.
    constexpr int High_Nibble = vfo::Lower_Nibble << vfo::Nibble_Shift;
    bool high = false;
    if (const Nibbles* n = nibbles(l, high)) {
        // No selection writes 0 into the nibble.
        const int index = std::max(item, 0);
        if (high)
            put(n->byte, (index << vfo::Nibble_Shift) | (old(n->byte) & vfo::Lower_Nibble));
        else
            put(n->byte, (old(n->byte) & High_Nibble) | index);
    }
}

// Copies the option rows as read, then moves each VFO record from the row where the read places it
// to the row where the store keeps it.
AltStage baseFromRead(const ProgramState& s, const AltStage& read) {
    AltStage base; // all 0
    for (int r = 0; r < Option_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            base(r, c) = read(r, c);
    const struct {
        int from, to;
        VfoSide side;
    } records[] = {{Read_Vfo_A_Row, Store_Vfo_A_Row, VfoSide::A},
                   {Read_Vfo_B_Row, Store_Vfo_B_Row, VfoSide::B}};
    for (const auto& r : records) {
        for (int k = 0; k < vfo::Record_Bytes; ++k)
            base(r.to + k / Row_Bytes, k % Row_Bytes) = read(r.from + k / Row_Bytes, k % Row_Bytes);
        // What the window shows of a frequency it cannot show is what the radio gets back.
        const std::string shown = freqText(s, base, r.to, r.side, VfoFrom::Radio);
        // A frequency shown as the default, whether its digits were bad or it lay out of range, is
        // written back as the default's digits. The stage then holds what the window shows.
        if (shown == defaultFreqText(s, r.side))
            putFreqDigits(base, r.to, shown);
    }
    return base;
}

AltStage baseFromFile(const std::vector<Int16>& values) {
    AltStage base;
    // Fills the cells row by row. A shorter list leaves the remaining cells at 0, and values
    // beyond File_Values are ignored.
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(File_Values); ++i)
        base(static_cast<int>(i) / Row_Bytes, static_cast<int>(i) % Row_Bytes) = values[i];
    return base;
}

} // namespace zepha::alt
