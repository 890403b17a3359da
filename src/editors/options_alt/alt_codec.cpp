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

class OptionBlock {
public:
    explicit OptionBlock(const ProgramState& s) : s_(s) {}

    int at(int i) const { return bytes_[static_cast<std::size_t>(i)]; }
    int at(Int16 S::*offset) const { return at(s_.*offset); }

    std::array<int, Option_Bytes> bytes_{};

private:
    const ProgramState& s_;
};

// The list fed by each option byte, by offset or by this window's own byte number.
struct ListByte {
    AltList list;
    Int16 S::*offset;
    int own;
};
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
constexpr CheckBit Check_Bits[] = {
    {AltCheck::Chann_Menu, Flag_Chann_Menu},   {AltCheck::Chann_Init, Flag_Chann_Init},
    {AltCheck::Alarm_Sound, Flag_Alarm_Sound}, {AltCheck::Radio, Flag_Radio},
    {AltCheck::Chann_Syn, Flag_Chann_Syn},     {AltCheck::Alarm_Tq7old, Flag_Alarm_Tq7old},
};

template <class T> int byteNumber(const ProgramState& s, const T& field) {
    return field.offset != nullptr ? s.*field.offset : field.own;
}

Int16 S::*const Pwd_Offsets[Pwd_Digits] = {
    &S::Opt_Offset_menu_pwd1, &S::Opt_Offset_menu_pwd2, &S::Opt_Offset_menu_pwd3,
    &S::Opt_Offset_menu_pwd4, &S::Opt_Offset_menu_pwd5, &S::Opt_Offset_menu_pwd6,
};

struct LimitBytes {
    std::string OptionValues::*text;
    Int16 S::*hi;
    Int16 S::*lo;
};
constexpr LimitBytes Limit_Bytes[] = {
    {&OptionValues::rxLow, &S::Opt_Offset_Rx_Lo_H, &S::Opt_Offset_Rx_Lo_L},
    {&OptionValues::rxHigh, &S::Opt_Offset_Rx_Hi_H, &S::Opt_Offset_Rx_Hi_L},
    {&OptionValues::txLow, &S::Opt_Offset_Tx_Lo_H, &S::Opt_Offset_Tx_Lo_L},
    {&OptionValues::txHigh, &S::Opt_Offset_Tx_Hi_H, &S::Opt_Offset_Tx_Hi_L},
};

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

int toneCodeItem(int lo, int hi) {
    if ((lo == 0 && hi == 0) || lo == 0xFF || hi == 0xFF)
        return 0;
    return std::min(lo + Tone_Dcs_First - 1, Tone_Item_Count - 1);
}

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
    std::int64_t t = *hz / Per_Tenth;
    const std::int64_t rest = *hz % Per_Tenth;
    if (rest * 2 > Per_Tenth || (rest * 2 == Per_Tenth && t % 2 == 1))
        ++t;
    if (t <= 0 || t > 0xFFFF)
        return {};
    return {static_cast<int>(t % 256), static_cast<int>(t / 256)};
}

struct Nibbles {
    int byte;
    AltList high;
    AltList low;
};
constexpr Nibbles Nibble_Bytes[] = {
    {vfo::Shift_Signal, AltList::Sft_D, AltList::S_Info},
    {vfo::Sql_Mode_Optsig, AltList::Spmute, AltList::Optsig},
    {vfo::Step_Scrambler, AltList::Step, AltList::Scr},
};

} // namespace

std::string defaultFreqText(const ProgramState& s, VfoSide side) {
    const auto whole = [](double v) {
        return std::to_string(static_cast<long long>(std::floor(v)));
    };
    return side == VfoSide::A
               ? whole(s.Freq_Low) + ".02500"
               : std::to_string(static_cast<long long>(std::floor(s.Freq_High)) - 1) + ".62500";
}

