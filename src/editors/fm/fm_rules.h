#pragma once

#include "editors/fm/fm_block.h"
#include "shell/program_state.h"

#include <array>
#include <optional>
#include <string>

// What the FM editor accepts in its grid cells and band-limit boxes.

namespace zepha::fm {

// The broadcast range a channel frequency must lie in, both ends included.
constexpr double FM_Low = 87.5;
constexpr double FM_High = 108;
inline constexpr const char* FM_Low_Text = "87.50000";
inline constexpr const char* FM_High_Text = "108.00000";

// A frequency cell being left with this text typed into it.
struct FreqEntry {
    enum class Kind {
        Accepted,   // cell: the frequency with five decimals
        OutOfRange, // cell: the lower end of the range; the user is told
        Deleted,    // nothing typed: the channel goes, name and all
    };
    Kind kind;
    std::string cell;
};
FreqEntry FM_Freq_Entry(const std::string& typed);

// A name cell being left: the first six characters in capitals, nothing when the channel has no
// frequency. tooLong: more than six characters were typed, which the user is told.
struct NameEntry {
    std::string cell;
    bool tooLong = false;
};
NameEntry FM_Name_Entry(const std::string& typed, bool channelHasFreq);

// The band-limit boxes. Each must lie within its band, Band_x_Low to Band_x_High - 1, and a
// band's lower limit must not lie above its upper one.
enum class LimitFault { None, OutOfRange, Order };

// A box being left: what it shows afterwards (the band's own limit in place of a refused value,
// and always as whole MHz: 136.00000), and whether that lies within the band: before any
// identification the band is 0 to -1 and no box holds a limit then.
struct LimitLeave {
    LimitFault fault = LimitFault::None;
    std::string text;
    bool inBand = false;
};
LimitLeave FM_Limit_Leave(const ProgramState& s, LimitBox box, const LimitTexts& boxes);

// Whether a box holds more than a limit can be written with (nine characters).
bool FM_Limit_Too_Long(const std::string& text);

// Whether a box holds a limit: one the radio or a file gave, one the user typed, or one the
// window opened with from a band the program knows. Not the 0 and -1 a window shows before any
// identification.
using LimitsKnown = std::array<bool, Limit_Count>;

// Whether the program knows a range for the box's band (an identification or the options
// editor set it); before that the band is 0 to -1.
bool FM_Band_Known(const ProgramState& s, LimitBox box);

// The first box whose value must not go to the radio: empty, not a limit it holds, or a lower
// limit above its upper one. The band is not asked: the radio's identification gives one range
// for both bands and cannot judge band B, so what the radio or a file gave goes back as it came.
struct LimitProblem {
    LimitBox box;
    LimitFault fault;
};
std::optional<LimitProblem> FM_Limits_Unwritable(const LimitTexts& boxes, const LimitsKnown& known);

// The messages of the boxes.
std::string FM_Limit_Fault_Text(LimitBox box, LimitFault fault, bool chinese);
// The valid range of the box's band, shown when a box holds too long a text.
std::string FM_Limit_Range_Text(const ProgramState& s, LimitBox box, bool chinese);

// The box as the window fills it from a band limit of the program state.
std::string FM_Limit_Box_Text(const ProgramState& s, LimitBox box);

} // namespace zepha::fm
