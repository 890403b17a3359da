#include "editors/fm/fm_rules.h"

#include "shell/bilingual.h"
#include "shell/frequency.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cstdio>

namespace zepha::fm {

namespace {

constexpr std::int64_t Units_Per_MHz = 100000; // the cells show 10 Hz steps
constexpr std::int64_t FM_Low_Units = 8750000;
constexpr std::int64_t FM_High_Units = 10800000;
constexpr std::size_t Limit_Text_Max = 9;

bool isLower(LimitBox box) {
    return box == LimitBox::A_Low || box == LimitBox::B_Low;
}
bool isBandA(LimitBox box) {
    return box == LimitBox::A_Low || box == LimitBox::A_High;
}

struct BandRange {
    double low;
    double high; // the last MHz of the band
};
BandRange bandRange(const ProgramState& s, LimitBox box) {
    return isBandA(box) ? BandRange{s.Band_A_Low, s.Band_A_High - 1}
                        : BandRange{s.Band_B_Low, s.Band_B_High - 1};
}

// What a refused box falls back to: its own end of the band.
double resetValue(const ProgramState& s, LimitBox box) {
    const BandRange r = bandRange(s, box);
    return isLower(box) ? r.low : r.high;
}

const std::string& text(const LimitTexts& boxes, LimitBox box) {
    return boxes[static_cast<std::size_t>(box)];
}

std::string decimalText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

LimitBox lowerOf(LimitBox box) {
    return isBandA(box) ? LimitBox::A_Low : LimitBox::B_Low;
}
LimitBox upperOf(LimitBox box) {
    return isBandA(box) ? LimitBox::A_High : LimitBox::B_High;
}

// Whether the text is a whole number of MHz that three digit bytes hold: digits, perhaps with
// decimals, rounded to at most 999.
bool limitDigits(const std::string& t) {
    const std::string_view v = trimBlanks(t);
    if (v.empty() || v.front() < '0' || v.front() > '9')
        return false;
    bool point = false;
    for (char c : v) {
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return false;
    }
    return Round_Half_Even(Val(v)) <= 999;
}

// Whether the box's value is no limit of its band. Band A has the identification's range; band
// B only what three digits hold.
bool outsideBand(const ProgramState& s, LimitBox box, const std::string& t) {
    if (!isBandA(box))
        return !limitDigits(t);
    const BandRange r = bandRange(s, box);
    const double v = Val(t);
    return v < r.low || v > r.high;
}

// A lower limit above the upper one; a box without a limit (erased) has no order to keep.
bool inverted(LimitBox box, const LimitTexts& boxes) {
    const std::string& low = text(boxes, lowerOf(box));
    const std::string& high = text(boxes, upperOf(box));
    if (trimBlanks(low).empty() || trimBlanks(high).empty())
        return false;
    return Val(low) > Val(high);
}

} // namespace

FreqEntry FM_Freq_Entry(const std::string& typed) {
    const double f = Val(typed);
    if (f >= FM_Low && f <= FM_High) {
        // Any form of the number (88, 088.9, 88., 8.89e1) shows as its 10 Hz value.
        const std::int64_t units = std::clamp<std::int64_t>(
            Val_Scaled(typed, 5).value_or(FM_Low_Units), FM_Low_Units, FM_High_Units);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld.%05lld", static_cast<long long>(units / Units_Per_MHz),
                      static_cast<long long>(units % Units_Per_MHz));
        return {FreqEntry::Kind::Accepted, buf};
    }
    if (!trimBlanks(typed).empty())
        return {FreqEntry::Kind::OutOfRange, FM_Low_Text};
    return {FreqEntry::Kind::Deleted, {}};
}

NameEntry FM_Name_Entry(const std::string& typed, bool channelHasFreq) {
    NameEntry e;
    const std::vector<std::string_view> chars = utf8Characters(trimBlanks(typed));
    e.tooLong = chars.size() > static_cast<std::size_t>(Name_Chars);
    if (!channelHasFreq)
        return e;
    // The first six characters, in capitals, but for those no name byte holds (a blank between
    // them, a character the radio has no single byte for): the cell shows what the radio gets,
    // as a read would show it again.
    for (std::size_t k = 0; k < chars.size() && k < static_cast<std::size_t>(Name_Chars); ++k) {
        const std::string_view ch = chars[k];
        if (ch.size() != 1 || !Name_Code_Held(static_cast<unsigned char>(ch[0])))
            continue;
        e.cell += ch[0] >= 'a' && ch[0] <= 'z' ? static_cast<char>(ch[0] - 'a' + 'A') : ch[0];
    }
    return e;
}

