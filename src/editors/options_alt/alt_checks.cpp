#include "editors/options_alt/alt_checks.h"

#include "shell/bilingual.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zepha::alt {

namespace {

// Frequencies are compared and rounded exactly, in units of 10^-12 MHz: enough for every digit
// a user types, and no binary fraction moves a value across a raster step or a limit.
constexpr int Freq_Decimals = 12;
constexpr std::int64_t Per_MHz = 1'000'000'000'000;
constexpr std::int64_t Per_10Hz = Per_MHz / 100'000;
// Beyond this a frequency is simply too large (or too small).
constexpr std::int64_t Freq_Limit = 1'000'000 * Per_MHz;

std::string withoutBlanks(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            t.push_back(c);
    return t;
}

// The exact value of a box in 10^-12 MHz, held within +-Freq_Limit.
std::int64_t exactMHz(std::string_view text) {
    const std::string t = withoutBlanks(text);
    if (const auto v = Val_Scaled(t, Freq_Decimals))
        return std::clamp(*v, -Freq_Limit, Freq_Limit);
    return Val(t) < 0 ? -Freq_Limit : Freq_Limit;
}

std::int64_t limitUnits(double mhz) {
    const double micro = std::clamp(mhz, -1e6, 1e6) * 1e6;
    return std::llround(micro) * (Per_MHz / 1'000'000);
}

std::string wholeText(double mhz) {
    return std::to_string(static_cast<long long>(std::floor(std::clamp(mhz, -1e9, 1e9))));
}

bool isDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

// The messages of the limit checks.
struct LimitMessage {
    LimitFault fault;
    Bilingual text;
};

constexpr LimitMessage Limit_Messages[] = {
    {LimitFault::Rx_Low_Below_Min,
     {.en = "Receive frequency of lower limit can't less than the lowest of work frequency. ",
      .cn = "下限接收频率不可小于本机最低工作频率"}},
    {LimitFault::Rx_Low_Above_Rx_High,
     {.en = "Receive frequency of lower limit can't more than receive frequency of upper limit.",
      .cn = "下限接收频率不可大于上限接收频率"}},
    {LimitFault::Rx_High_Above_Max,
     {.en = "Receive frequency of upper limit can't more than the highest of work frequency. ",
      .cn = "上限接收频率不可大于本机最高工作频率"}},
    {LimitFault::Rx_High_Below_Rx_Low,
     {.en = "Receive frequency of upper limit can't less than receive frequency of lower limit.",
      .cn = "上限接收频率不可小于下限接收频率"}},
    {LimitFault::Tx_Low_Above_Tx_High,
     {.en = "Transmit frequency of lower limit can't more than transmit frequency of upper limit.",
      .cn = "下限发射频率不可大于上限发射频率"}},
    {LimitFault::Tx_Low_Below_Rx_Low,
     {.en = "Transmit frequency of lower limit can't less than receive frequency of lower limit's.",
      .cn = "下限发射频率不可小于下限接收频率"}},
    {LimitFault::Tx_High_Above_Rx_High,
     {.en = "Transmit frequency of upper limit can't more than receive frequency of upper limit.",
      .cn = "上限发射频率不可大于上限接收频率"}},
    {LimitFault::Tx_High_Below_Tx_Low,
     {.en = "Transmit frequency of upper limit can't less than transmit frequency of lower limit. ",
      .cn = "上限发射频率不可小于下限发射频率"}},
};

} // namespace

double boxNumber(std::string_view text) {
    return Val(withoutBlanks(text));
}

bool channTotalInRange(std::string_view text) {
    const double v = boxNumber(text);
    return v >= 1 && v <= 128;
}

std::optional<Int16> channTotalAccepted(std::string_view text) {
    if (!channTotalInRange(text))
        return std::nullopt;
    return static_cast<Int16>(Round_Half_Even(boxNumber(text)));
}

FreqLeave freqLeave(std::string_view text, double freqLow, double freqHigh) {
    const std::int64_t v = exactMHz(text);
    if (v < limitUnits(freqLow))
        return {wholeText(freqLow) + ".02500", true};
    if (v > limitUnits(freqHigh))
        return {wholeText(std::floor(freqHigh) - 1) + ".62500", true};
    return {freqNormalise(text), false};
}

std::string freqNormalise(std::string_view text) {
    const std::int64_t v = std::max<std::int64_t>(exactMHz(text), 0);
    std::int64_t u = v / Per_10Hz;
    const std::int64_t rest = v % Per_10Hz;
    if (rest * 2 > Per_10Hz || (rest * 2 == Per_10Hz && u % 2 == 1))
        ++u;
    const std::int64_t h = u % 100;
    const int tail = h < 25 ? 0 : h < 50 ? 25 : h < 75 ? 50 : 75;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lld.%03d%02d", static_cast<long long>(u / 100'000),
                  static_cast<int>(u / 100 % 1000), tail);
    return buf;
}

bool freqInRange(std::string_view text, double freqLow, double freqHigh) {
    const std::int64_t v = exactMHz(text);
    return v >= limitUnits(freqLow) && v <= limitUnits(freqHigh);
}

