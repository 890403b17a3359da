#pragma once

#include "editors/options/option_block.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/options_alt/alt_lists.h"
#include "shell/program_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The two conversions of the alternative option editors: the staging rows shown in the window's
// controls, and the controls packed into the staging rows again. A pack starts from the bytes
// the last read or file load gave (the base) and writes only the fields of the controls the user
// changed, so that what was only shown goes back exactly as it came.

namespace zepha::alt {

enum class AltCheck {
    Tdr,
    Chann_Menu,
    Chann_Init,
    Chann_Syn,
    Alarm_Tq7old,
    Lock,
    Autolk,
    Bcl,
    Beep,
    Comp,
    Alarm_Sound,
    Radio,
    Ani,
};
constexpr int Option_List_Count = static_cast<int>(AltList::Tx_Led) + 1;
constexpr int Check_Count = static_cast<int>(AltCheck::Ani) + 1;
constexpr int Vfo_List_First = static_cast<int>(AltList::Txp);
constexpr int Vfo_List_Count = static_cast<int>(AltList::S_Info) - Vfo_List_First + 1;

template <std::size_t N> constexpr std::array<bool, N> allSet(bool v) {
    std::array<bool, N> a{};
    a.fill(v);
    return a;
}

// Which option controls the user changed: a pack writes their fields and keeps the base's bytes
// everywhere else. Each limit box has its own entry (receive low, receive high, transmit low,
// transmit high). Made all true: what a window shows of its own (its defaults) is written.
struct OptionEdits {
    std::array<bool, Option_List_Count> lists = allSet<Option_List_Count>(true);
    std::array<bool, Check_Count> checks = allSet<Check_Count>(true);
    bool workMode = true; // Option_freq, Option_chann
    bool band = true;     // Option_band_a, Option_band_b
    bool channTotal = true;
    bool pwd = true;
    std::array<bool, 4> limits = allSet<4>(true);

    // Nothing changed: what a show leaves.
    static OptionEdits none();
    bool& list(AltList l) { return lists[static_cast<std::size_t>(l)]; }
    bool list(AltList l) const { return lists[static_cast<std::size_t>(l)]; }
    bool& check(AltCheck c) { return checks[static_cast<std::size_t>(c)]; }
    bool check(AltCheck c) const { return checks[static_cast<std::size_t>(c)]; }
};

// The option controls. A list holds its selected item (-1 for none), a check box its value
// (1 ticked), an option button whether it is on.
struct OptionValues {
    std::array<int, Option_List_Count> lists{};
    std::array<int, Check_Count> checks{};
    bool freqMode = true; // Option_freq
    bool channMode = false;
    bool bandA = true;
    bool bandB = false;
    std::string channTotal;
    std::string pwd;
    std::string rxLow, rxHigh, txLow, txHigh;
    OptionEdits edits;

    int& list(AltList l) { return lists[static_cast<std::size_t>(l)]; }
    int list(AltList l) const { return lists[static_cast<std::size_t>(l)]; }
    int& check(AltCheck c) { return checks[static_cast<std::size_t>(c)]; }
    int check(AltCheck c) const { return checks[static_cast<std::size_t>(c)]; }
};

// Which controls of one VFO side the user changed (all true when made, as OptionEdits).
struct VfoEdits {
    bool freq = true;
    std::array<bool, Vfo_List_Count> lists = allSet<Vfo_List_Count>(true);

    static VfoEdits none();
    bool& list(AltList l) {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
    bool list(AltList l) const {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
};

// The controls of one VFO side. The offset is stored from its text; a tone list with no item
// selected stores the tone its text names.
struct VfoValues {
    std::string freq;
    std::array<int, Vfo_List_Count> lists{};
    std::string offsetText;
    std::string rxToneText;
    std::string txToneText;
    VfoEdits edits;

    int& list(AltList l) {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
    int list(AltList l) const {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
};

using zepha::VfoSide;

// What the option bytes of rows 0..3 show, nothing marked changed. What a control cannot show as
// it is shows as the window's stand-in, while its bytes stay: a list byte beyond the list shows
// the last item, a channel count outside 1..128 the box's default 128, a password with a byte
// that is no digit and a limit with a digit that is none (an erased block) show empty. The
// hundreds byte of a limit shows its low four bits.
OptionValues decodeOptions(const ProgramState& s, const AltStage& stage);

// Where a record comes from: the radio's own records must lie in the range it reported, a file
// is shown as it was saved.
enum class VfoFrom { Radio, File };

// What the VFO record in rows first, first + 1 shows, nothing marked changed. A tone the list
// does not hold has no item and its text; a DCS number past the list shows the last item.
// Frequency digits that are not all 0..9, and a radio's frequency outside Freq_Low .. Freq_High
// (the digits read as the box would read them), show the side's default frequency instead.
VfoValues decodeVfo(const ProgramState& s, const AltStage& stage, int first, VfoSide side,
                    VfoFrom from);

// The base a completed read leaves, in the stored layout: the option rows 0-3 as read, the
// records of rows 10-13 in rows 6-9, 0 elsewhere. A record frequency the radio sent that cannot
// be shown (digits that are not digits, or outside Freq_Low .. Freq_High) is repaired to the
// side's default frequency, the one the window shows for it.
AltStage baseFromRead(const ProgramState& s, const AltStage& read);
// The base a file load leaves: the file's rows 0-11, 0 in rows 12-15.
AltStage baseFromFile(const std::vector<Int16>& values);

// The pack for a write and a save: the base, with the field of every control marked changed
// written over it (the option bytes in rows 0..3, the two records in rows 6..9). A field writes
// its own bytes, or bits of a shared byte, and nothing else. A changed list without a selection
// stores its first item, so every byte written is 0..255.
AltStage packStage(const ProgramState& s, const AltStage& base, const OptionValues& options,
                   const VfoValues& a, const VfoValues& b);

// The default texts of the frequency boxes: side A the whole MHz of Freq_Low and ".02500",
// side B the last whole MHz below Freq_High and ".62500".
std::string defaultFreqText(const ProgramState& s, VfoSide side);

} // namespace zepha::alt