LimitLeave FM_Limit_Leave(const ProgramState& s, LimitBox box, const LimitTexts& boxes) {
    LimitLeave out;
    std::string t = text(boxes, box);
    if (outsideBand(s, box, t)) {
        out.fault = LimitFault::OutOfRange;
        t = decimalText(resetValue(s, box));
    } else if (inverted(box, boxes)) {
        out.fault = LimitFault::Order;
        t = decimalText(resetValue(s, box));
    }
    out.text = Format_MHz(t, 0);
    return out;
}

bool FM_Limit_Too_Long(const std::string& text) {
    return utf8Characters(trimBlanks(text)).size() > Limit_Text_Max;
}

std::optional<LimitProblem> FM_Limits_Unwritable(const ProgramState& s, const LimitTexts& boxes,
                                                 const LimitShows& shows) {
    constexpr LimitBox All[] = {LimitBox::A_Low, LimitBox::A_High, LimitBox::B_Low,
                                LimitBox::B_High};
    auto holds = [&shows](LimitBox box) { return shows[static_cast<std::size_t>(box)]; };
    auto changed = [&holds](LimitBox box) { return holds(box) == BoxShows::UsersChange; };
    for (LimitBox box : All) {
        const std::string& t = text(boxes, box);
        const bool unusable = changed(box) ? !limitDigits(t) || outsideBand(s, box, t)
                                           : holds(box) == BoxShows::NoLimit;
        if (unusable)
            return LimitProblem{box, LimitFault::OutOfRange};
    }
    for (LimitBox box : {LimitBox::A_Low, LimitBox::B_Low})
        if ((changed(box) || changed(upperOf(box))) && inverted(box, boxes))
            return LimitProblem{box, LimitFault::Order};
    return std::nullopt;
}

namespace {

// The message of a fault other than None.
Bilingual limitFaultText(LimitBox box, LimitFault fault) {
    if (fault == LimitFault::Order) {
        if (isLower(box))
            return {.en = "The lower limit frequency can not bigger than the upper limit .",
                    .cn = "下限频率不可大于上限频率！"};
        return {.en = "The upper limit frequency can not smaller than the lower limit .",
                .cn = "上限频率不可小于下限频率！"};
    }
    switch (box) {
    case LimitBox::A_Low:
        return {.en = "Over the range of A band lower limit frequency .",
                .cn = " A 段下限频率超出范围 ！"};
    case LimitBox::A_High:
        return {.en = "Over the range of A band upper limit frequency .",
                .cn = " A 段上限频率超出范围 ！"};
    case LimitBox::B_Low:
        return {.en = "Over the range of B band lower limit frequency .",
                .cn = " B 段下限频率超出范围 ！"};
    case LimitBox::B_High:
        break;
    }
    return {.en = "Over the range of B band upper limit frequency .",
            .cn = " B 段上限频率超出范围 ！"};
}

} // namespace

std::string FM_Limit_Fault_Text(LimitBox box, LimitFault fault, bool chinese) {
    if (fault == LimitFault::None)
        return {};
    return limitFaultText(box, fault).in(chinese);
}

std::string FM_Limit_Range_Text(const ProgramState& s, LimitBox box, bool chinese) {
    const BandRange r = bandRange(s, box);
    const std::string low = Format_MHz(decimalText(r.low), 0);
    const std::string high = Format_MHz(decimalText(r.high), 0);
    std::string t;
    if (chinese)
        t = std::string(isBandA(box) ? "A" : "B") + " 段频率的有效范围从 " + low + "MHZ 到 ";
    else
        t = std::string("The availability range of  ") + (isBandA(box) ? "A" : "B") +
            " band frequency is from  " + low + "MHZ to ";
    return t + high + "MHZ   ";
}

std::string FM_Limit_Box_Text(const ProgramState& s, LimitBox box) {
    const BandRange r = bandRange(s, box);
    return Format_MHz(decimalText(isLower(box) ? r.low : r.high), 0);
}

FmStage FM_Load_Stage(const ProgramState& s) {
    FmStage stage = defaultStage();
    for (LimitBox box : {LimitBox::A_Low, LimitBox::A_High, LimitBox::B_Low, LimitBox::B_High})
        Store_Limit(stage, box, FM_Limit_Box_Text(s, box));
    return stage;
}

} // namespace zepha::fm