OptionValues decodeOptions(const ProgramState& s, const AltStage& stage) {
    OptionBlock b(s);
    for (int i = 0; i < Option_Bytes; ++i)
        b.bytes_[static_cast<std::size_t>(i)] = cell(stage, i / Row_Bytes, i % Row_Bytes);

    OptionValues o;
    for (const ListByte& f : List_Bytes)
        o.list(f.list) = clampToList(b.at(byteNumber(s, f)), f.list);
    for (const CheckByte& f : Check_Bytes)
        o.check(f.check) = b.at(byteNumber(s, f)) != 0 ? 1 : 0;
    const int flags = b.at(&S::Opt_Offset_Flags);
    for (const CheckBit& f : Check_Bits)
        o.check(f.check) = (flags & f.bit) != 0 ? 1 : 0;
    o.bandB = (flags & Flag_Work_Band_B) != 0;
    o.bandA = !o.bandB;
    o.channMode = b.at(&S::Opt_Offset_Work_Mode) != 0;
    o.freqMode = !o.channMode;
    const int total = b.at(&S::Opt_Offset_chann_total);
    o.channTotal = total >= opt::Chann_Total_Min && total <= opt::Chann_Total_Max
                       ? std::to_string(total)
                       : std::string(Chann_Total_Reset);
    bool pwdDigits = true;
    for (auto offset : Pwd_Offsets) {
        pwdDigits = pwdDigits && b.at(offset) <= 9;
        o.pwd += std::to_string(b.at(offset));
    }
    if (!pwdDigits)
        o.pwd.clear();
    for (const LimitBytes& l : Limit_Bytes) {
        const int digits[] = {b.at(l.hi) & vfo::Low_Nibble, b.at(l.lo) >> vfo::Nibble_Shift,
                              b.at(l.lo) & vfo::Low_Nibble};
        std::string& text = o.*l.text;
        for (int d : digits)
            text += std::to_string(d);
        if (std::any_of(std::begin(digits), std::end(digits), [](int d) { return d > 9; }))
            text.clear();
    }
    o.edits = OptionEdits::none();
    return o;
}

VfoValues decodeVfo(const ProgramState& s, const AltStage& stage, int first, VfoSide side,
                    VfoFrom from) {
    auto at = [&](int k) { return cell(stage, first + k / Row_Bytes, k % Row_Bytes); };
    VfoValues v;

    bool digits = true;
    for (int i = 0; i < vfo::Freq_Digits; ++i) {
        const int d = at(vfo::Freq + i);
        if (i == 3)
            v.freq += '.';
        if (d > 9)
            digits = false;
        else if (i != 0 || d != 0)
            v.freq += static_cast<char>('0' + d);
    }
    // Skipping a byte would move the digits behind it up: "136.2500" from 1,3,6,0xFF,2,5,0,0,
    // which the store would take for 13.025 MHz.
    if (!digits || (from == VfoFrom::Radio && !freqInRange(v.freq, s.Freq_Low, s.Freq_High)))
        v.freq = defaultFreqText(s, side);

    // The digit bytes run together as decimal numbers make the offset in kHz.
    std::string numeral;
    for (int i = 0; i < vfo::Offset_Digits; ++i)
        numeral += std::to_string(at(vfo::Offset + i));
    const std::int64_t khz = Val_Scaled(numeral, 0).value_or(INT64_MAX);
    const int last = Offset_Item_Count - 1;
    int offset = last;
    if (khz <= static_cast<std::int64_t>(last) * Offset_Step_kHz) {
        std::int64_t q = khz / Offset_Step_kHz;
        const std::int64_t r = khz % Offset_Step_kHz;
        if (r * 2 > Offset_Step_kHz || (r * 2 == Offset_Step_kHz && q % 2 == 1))
            ++q;
        offset = static_cast<int>(q);
    }
    v.list(AltList::Offset) = offset;
    v.offsetText = altOffsetItem(offset);

    decodeTone(s, at(vfo::Rx_Tone), at(vfo::Rx_Tone + 1), v.list(AltList::Rx_Tone), v.rxToneText);
    decodeTone(s, at(vfo::Tx_Tone), at(vfo::Tx_Tone + 1), v.list(AltList::Tx_Tone), v.txToneText);

    for (const Nibbles& n : Nibble_Bytes) {
        const int b = at(n.byte);
        v.list(n.high) = clampToList(b >> vfo::Nibble_Shift, n.high);
        v.list(n.low) = clampToList(b & vfo::Low_Nibble, n.low);
    }
    const int flags = at(vfo::Power_Bandwidth);
    v.list(AltList::Txp) = (flags & vfo::Low_Power_Bit) != 0 ? 1 : 0;
    v.list(AltList::Wn) = (flags & vfo::Narrow_Bit) != 0 ? 1 : 0;
    v.edits = VfoEdits::none();
    return v;
}

