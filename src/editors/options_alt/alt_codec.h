#pragma once

#include "editors/options/option_block.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/options_alt/alt_lists.h"
#include "shell/program_state.h"

#include <array>
#include <string>

// The two conversions of the alternative option editors: the staging rows shown in the window's
// controls, and the controls stored into the staging rows. The window keeps its data in its
// controls; these are the values the conversions read from and write to them.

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

    int& list(AltList l) { return lists[static_cast<std::size_t>(l)]; }
    int list(AltList l) const { return lists[static_cast<std::size_t>(l)]; }
    int& check(AltCheck c) { return checks[static_cast<std::size_t>(c)]; }
    int check(AltCheck c) const { return checks[static_cast<std::size_t>(c)]; }
};

// The controls of one VFO side. The offset is stored from its text; a tone list with no item
// selected stores the tone its text names.
struct VfoValues {
    std::string freq;
    std::array<int, Vfo_List_Count> lists{};
    std::string offsetText;
    std::string rxToneText;
    std::string txToneText;

    int& list(AltList l) {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
    int list(AltList l) const {
        return lists[static_cast<std::size_t>(static_cast<int>(l) - Vfo_List_First)];
    }
};

using zepha::VfoSide;

// What the option bytes of rows 0..3 show, each control as the show sets it (the window sets
// them in its own order, and the control rules then act on what they are set to). A list byte
// beyond the list shows the last item; the channel total is shown at most as 200.
OptionValues decodeOptions(const ProgramState& s, const AltStage& stage);

// Where a record comes from: the radio's own records must lie in the range it reported, a file
// is shown as it was saved.
enum class VfoFrom { Radio, File };

// What the VFO record in rows first, first + 1 shows. A tone the list does not hold has no item
// and its text; a DCS number past the list shows the last item. Frequency digits that are not
// all 0..9, and a radio's frequency outside Freq_Low .. Freq_High (the digits read as the box
// would read them), show the side's default frequency instead, so that nothing is ever stored
// back as a frequency the user did not see.
VfoValues decodeVfo(const ProgramState& s, const AltStage& stage, int first, VfoSide side,
                    VfoFrom from);

// Whether a tone item is shown by writing its text (a CTCSS tone) rather than by selecting it
// (OFF, a DCS code).
constexpr bool toneShownByText(int item) {
    return item > 0 && item < Tone_Dcs_First;
}

// The store: every stage byte 0, then the option bytes into rows 0..3 and the two records into
// rows 6..9. A list without a selection stores its first item, so every byte is 0..255.
AltStage storeStage(const ProgramState& s, const OptionValues& options, const VfoValues& a,
                    const VfoValues& b);

// The default texts of the frequency boxes: side A the whole MHz of Freq_Low and ".02500",
// side B the last whole MHz below Freq_High and ".62500".
std::string defaultFreqText(const ProgramState& s, VfoSide side);

} // namespace zepha::alt
