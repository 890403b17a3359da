/*
 * Holds the rules behind the calibration editor: labels of the power-point boxes, reading of byte
 * boxes, list items mapped to and from bits of the audio rows, squelch and transmit-allowed items,
 * band-limit text and bytes with their checks, the power-on text, and restoring the defaults.
 * Every function works on an AdjTable or ProgramState passed in. A set or band index of 0 selects
 * the VHF row (10 or 12) and 1 selects the UHF row (11 or 13).
 */
#include "editors/calibration/adj_rules.h"

#include "editors/calibration/adj_default.h"
#include "shell/bilingual.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>

namespace zepha::adj {

namespace {

constexpr int Byte_Max = 255;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The set index is added to row 10 without a range check.
Int16& audioByte(AdjTable& a, int set, int col) {
    return a(Audio_Vhf_Row + set, col);
}
int audioByte(const AdjTable& a, int set, int col) {
    return a(Audio_Vhf_Row + set, col);
}

// A limit box's value: its leading number, as a typed number is read everywhere.
double limitValue(std::string_view t) {
    return Val(t);
}

} // namespace

// ---- Power points ----

PointLayout Point_Layout(int minMhz, int maxMhz, int step) {
    // Labels run from minMhz in steps until maxMhz is reached or the boxes run out. For 400..480
    // step 10 this gives 400..470 and then "480MHZ" in the ninth box with topReached. A step that
    // overshoots still shows maxMhz exactly in its last box.
    PointLayout p;
    int f = minMhz;
    for (int k = 0; k < Point_Boxes; ++k) {
        p.boxes = k + 1;
        if (f >= maxMhz) {
            p.labels[static_cast<std::size_t>(k)] = std::to_string(maxMhz) + "MHZ";
            p.topReached = true;
            break;
        }
        p.labels[static_cast<std::size_t>(k)] = std::to_string(f) + "MHZ";
        f += step;
    }
    return p;
}

namespace {
int fifteenth(int minMhz, int maxMhz) {
    return static_cast<int>(std::floor((maxMhz - minMhz) / 15.0 + 0.9));
}
} // namespace

int Vhf_Step(int minMhz, int maxMhz) {
    const int step = fifteenth(minMhz, maxMhz);
    // The result is 0 only for a range of at most 1 MHz, and then the step is 1.
    return step == 0 ? 1 : step;
}

int Uhf_Step(int minMhz, int maxMhz) {
    // The computed value matters only when it is zero; otherwise the UHF step is always 10.
    return fifteenth(minMhz, maxMhz) == 0 ? 1 : 10;
}

int Power_Row(Page page, int band) {
    // Only the two power pages have power boxes: no other page may reach the rows after them.
    if (page != Page::High_Power && page != Page::Low_Power)
        return -1;
    // Twice the page's value plus the band: a page value of 1 with band 1 gives row 3.
    return 2 * static_cast<int>(page) + band;
}

int Threshold_Row(int band) {
    return Audio_Vhf_Row + band;
}

// Only digits are allowed after trimming, and any prefix above 255 fails: "256" and "-1" give
// nullopt, " 12 " gives 12, and an empty or all-blank text gives 0.
std::optional<int> Box_Value(std::string_view text) {
    int v = 0;
    for (char c : trimBlanks(text)) {
        if (!isDigit(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > Byte_Max)
            return std::nullopt;
    }
    return v;
}

std::string Box_Text(Int16 value) {
    return std::to_string(value);
}

// ---- Lists ----

namespace {

// The on/off lists, and any value outside the switch, have two items.
int itemCount(AudioList list) {
    switch (list) {
    case AudioList::Dev_Voice:
        return 128;
    case AudioList::Dev_Ctcss:
    case AudioList::Dev_Dcs:
        return 64;
    case AudioList::Rx_VH:
    case AudioList::Rx_VL:
        return 16;
    case AudioList::Ctdcs_Bw:
        return 8;
    case AudioList::Pre:
    case AudioList::V_Hpf:
    case AudioList::V_Lpf:
        break;
    }
    return 2;
}

bool onOffList(AudioList list) {
    return list == AudioList::Pre || list == AudioList::V_Hpf || list == AudioList::V_Lpf;
}

// Gives the raw value before the range check. With rx levels 0x9F, Rx_VH reads 9 and Rx_VL reads
// 15. With byte 14 = 2 and flags 0x80, Ctdcs_Bw reads 1 + 4 = 5. V_Hpf and V_Lpf read as on if
// either of their two bits is set.
int audioValue(const AdjTable& a, int set, AudioList list) {
    const int flags = audioByte(a, set, Audio_Flags_Col);
    switch (list) {
    case AudioList::Dev_Voice:
        return audioByte(a, set, Dev_Voice_Col);
    case AudioList::Dev_Ctcss:
        return audioByte(a, set, Dev_Ctcss_Col);
    case AudioList::Dev_Dcs:
        return audioByte(a, set, Dev_Dcs_Col);
    case AudioList::Rx_VH:
        return audioByte(a, set, Rx_Levels_Col) >> 4;
    case AudioList::Rx_VL:
        return audioByte(a, set, Rx_Levels_Col) & 0x0F;
    case AudioList::Ctdcs_Bw:
        return (flags & Bw_Low_Bit ? 1 : 0) + 2 * audioByte(a, set, Ctdcs_Bw_Col);
    case AudioList::Pre:
        return flags & Pre_Bit ? 1 : 0;
    case AudioList::V_Hpf:
        return flags & Hpf_Bits ? 1 : 0;
    case AudioList::V_Lpf:
        break;
    }
    return flags & Lpf_Bits ? 1 : 0;
}

} // namespace

// Numbered items carry a leading blank: " 0", " 1", ...
std::vector<std::string> Audio_List_Items(AudioList list) {
    if (onOffList(list))
        return {"OFF", "ON"};
    std::vector<std::string> items;
    for (int i = 0; i < itemCount(list); ++i)
        items.push_back(" " + std::to_string(i));
    return items;
}

int Audio_Item(const AdjTable& a, int set, AudioList list) {
    const int v = audioValue(a, set, list);
    // A stored value that has no item gives -1, such as a CTCSS deviation of 100 against 64 items.
    return v >= 0 && v < itemCount(list) ? v : -1;
}

// An item outside the list is ignored. Each case replaces only its own bits: Rx_VH item 5 on
// levels 0x9F gives 0x5F.
void Audio_Store(AdjTable& a, int set, AudioList list, int item) {
    if (item < 0 || item >= itemCount(list))
        return;
    Int16& flags = audioByte(a, set, Audio_Flags_Col);
    Int16& levels = audioByte(a, set, Rx_Levels_Col);
    auto put = [](Int16& b, int v) { b = static_cast<Int16>(v); };
    switch (list) {
    case AudioList::Dev_Voice:
        put(audioByte(a, set, Dev_Voice_Col), item);
        break;
    case AudioList::Dev_Ctcss:
        put(audioByte(a, set, Dev_Ctcss_Col), item);
        break;
    case AudioList::Dev_Dcs:
        put(audioByte(a, set, Dev_Dcs_Col), item);
        break;
    case AudioList::Rx_VH:
        put(levels, 16 * item + (levels & 0x0F));
        break;
    case AudioList::Rx_VL:
        put(levels, (levels & 0xF0) + item);
        break;
    case AudioList::Ctdcs_Bw:
        // One index over two bytes: the high part replaces byte 14, the low bit is bit 7 of 15.
        put(audioByte(a, set, Ctdcs_Bw_Col), item / 2);
        // Item 5 puts 2 into byte 14 and sets bit 7 of the flags, so flags 0x08 become 0x88.
        put(flags, Bw_Low_Bit * (item % 2) + (flags & ~Bw_Low_Bit & 0xFF));
        break;
    case AudioList::Pre:
        put(flags, (flags & ~Pre_Bit & 0xFF) + Pre_Bit * item);
        break;
    case AudioList::V_Hpf:
        // Both bits are written together, so a byte with only one of them set reads as on and is
        // stored back as 0x03 or 0x00.
        put(flags, (flags & ~Hpf_Bits & 0xFF) + Hpf_Bits * item);
        break;
    case AudioList::V_Lpf:
        put(flags, (flags & ~Lpf_Bits & 0xFF) + Lpf_Bits * item);
        break;
    }
}

// Columns 0..9 of row 12 or 13 hold the levels; a stored value with no item gives -1.
int Squelch_Open_Item(const AdjTable& a, int band, int level) {
    const int v = a(Squelch_Vhf_Row + band, level);
    return v >= 0 && v < Squelch_Open_Items ? v : -1;
}

void Squelch_Open_Store(AdjTable& a, int band, int level, int item) {
    if (item >= 0 && item < Squelch_Open_Items)
        a(Squelch_Vhf_Row + band, level) = static_cast<Int16>(item);
}

int Tx_Allowed_Value(const AdjTable& a, int band) {
    const int v = a(Squelch_Vhf_Row + band, Tx_Allowed_Col);
    // Any value other than 0 or 1 gives 2.
    return v == 0 || v == 1 ? v : 2;
}

// ---- Band limits ----

std::string Band_Lim_Text(Int16 hundreds, Int16 tensUnits) {
    // Three digits from the hundreds nibble and the two nibbles of the packed byte: (4, 0x79)
    // gives "479".
    return std::to_string(hundreds & 0x0F) + std::to_string((tensUnits & 0xFF) >> 4) +
           std::to_string(tensUnits & 0x0F);
}

namespace {
// The whole MHz of a limit box: its leading number, within what two bytes hold.
int limitMhz(std::string_view text) {
    // The typed value is clamped to 0..Limit_Most_Mhz and then truncated, so "173.9" gives 173.
    const double v = std::clamp(limitValue(text), 0.0, static_cast<double>(Limit_Most_Mhz));
    return static_cast<int>(v);
}
} // namespace

std::array<Byte, 2> Band_Lim_Bytes(std::string_view text) {
    const int mhz = limitMhz(text);
    // 479 becomes {4, 0x79}.
    return {static_cast<Byte>(mhz / 100), static_cast<Byte>(16 * (mhz / 10 % 10) + mhz % 10)};
}

// Control keys below 32 always pass; a digit passes only while the text stays at most three
// characters long.
bool Limit_Key_Accepted(int key, int lengthAfterKey) {
    if (key < 32)
        return true;
    return key >= '0' && key <= '9' && lengthAfterKey <= 3;
}

// Order of checks: below the band minimum first, then above the upper box, then above
// Limit_Most_Mhz. Each compares the typed value, not the clamped one.
LimitFault Check_Low(int band, std::string_view low, std::string_view high) {
    const auto b = static_cast<std::size_t>(band);
    const double v = limitValue(low);
    if (v < Adj_Freq_Min[b])
        return LimitFault::Low_Below_Min;
    if (limitValue(high) < v)
        return LimitFault::Low_Above_High;
    // Only beside an upper box showing bytes that are no limit can a lower one come this far.
    if (v >= Limit_Most_Mhz + 1.0)
        return LimitFault::Low_Above_Max;
    return LimitFault::None;
}

// A value above the band maximum is reported before an order fault.
LimitFault Check_High(int band, std::string_view low, std::string_view high) {
    const auto b = static_cast<std::size_t>(band);
    const double v = limitValue(high);
    if (v > Adj_Freq_Max[b])
        return LimitFault::High_Above_Max;
    if (limitValue(low) > v)
        return LimitFault::High_Below_Low;
    return LimitFault::None;
}

// The text the box will show once stored: "173.5" gives "173" and "42" gives "042".
std::string Limit_Stored_Text(std::string_view text) {
    const std::array<Byte, 2> bytes = Band_Lim_Bytes(text);
    return Band_Lim_Text(bytes[0], bytes[1]);
}

namespace {

// Both order faults have the same English.
constexpr const char* Order_Fault_En =
    "Receive frequency of lower limit can't more than receive frequency of upper limit.";

// The message of a fault other than None.
Bilingual limitFaultText(LimitFault fault) {
    // None and High_Above_Max both fall through to the last message; Limit_Fault_Text never passes
    // None here.
    switch (fault) {
    case LimitFault::None:
        break;
    case LimitFault::Low_Below_Min:
        return {.en = "Receive frequency of lower limit can't less than the lowest of work "
                      "frequency. ",
                .cn = "下限频率不可小于该频段最低工作频率"};
    case LimitFault::Low_Above_High:
        return {.en = Order_Fault_En, .cn = "下限频率不可大于该频段上限频率"};
    case LimitFault::High_Below_Low:
        return {.en = Order_Fault_En, .cn = "上限频率不可小于该频段下限频率"};
    case LimitFault::Low_Above_Max:
        return {.en = "Receive frequency of lower limit can't more than the highest of work "
                      "frequency. ",
                .cn = "下限频率不可大于该频段最大工作频率"};
    case LimitFault::High_Above_Max:
        break;
    }
    return {.en = "Receive frequency of upper limit can't more than the highest of work "
                  "frequency. ",
            .cn = "上限频率不可大于该频段最大工作频率"};
}

} // namespace

std::string Limit_Fault_Text(LimitFault fault, bool chinese) {
    if (fault == LimitFault::None)
        return "";
    return limitFaultText(fault).in(chinese);
}

// The band's own minimum or maximum as text.
std::string Limit_Fallback(int band, bool upper) {
    const auto b = static_cast<std::size_t>(band);
    return std::to_string(upper ? Adj_Freq_Max[b] : Adj_Freq_Min[b]);
}

void Store_Limit(AdjTable& a, int band, bool upper, std::string_view text) {
    const int row = Squelch_Vhf_Row + band;
    const int col = upper ? Limit_High_Col : Limit_Low_Col;
    // An unchanged text leaves the bytes untouched, including bytes that Band_Lim_Bytes could not
    // reproduce.
    if (text == Band_Lim_Text(a(row, col), a(row, col + 1)))
        return;
    const std::array<Byte, 2> bytes = Band_Lim_Bytes(text);
    a(row, col) = bytes[0];
    a(row, col + 1) = bytes[1];
}

// ---- Power-on text and version ----

void Pon_Store_Line(AdjTable& a, int firstCol, std::string_view text) {
    // The text is trimmed and split into UTF-8 characters, of which at most six are kept.
    std::vector<std::string_view> chars = utf8Characters(trimBlanks(text));
    // Never past the line's six bytes.
    if (chars.size() > static_cast<std::size_t>(Pon_Line_Len))
        chars.resize(static_cast<std::size_t>(Pon_Line_Len));
    const int n = static_cast<int>(chars.size());
    // The text is centred with the extra blank on the right: "QMR" has n = 3 and pad 1, giving "
    // QMR  ".
    const int pad = (Pon_Line_Len - n) / 2;
    // The whole line is blanked first, so the positions left after centring hold blanks.
    for (int c = 0; c < Pon_Line_Len; ++c)
        a(Pon_Row, firstCol + c) = Char_To_Code(" ");
    // A blank inside the text stays a blank.
    for (int i = 0; i < n; ++i)
        a(Pon_Row, firstCol + pad + i) =
            Char_To_Code(std::string(chars[static_cast<std::size_t>(i)]));
}

// Codes outside 0..255 and codes without a character add nothing. The result is trimmed, but one
// trailing blank is kept when the decoded text ended in one: " QMR  " gives "QMR ".
std::string Pon_Text(const AdjTable& a, int row, int firstCol) {
    std::string all;
    for (int c = 0; c < Pon_Line_Len; ++c) {
        const int code = a(row, firstCol + c);
        if (code >= 0 && code <= 255)
            all += Code_To_Char(static_cast<Byte>(code));
    }
    const bool endsInBlank = !all.empty() && all.back() == ' ';
    return std::string(trimBlanks(all)) + (endsInBlank ? " " : "");
}

// ---- The whole block ----

void Restore_Defaults(ProgramState& s) {
    // Adj_Def is rebuilt and then copied into all 16 rows of Adj_Data; row 15 gets whatever
    // Adj_Def row 15 already holds, since Adj_Default does not set it.
    Adj_Default(s);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            s.Adj_Data(r, c) = s.Adj_Def(r, c);
}

} // namespace zepha::adj