namespace {

// A cell as a byte, for the bits of it a field keeps.
int byteAt(const AltStage& st, int row, int col) {
    return opt::asByte(st(row, col));
}

void packVfo(AltStage& st, int first, const VfoValues& v) {
    auto put = [&](int k, int value) {
        st(first + k / Row_Bytes, k % Row_Bytes) = static_cast<Int16>(value);
    };
    auto old = [&](int k) { return byteAt(st, first + k / Row_Bytes, k % Row_Bytes); };
    auto index = [&v](AltList l) { return std::max(v.list(l), 0); };
    const VfoEdits& e = v.edits;

    if (e.freq) {
        std::vector<std::string_view> freq = utf8Characters(trimBlanks(v.freq));
        if (freq.size() == 8)
            freq.insert(freq.begin(), "0"); // the decoder's form of a frequency below 100 MHz
        for (std::size_t i = 0; i < 3; ++i)
            put(vfo::Freq + static_cast<int>(i), digitAt(freq, i));
        for (std::size_t i = 0; i < 5; ++i)
            put(vfo::Freq + 3 + static_cast<int>(i), digitAt(freq, 4 + i));
    }

    if (e.list(AltList::Offset)) {
        const std::vector<std::string_view> offset = utf8Characters(trimBlanks(v.offsetText));
        put(vfo::Offset, 0);
        put(vfo::Offset + 1, digitAt(offset, 0));
        put(vfo::Offset + 2, digitAt(offset, 1));
        for (std::size_t i = 0; i < 3; ++i)
            put(vfo::Offset + 3 + static_cast<int>(i), digitAt(offset, 3 + i));
    }

    const struct {
        AltList list;
        int byte;
        const std::string& text;
    } tones[] = {{AltList::Rx_Tone, vfo::Rx_Tone, v.rxToneText},
                 {AltList::Tx_Tone, vfo::Tx_Tone, v.txToneText}};
    for (const auto& t : tones) {
        if (!e.list(t.list))
            continue;
        const ToneBytes code = encodeTone(v.list(t.list), t.text);
        put(t.byte, code.lo);
        put(t.byte + 1, code.hi);
    }

    // Each list of a shared byte writes its own nibble or bit.
    constexpr int High_Nibble = vfo::Low_Nibble << vfo::Nibble_Shift;
    for (const Nibbles& n : Nibble_Bytes) {
        if (e.list(n.high))
            put(n.byte, (index(n.high) << vfo::Nibble_Shift) | (old(n.byte) & vfo::Low_Nibble));
        if (e.list(n.low))
            put(n.byte, (old(n.byte) & High_Nibble) | index(n.low));
    }
    // No selection counts as not the first item.
    const struct {
        AltList list;
        int bit;
    } bits[] = {{AltList::Txp, vfo::Low_Power_Bit}, {AltList::Wn, vfo::Narrow_Bit}};
    for (const auto& b : bits)
        if (e.list(b.list))
            put(vfo::Power_Bandwidth,
                (old(vfo::Power_Bandwidth) & ~b.bit) | (v.list(b.list) != 0 ? b.bit : 0));
}

// The eight digit bytes of a frequency written as the default texts are: whole MHz, a point,
// five decimals.
void putFreqDigits(AltStage& st, int first, const std::string& text) {
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point);
    while (digits.size() < 3)
        digits.insert(digits.begin(), '0');
    digits = digits.substr(digits.size() - 3) + text.substr(point + 1);
    for (int i = 0; i < vfo::Freq_Digits; ++i) {
        const int k = vfo::Freq + i;
        const char c = static_cast<std::size_t>(i) < digits.size() ? digits[i] : '0';
        st(first + k / Row_Bytes, k % Row_Bytes) = static_cast<Int16>(c - '0');
    }
}

} // namespace

