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

// A name cell being left: the first six characters in capitals, without those no name byte holds
// (blanks, characters the radio has no byte for), nothing when the channel has no frequency.
// tooLong: more than six characters were typed, which the user is told.
struct NameEntry {
    std::string cell;
    bool tooLong = false;
};
NameEntry FM_Name_Entry(const std::string& typed, bool channelHasFreq);

// The band-limit boxes. A band A limit must lie within band A, Band_A_Low to Band_A_High - 1.
// The radio's identification gives one range, which is band A's; a band B limit is judged by
// its digits alone (a whole number of MHz that three digits hold). A band's lower limit must
// not lie above its upper one, where both boxes hold a limit.
enum class LimitFault { None, OutOfRange, Order };

// A box the user changed, being left: what it shows afterwards (the band's own limit in place
// of a refused value, and always as whole MHz: 136.00000).
struct LimitLeave {
    LimitFault fault = LimitFault::None;
    std::string text;
};
LimitLeave FM_Limit_Leave(const ProgramState& s, LimitBox box, const LimitTexts& boxes);

// Whether a box holds more than a limit can be written with (nine characters).
bool FM_Limit_Too_Long(const std::string& text);

// What a band-limit box shows: no limit (a file's limit of 0 MHz, which is what a save made
// before any read once held), a limit the window holds (what a read or a file gave, or the
// program's band the window opened with), or the user's change.
enum class BoxShows { NoLimit, Given, UsersChange };
using LimitShows = std::array<BoxShows, Limit_Count>;

// The first box that stops a write: one the user changed to what is no limit (empty, not
// digits, band A outside its band), a pair the user changed with its lower limit above its
// upper one, or one that shows no limit (the radio never held it there). A box left as the
// window filled it goes back as it came, erased or not.
struct LimitProblem {
    LimitBox box;
    LimitFault fault;
};
std::optional<LimitProblem> FM_Limits_Unwritable(const ProgramState& s, const LimitTexts& boxes,
                                                 const LimitShows& shows);

// The messages of the boxes.
std::string FM_Limit_Fault_Text(LimitBox box, LimitFault fault, bool chinese);
// The valid range of the box's band, shown when a box holds too long a text.
std::string FM_Limit_Range_Text(const ProgramState& s, LimitBox box, bool chinese);

// The box as the window fills it from a band limit of the program state.
std::string FM_Limit_Box_Text(const ProgramState& s, LimitBox box);

// What a window holds and sends before anything is read or loaded: the default stations, and
// as the limits the program's bands as the four boxes show them (FM_Limit_Box_Text); the four
// bytes beside the limits 0.
FmStage FM_Load_Stage(const ProgramState& s);

} // namespace zepha::fm
