/*
 * Reads and writes the two 32-byte VFO records in the memory image, and turns their bytes into the
 * items, texts and frequencies the options editor shows. Frequencies are handled as exact integers
 * (10^-12 MHz from typed text, 10 Hz units from the record's digits), snapped to a 250 Hz grid by
 * freqParts and written back as eight digit bytes. Each side's band choice (vfoBandChoice) and
 * checking band (vfoBandA, vfoBandB) are kept in ProgramState; chooseBand also passes the band to
 * the radio through setChosenBand, while takeBandChoice does not. Tone lists are decoded with
 * decodeToneCode, and a typed tone is matched against Tone_List as text.
 */
#include "editors/options/vfo_rules.h"

#include "editors/options/option_lists.h"
#include "editors/options/option_text.h"
#include "editors/options/vfo_record.h"
#include "shell/frequency.h"
#include "shell/memory_map.h"
#include "shell/tone_tables.h"
#include "shell/val.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace zepha {

namespace {

using namespace opt;

// A record spans two image rows, so byte b of a side lives at row firstRow + b / Row_Bytes and
// column b % Row_Bytes.
int firstRow(VfoSide side) {
    return side == VfoSide::A ? memmap::Vfo_A_Row : memmap::Vfo_B_Row;
}
// Read through asByte, so a cell outside 0..255 decodes as 0xFF.
int byteAt(const ProgramState& s, VfoSide side, int b) {
    return asByte(s.Mem_Image(firstRow(side) + b / memmap::Row_Bytes, b % memmap::Row_Bytes));
}
void setByte(ProgramState& s, VfoSide side, int b, int v) {
    s.Mem_Image(firstRow(side) + b / memmap::Row_Bytes, b % memmap::Row_Bytes) =
        static_cast<Int16>(v);
}

// --- Nibbles and bits ---

struct NibbleField {
    int byte;
    bool upper;
};

// Empty for lists that are not stored in a nibble; the default branches of Vfo_Choice_Item and
// Vfo_Store_Choice dereference it, so only nibble lists may reach those branches.
std::optional<NibbleField> nibbleField(VfoList l) {
    switch (l) {
    case VfoList::Sft_D:
        return NibbleField{vfo::Shift_Signal, true};
    case VfoList::S_Info:
        return NibbleField{vfo::Shift_Signal, false};
    case VfoList::Spmute:
        return NibbleField{vfo::Sql_Mode_Optsig, true};
    case VfoList::Optsig:
        return NibbleField{vfo::Sql_Mode_Optsig, false};
    case VfoList::Step:
        return NibbleField{vfo::Step, true};
    default:
        return std::nullopt;
    }
}

// Bit of byte 31 for the power and bandwidth lists, 0 for every other list.
int flagBit(VfoList l) {
    switch (l) {
    case VfoList::Txp:
        return vfo::Low_Power_Bit;
    case VfoList::Wn:
        return vfo::Narrow_Bit;
    default:
        return 0;
    }
}

// Any list other than Rx_Tone maps to the transmit tone's two bytes.
int toneByte(VfoList l) {
    return l == VfoList::Rx_Tone ? vfo::Rx_Tone : vfo::Tx_Tone;
}

// --- Frequencies: exact decimal in units of 10^-12 MHz, enough for every typed digit ---

constexpr int Freq_Decimals = 12;
// Per_MHz is 10^12 units, so Per_kHz is 10^9 and Per_10Hz is 10^7; 145.0125 MHz is
// 145,012,500,000,000 units.
constexpr std::int64_t Per_MHz = 1'000'000'000'000;
constexpr std::int64_t Per_kHz = Per_MHz / 1000;
constexpr std::int64_t Per_10Hz = Per_MHz / 100'000;
// The record holds three MHz digits.
constexpr std::int64_t Freq_Max = 1000 * Per_MHz - 1;

std::optional<std::int64_t> typedFreq(std::string_view text) {
    return Val_Scaled(text, Freq_Decimals);
}

std::int64_t wholeMHz(double mhz) {
    return static_cast<std::int64_t>(std::floor(mhz));
}

// A band limit in the same units (the limits are whole MHz).
std::int64_t limitUnits(double mhz) {
    // Clamping the whole MHz to -1000..100000 keeps the product with 10^12 well inside int64.
    return std::clamp<std::int64_t>(wholeMHz(mhz), -1000, 100000) * Per_MHz;
}

// Half-open band [low, high); a text that gives no value is never in the band.
bool inBand(std::optional<std::int64_t> v, double low, double high) {
    return v && *v >= limitUnits(low) && *v < limitUnits(high);
}

struct FreqParts {
    std::int64_t mhz;
    int khz;
    int tail; // 0, 25, 50 or 75: tens of hertz
};

// A missing value reads as Freq_Max. Rounding acts only within the kHz, with no carry into it.
// "145.0124": rest 400,000,000, units 40, below 0, tail 25, kHz 12, giving 145/12/25. Rest
// 999,999,999 rounds units to 100 but still gives tail 75.
FreqParts freqParts(std::optional<std::int64_t> typed) {
    const std::int64_t v = std::clamp<std::int64_t>(typed.value_or(Freq_Max), 0, Freq_Max);
    const std::int64_t rest = v % Per_kHz;
    std::int64_t units = rest / Per_10Hz;
    const std::int64_t below = rest % Per_10Hz;
    if (below > Per_10Hz / 2 || (below == Per_10Hz / 2 && units % 2 == 1))
        ++units;
    const int tail = units < 25 ? 0 : units < 50 ? 25 : units < 75 ? 50 : 75;
    return {v / Per_MHz, static_cast<int>(v % Per_MHz / Per_kHz), tail};
}

std::string freqText(const FreqParts& p) {
    char buf[48];
    // MHz unpadded, kHz three digits, tail two: {66, 500, 0} gives "66.50000".
    std::snprintf(buf, sizeof buf, "%lld.%03d%02d", static_cast<long long>(p.mhz), p.khz, p.tail);
    return buf;
}

std::string limitText(double mhz) {
    return std::to_string(wholeMHz(mhz));
}

// A band limit as the range text writes it: whole numbers without a point.
std::string numberText(double v) {
    // to_chars writes the shortest form that reads back as the same double, so 130.0 gives "130".
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

double bandLow(const ProgramState& s, VfoSide side) {
    return side == VfoSide::A ? s.vfoBandA.low : s.vfoBandB.low;
}
double bandHigh(const ProgramState& s, VfoSide side) {
    return side == VfoSide::A ? s.vfoBandA.high : s.vfoBandB.high;
}

// The bands of the band list, by position.
constexpr MhzRange Band_Limits[] = {Vhf_Band, Uhf_Band};

bool isBandPosition(int position) {
    return position >= 0 && position < static_cast<int>(std::size(Band_Limits));
}

// The highest DCS value the list holds, counted from Tone_List_Dcs_Base.
constexpr int Dcs_Last = Tone_List_Last - Tone_List_Dcs_Base;

// Every frequency byte a decimal digit.
bool freqDigitsValid(const ProgramState& s, VfoSide side) {
    // An unreadable cell reads as 0xFF and fails this test too.
    for (int i = 0; i < vfo::Freq_Digits; ++i)
        if (byteAt(s, side, vfo::Freq + i) > 9)
            return false;
    return true;
}

void storeFreqDigits(ProgramState& s, VfoSide side, const FreqParts& p) {
    // 145.01225 splits into 1,4,5,0,1,2,2,5: three MHz digits, three kHz digits, then the two tail
    // digits.
    const int digits[vfo::Freq_Digits] = {
        static_cast<int>(p.mhz / 100),
        static_cast<int>(p.mhz / 10 % 10),
        static_cast<int>(p.mhz % 10),
        p.khz / 100,
        p.khz / 10 % 10,
        p.khz % 10,
        p.tail / 10,
        p.tail % 10,
    };
    for (int i = 0; i < vfo::Freq_Digits; ++i)
        setByte(s, side, vfo::Freq + i, digits[i]);
}

} // namespace

std::string Vfo_Freq_Text(const ProgramState& s, VfoSide side) {
    if (!freqDigitsValid(s, side))
        return Vfo_Band_Default_Text(Vfo_Choice_Item(s, side, VfoList::Band));
    std::string t;
    for (int i = 0; i < vfo::Freq_Digits; ++i) {
        const int d = byteAt(s, side, vfo::Freq + i);
        if (i == 3)
            t += '.';
        // Only a leading zero in the hundreds place is dropped: bytes 0,6,6,5,0,0,0,0 show as
        // "66.50000".
        if (i != 0 || d != 0)
            t += static_cast<char>('0' + d);
    }
    return t;
}

bool Vfo_Radio_Repair(ProgramState& s, VfoSide side) {
    const int band = Vfo_Choice_Item(s, side, VfoList::Band);
    const MhzRange& limits = Band_Limits[band];
    std::string text;
    if (!freqDigitsValid(s, side)) {
        text = Vfo_Band_Default_Text(band);
    } else {
        // The eight digits as one number in 10 Hz units: 1,4,5,0,1,2,2,5 is 14501225, that is
        // 145.01225 MHz.
        std::int64_t v = 0; // 10 Hz units
        for (int i = 0; i < vfo::Freq_Digits; ++i)
            v = v * 10 + byteAt(s, side, vfo::Freq + i);
        constexpr std::int64_t Units_Per_MHz = 100'000;
        if (v < wholeMHz(limits.low) * Units_Per_MHz)
            text = Vfo_Band_Default_Text(band);
        else if (v >= wholeMHz(limits.high) * Units_Per_MHz)
            text = limitText(limits.high - 1) + ".62500";
        else
            return false;
    }
    // The replacement goes through the same text path as a typed value, so the stored digits lie
    // on freqParts' grid.
    storeFreqDigits(s, side, freqParts(typedFreq(text)));
    return true;
}

ToneShow Vfo_Tone_Show(const ProgramState& s, VfoSide side, VfoList tone) {
    const ToneCode t =
        decodeToneCode(byteAt(s, side, toneByte(tone)), byteAt(s, side, toneByte(tone) + 1));
    switch (t.kind) {
    case ToneCode::Kind::Off:
        return {0, ""};
    case ToneCode::Kind::Ctcss:
        return {-1, ctcssText(t.value)};
    case ToneCode::Kind::Dcs:
        break;
    }
    // A DCS number past the list's last DCS item shows unselected with no text.
    return t.value <= Dcs_Last ? ToneShow{Tone_List_Dcs_Base + t.value, ""} : ToneShow{-1, ""};
}

int Vfo_Choice_Item(const ProgramState& s, VfoSide side, VfoList l) {
    const int last = Vfo_List_Count(l) - 1;
    switch (l) {
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone:
        return Vfo_Tone_Show(s, side, l).item;
    case VfoList::Band:
        return std::min(byteAt(s, side, vfo::Band), last);
    case VfoList::Offset: {
        // The digit bytes are read as decimal numbers run together, as the radio's own text.
        std::string t;
        for (int i = 0; i < vfo::Offset_Digits; ++i)
            t += std::to_string(byteAt(s, side, vfo::Offset + i));
        // Each byte's decimal text is joined to the next, so a 0xFF cell reads as "255" in place.
        // Text that gives no number becomes INT64_MAX and ends on the last item.
        const std::int64_t khz = Val_Scaled(t, 0).value_or(INT64_MAX);
        std::int64_t q = khz / Offset_Step_kHz;
        const std::int64_t r = khz % Offset_Step_kHz;
        // With a 50 kHz step, 625 kHz gives q 12 and r 25; that is exactly half and q is even, so
        // the item is 12.
        if (r * 2 > Offset_Step_kHz || (r * 2 == Offset_Step_kHz && q % 2 == 1))
            ++q;
        return static_cast<int>(std::min<std::int64_t>(q, last));
    }
    case VfoList::Txp:
    case VfoList::Wn:
        return byteAt(s, side, vfo::Power_Bandwidth) & flagBit(l) ? 1 : 0;
    default: {
        const auto f = nibbleField(l);
        const int b = byteAt(s, side, f->byte);
        // Upper nibble shifted down, lower nibble masked; either one is capped at the list's last
        // item.
        return std::min(f->upper ? b >> vfo::Nibble_Shift : b & vfo::Lower_Nibble, last);
    }
    }
}

void Vfo_Store_Choice(ProgramState& s, VfoSide side, VfoList l, int position) {
    if (position < 0 || position >= Vfo_List_Count(l))
        return;
    switch (l) {
    case VfoList::Band:
        setByte(s, side, vfo::Band, position);
        return;
    case VfoList::Offset: {
        // Six kHz digits, most significant first; the hundreds of MHz are always 0.
        int khz = position * Offset_Step_kHz;
        for (int i = vfo::Offset_Digits - 1; i >= 0; --i, khz /= 10)
            setByte(s, side, vfo::Offset + i, khz % 10);
        return;
    }
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone: {
        int lo = 0;
        int hi = 0;
        // Positions above the DCS base store the DCS number in the low byte with 0 high. Positions
        // 1..base store the CTCSS value split into low and high bytes. Position 0 leaves both
        // bytes 0, which is OFF.
        if (position > Tone_List_Dcs_Base) {
            lo = position - Tone_List_Dcs_Base;
        } else if (position > 0) {
            const int v = Tone_List_Ctcss_Offset + position; // tenths of a hertz
            lo = v % 256;
            hi = v / 256;
        }
        setByte(s, side, toneByte(l), lo);
        setByte(s, side, toneByte(l) + 1, hi);
        return;
    }
    case VfoList::Txp:
    case VfoList::Wn: {
        const int b = byteAt(s, side, vfo::Power_Bandwidth);
        const int bit = flagBit(l);
        // Any position above 0 sets the bit; the other bits of byte 31 keep their values.
        setByte(s, side, vfo::Power_Bandwidth, position > 0 ? b | bit : b & ~bit);
        return;
    }
    default: {
        const auto f = nibbleField(l);
        const int b = byteAt(s, side, f->byte);
        // The other half of the byte keeps its value.
        setByte(s, side, f->byte,
                f->upper ? (b & vfo::Lower_Nibble) + (position << vfo::Nibble_Shift)
                         : (b & vfo::Upper_Nibble) + position);
        return;
    }
    }
}

std::string Vfo_Range_Text(int position) {
    if (!isBandPosition(position))
        return {};
    const MhzRange& band = Band_Limits[position];
    // VHF 130/180 gives "130 - 179.9950".
    return numberText(band.low) + " - " + numberText(band.high - 1) + ".9950";
}

std::string Vfo_Top_Freq_Text(int position) {
    if (!isBandPosition(position))
        return {};
    // "179.99999" normalises to "179.99975": kHz 999, and 99 units fall into tail 75.
    return Vfo_Freq_Normalise(limitText(Band_Limits[position].high - 1) + ".99999");
}

std::string Vfo_Band_Default_Text(int position) {
    if (!isBandPosition(position))
        return {};
    return limitText(Band_Limits[position].low) + ".02500";
}

void setVfoBand(ProgramState& s, VfoSide side, MhzRange band) {
    (side == VfoSide::A ? s.vfoBandA : s.vfoBandB) = band;
}

namespace {

int& bandChoice(ProgramState& s, VfoSide side) {
    // Index 0 holds side A's choice, index 1 side B's.
    return s.vfoBandChoice[side == VfoSide::A ? 0 : 1];
}

// The side's list holds the band as its choice, and the side checks against it.
void takeBandChoice(ProgramState& s, VfoSide side, int position) {
    bandChoice(s, side) = position;
    setVfoBand(s, side, Band_Limits[position]);
}

// The choice of the side's list that gives the radio its band.
void chooseBand(ProgramState& s, VfoSide side, int position) {
    takeBandChoice(s, side, position);
    // Same as takeBandChoice, plus the radio's band for this side is set.
    setChosenBand(s, side == VfoSide::A ? RadioBand::A : RadioBand::B, Band_Limits[position]);
}

int recordBand(const ProgramState& s, VfoSide side) {
    return Vfo_Choice_Item(s, side, VfoList::Band);
}

} // namespace

void Vfo_Band_Limits_From_Image(ProgramState& s) {
    for (VfoSide side : {VfoSide::A, VfoSide::B})
        takeBandChoice(s, side, recordBand(s, side));
}

void Vfo_Bands_Chosen(ProgramState& s) {
    for (VfoSide side : {VfoSide::A, VfoSide::B})
        chooseBand(s, side, recordBand(s, side));
}

void Vfo_Records_Replaced(ProgramState& s, VfoRecordsFrom from) {
    // Saved first because the loop overwrites vfoBandA; it is put back only after the editor's own
    // read.
    const MhzRange identifiedA = s.vfoBandA;
    for (VfoSide side : {VfoSide::A, VfoSide::B}) {
        const int position = recordBand(s, side);
        // Only a choice that differs from the list's current one reaches the radio's band; an
        // unchanged choice only resets the checking band.
        if (position != bandChoice(s, side))
            chooseBand(s, side, position);
        else
            takeBandChoice(s, side, position);
    }
    if (from == VfoRecordsFrom::Own_Read)
        setVfoBand(s, VfoSide::A, identifiedA);
}

bool Vfo_Band_Follow(ProgramState& s, VfoSide side, int position, std::string& freqText,
                     std::string& rangeText) {
    if (!isBandPosition(position))
        return false;
    // The band is taken before the test below, so the frequency is checked against the new band.
    chooseBand(s, side, position);
    rangeText = Vfo_Range_Text(position);
    if (!inBand(typedFreq(freqText), bandLow(s, side), bandHigh(s, side)))
        freqText = Vfo_Band_Default_Text(position);
    return true;
}

FreqCheck Vfo_Freq_Fit(const ProgramState& s, VfoSide side, std::string& text) {
    const double low = bandLow(s, side);
    const double high = bandHigh(s, side);
    const auto v = typedFreq(text);
    // Out_Of_Range unless the value lies in the band. A text that gives no value is treated as too
    // high. In every case the text ends up normalised.
    FreqCheck result = FreqCheck::Out_Of_Range;
    if (v && *v < limitUnits(low))
        text = limitText(low) + ".02500";
    else if (!v || *v >= limitUnits(high))
        text = limitText(high - 1) + ".62500";
    else
        result = FreqCheck::In_Range;
    text = freqText(freqParts(typedFreq(text)));
    return result;
}

FreqCheck Vfo_Freq_Check(ProgramState& s, VfoSide side, std::string& text) {
    const FreqCheck result = Vfo_Freq_Fit(s, side, text);
    // The fitted text reads back as the same parts.
    storeFreqDigits(s, side, freqParts(typedFreq(text)));
    return result;
}

std::string Vfo_Freq_Normalise(std::string_view text) {
    return freqText(freqParts(typedFreq(text)));
}

bool Vfo_Freq_Key_Accepted(std::string_view text, int key) {
    // A point is accepted only when the box holds something other than blanks.
    if (key == '.')
        return !trimBlanks(text).empty();
    if (key == Key_Backspace)
        return true;
    // A digit is accepted while at most 8 characters remain, so a ninth can still be typed.
    return isDigitKey(key) && charCount(trimBlanks(text)) <= 8;
}

bool Vfo_Freq_Too_Long(std::string_view text) {
    return charCount(text) > 9;
}

int Tone_Key(int key) {
    if (isDigitKey(key) || key == '.' || key == 'D' || key == 'N' || key == 'I')
        return key;
    // Small d, n and i become capitals: 'd' - 'a' + 'A' is 'D'.
    if (key == 'd' || key == 'n' || key == 'i')
        return key - 'a' + 'A';
    return 0;
}

int Tone_Lookup(const ProgramState& s, std::string_view typed) {
    // Fifteen decimals hold every digit a double would keep of a value below 260.
    constexpr int Decimals = 15;
    constexpr std::int64_t One = 1'000'000'000'000'000;
    std::string t(trimBlanks(typed));
    const auto v = Val_Scaled(t, Decimals);
    // Limits in the same scale: 60 and 259.9 times 10^15. 2599 * 10^15 still fits in int64.
    if (v && *v >= 60 * One && *v <= 2599 * One / 10) {
        // Adding One keeps the leading zeros of the fraction, and substr drops the added 1.
        // "088.50" gives "500000000000000", trimmed to "5", so the text is "88.5". "67" leaves an
        // empty fraction, which becomes "67.0".
        std::string frac = std::to_string(One + *v % One).substr(1);
        frac.erase(frac.find_last_not_of('0') + 1);
        t = std::to_string(*v / One) + "." + (frac.empty() ? "0" : frac);
    }
    // Outside 60..259.9 the trimmed text is compared as typed, and the lowest matching index wins.
    for (int i = 0; i <= Tone_List_Last; ++i)
        if (s.Tone_List[static_cast<std::size_t>(i)] == t)
            return i;
    return -1;
}

} // namespace zepha
