#pragma once

#include "shell/program_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the alternative option editors' controls: the field checks run when a box is
// left, and the interlocks between check boxes and lists.

namespace zepha::alt {

// A box read as a number: blanks, tabs and line feeds anywhere in it are left out, then the
// number the text begins with (0 when it begins with none).
double boxNumber(std::string_view text);

// --- Interlocks and list guards ---

// Checking synchronous display clears dual watch.
constexpr bool synClearsTdr(int synValue) {
    return synValue == 1;
}
// The transmit band under dual watch can be chosen only while dual watch is on.
constexpr bool tdrAbEnabled(int tdrValue) {
    return tdrValue == 1;
}
// Checking the compander turns both scramblers off; a scrambler on clears the compander.
constexpr bool compClearsScramblers(int compValue) {
    return compValue == 1;
}
constexpr bool scramblerClearsComp(int scramblerItem) {
    return scramblerItem > 0;
}
// A guarded list that lost its selection (to typing) takes its first item again.
constexpr bool guardSelectsFirst(int listIndex) {
    return listIndex < 0;
}

// --- Channel total ---

inline constexpr const char* Chann_Total_Reset = "128";
// The check of every change: a count of 1..128.
bool channTotalInRange(std::string_view text);
// The check on leaving: the count made whole (half to even), or nothing when it is refused.
std::optional<Int16> channTotalAccepted(std::string_view text);

// --- VFO frequencies ---

// On leaving a frequency box: below Freq_Low the text becomes Freq_Low's whole MHz and
// ".02500", above Freq_High (which is itself accepted) the last whole MHz below Freq_High and
// ".62500", both out of range; any other value is accepted and written on the 250 Hz raster.
struct FreqLeave {
    std::string text;
    bool outOfRange = false;
};
FreqLeave freqLeave(std::string_view text, double freqLow, double freqHigh);

// The five-decimal form: the value to the nearest 10 Hz (half to even), then down to the
// 250 Hz step at or below it. "145.0124" -> "145.01225", "470.999996" -> "471.00000".
std::string freqNormalise(std::string_view text);

// Whether a frequency text lies within Freq_Low .. Freq_High, both included.
bool freqInRange(std::string_view text, double freqLow, double freqHigh);

// --- Mode-change password ---

enum class PwdFault { None, Length, Range };
// Empty (blanks only) or exactly six digits; six characters that are not all digits are out of
// range, so that what is stored is what was typed.
PwdFault pwdLeave(std::string_view text);
std::string pwdRangeText(bool chinese);

// --- Receive and transmit limits (whole MHz) ---

enum class LimitField { Rx_Low, Rx_High, Tx_Low, Tx_High };

enum class LimitFault {
    None,
    Rx_Low_Below_Min,
    Rx_Low_Above_Rx_High,
    Rx_High_Above_Max,
    Rx_High_Below_Rx_Low,
    Tx_Low_Above_Tx_High,
    Tx_Low_Below_Rx_Low,
    Tx_High_Above_Rx_High,
    Tx_High_Below_Tx_Low,
};

struct LimitTexts {
    std::string rxLow;
    std::string rxHigh;
    std::string txLow;
    std::string txHigh;
};

// The message of a fault; empty for None.
const char* Limit_Fault_Text(LimitFault f, bool chinese);

// A limit as its box holds it: three digits, "400", "099".
std::string limitText(double mhz);

// The check of a limit box on leaving, with the boxes as they stand; a fault leaves the texts
// as the check puts them back. An accepted limit is rewritten as its three digits (what the
// store keeps of it), and an accepted receive limit pulls the transmit limits inside it. A
// receive limit that is refused puts back Freq_Low and Freq_High - 1 and brings the transmit
// limits inside them; so does a transmit limit put back to the other one or to the upper
// receive limit, so that a transmit box can always be passed. While a receive limit is empty
// (one the window could not read) or the receive limits are out of order, the transmit limits
// are held to their own order only.
LimitFault limitLeave(LimitField field, LimitTexts& texts, double freqLow, double freqHigh);

// Brings the transmit limits inside the receive range (lower first). Nothing changes while the
// receive range is not known: a limit empty, or the two out of order.
void clampTransmit(LimitTexts& texts);

} // namespace zepha::alt