OptionEdits OptionEdits::none() {
    OptionEdits e;
    e.lists.fill(false);
    e.checks.fill(false);
    e.workMode = e.band = e.channTotal = e.pwd = false;
    e.limits.fill(false);
    return e;
}

VfoEdits VfoEdits::none() {
    VfoEdits e;
    e.freq = false;
    e.lists.fill(false);
    return e;
}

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
        const VfoValues shown = decodeVfo(s, base, r.to, r.side, VfoFrom::Radio);
        if (shown.freq == defaultFreqText(s, r.side))
            putFreqDigits(base, r.to, shown.freq);
    }
    return base;
}

AltStage baseFromFile(const std::vector<Int16>& values) {
    AltStage base;
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(File_Values); ++i)
        base(static_cast<int>(i) / Row_Bytes, static_cast<int>(i) % Row_Bytes) = values[i];
    return base;
}

AltStage packStage(const ProgramState& s, const AltStage& base, const OptionValues& o,
                   const VfoValues& a, const VfoValues& b) {
    AltStage st = base;
    const OptionEdits& e = o.edits;
    auto put = [&st](int i, int v) {
        st(i / Row_Bytes, i % Row_Bytes) = static_cast<Int16>(std::clamp(v, 0, 0xFF));
    };
    auto putAt = [&](Int16 S::*offset, int v) { put(s.*offset, v); };

    for (const ListByte& f : List_Bytes)
        if (e.list(f.list))
            put(byteNumber(s, f), std::max(o.list(f.list), 0));
    for (const CheckByte& f : Check_Bytes)
        if (e.check(f.check))
            put(byteNumber(s, f), o.check(f.check) == 1 ? 1 : 0);

    // Byte 42: each box its own bit, the band buttons bit 0x80; bit 0x04 stays as it came.
    const int flagsByte = s.Opt_Offset_Flags;
    auto setFlag = [&](int bit, bool on) {
        const int old = byteAt(st, flagsByte / Row_Bytes, flagsByte % Row_Bytes);
        put(flagsByte, (old & ~bit) | (on ? bit : 0));
    };
    for (const CheckBit& f : Check_Bits)
        if (e.check(f.check))
            setFlag(f.bit, o.check(f.check) == 1);
    if (e.band)
        setFlag(Flag_Work_Band_B, o.bandB);

    if (e.workMode)
        putAt(&S::Opt_Offset_Work_Mode, o.freqMode ? 0 : o.channMode ? 1 : 0);
    if (e.channTotal) {
        const double total = Round_Half_Even(boxNumber(o.channTotal));
        putAt(&S::Opt_Offset_chann_total, static_cast<int>(std::clamp(total, 0.0, 255.0)));
    }
    if (e.pwd) {
        const std::vector<std::string_view> pwd = utf8Characters(trimBlanks(o.pwd));
        for (std::size_t k = 0; k < Pwd_Digits; ++k)
            putAt(Pwd_Offsets[k], digitAt(pwd, k));
    }
    for (std::size_t i = 0; i < std::size(Limit_Bytes); ++i) {
        if (!e.limits[i])
            continue;
        const LimitBytes& l = Limit_Bytes[i];
        const std::vector<std::string_view> t = utf8Characters(trimBlanks(o.*l.text));
        putAt(l.hi, digitAt(t, 0));
        putAt(l.lo, digitAt(t, 1) * 16 + digitAt(t, 2));
    }

    packVfo(st, Store_Vfo_A_Row, a);
    packVfo(st, Store_Vfo_B_Row, b);
    return st;
}

} // namespace zepha::alt