PwdFault pwdLeave(std::string_view text) {
    const std::vector<std::string_view> t = utf8Characters(trimBlanks(text));
    if (t.empty())
        return PwdFault::None;
    if (t.size() != 6)
        return PwdFault::Length;
    return std::all_of(t.begin(), t.end(), isDigit) ? PwdFault::None : PwdFault::Range;
}

std::string pwdRangeText(bool chinese) {
    return Bilingual{.en = "  Available Password from 000000 to 999999 ",
                     .cn = " 效验码的有效数字为 000000 - 999999 "}
        .in(chinese);
}

std::string limitText(double mhz) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d",
                  static_cast<int>(std::floor(std::clamp(mhz, 0.0, 999.0))));
    return buf;
}

namespace {

// A receive range the transmit limits can be held to: both limits shown (a limit the window
// could not read shows empty) and in order.
bool receiveRangeKnown(const LimitTexts& t) {
    return !trimBlanks(t.rxLow).empty() && !trimBlanks(t.rxHigh).empty() &&
           boxNumber(t.rxLow) <= boxNumber(t.rxHigh);
}

} // namespace

void clampTransmit(LimitTexts& t) {
    if (!receiveRangeKnown(t))
        return;
    const double rxLow = boxNumber(t.rxLow);
    const double rxHigh = boxNumber(t.rxHigh);
    const double txLow = boxNumber(t.txLow);
    if (txLow < rxLow)
        t.txLow = t.rxLow;
    else if (txLow > rxHigh)
        t.txLow = t.rxHigh;
    const double txHigh = boxNumber(t.txHigh);
    if (txHigh < boxNumber(t.txLow))
        t.txHigh = t.txLow;
    else if (txHigh > rxHigh)
        t.txHigh = t.rxHigh;
}

LimitFault limitLeave(LimitField field, LimitTexts& t, double freqLow, double freqHigh) {
    const double rxLow = boxNumber(t.rxLow);
    const double rxHigh = boxNumber(t.rxHigh);
    const double txLow = boxNumber(t.txLow);
    const double txHigh = boxNumber(t.txHigh);

    // A receive range the wrong way round or not shown (as a read or a file may leave it) has
    // no transmit limit inside it: the transmit boxes then keep only their own order, so that
    // the user can get to the receive boxes, whose checks answer the range.
    const bool rxInOrder = receiveRangeKnown(t);

    auto putBackReceive = [&] {
        t.rxLow = limitText(freqLow);
        t.rxHigh = limitText(freqHigh - 1);
        clampTransmit(t);
    };

    switch (field) {
    case LimitField::Rx_Low:
        if (rxLow < freqLow) {
            putBackReceive();
            return LimitFault::Rx_Low_Below_Min;
        }
        if (rxHigh < rxLow) {
            putBackReceive();
            return LimitFault::Rx_Low_Above_Rx_High;
        }
        t.rxLow = limitText(rxLow);
        if (boxNumber(t.rxLow) > txLow)
            t.txLow = t.rxLow;
        if (txHigh < boxNumber(t.txLow))
            t.txHigh = t.txLow;
        return LimitFault::None;
    case LimitField::Rx_High:
        if (rxHigh > freqHigh - 1) {
            putBackReceive();
            return LimitFault::Rx_High_Above_Max;
        }
        if (rxLow > rxHigh) {
            putBackReceive();
            return LimitFault::Rx_High_Below_Rx_Low;
        }
        t.rxHigh = limitText(rxHigh);
        if (txHigh > boxNumber(t.rxHigh))
            t.txHigh = t.rxHigh;
        if (txLow > boxNumber(t.txHigh))
            t.txLow = t.txHigh;
        return LimitFault::None;
    // A transmit limit put back may still lie outside the receive range (a read or a file can
    // leave both there): both are then brought inside it, or the two checks would undo each
    // other on every leave.
    case LimitField::Tx_Low:
        if (txHigh < txLow) {
            t.txLow = t.txHigh;
            clampTransmit(t);
            return LimitFault::Tx_Low_Above_Tx_High;
        }
        if (rxInOrder && rxLow > txLow)
            return LimitFault::Tx_Low_Below_Rx_Low;
        t.txLow = limitText(txLow);
        return LimitFault::None;
    case LimitField::Tx_High:
        if (rxInOrder && txHigh > rxHigh) {
            t.txHigh = t.rxHigh;
            clampTransmit(t);
            return LimitFault::Tx_High_Above_Rx_High;
        }
        if (txLow > txHigh) {
            t.txHigh = t.txLow;
            return LimitFault::Tx_High_Below_Tx_Low;
        }
        t.txHigh = limitText(txHigh);
        return LimitFault::None;
    }
    return LimitFault::None;
}

const char* Limit_Fault_Text(LimitFault f, bool chinese) {
    for (const auto& m : Limit_Messages)
        if (m.fault == f)
            return m.text.in(chinese);
    return "";
}

} // namespace zepha::alt
