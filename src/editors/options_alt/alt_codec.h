#pragma once

#include "editors/options/option_block.h"
#include "editors/options_alt/alt_checks.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/options_alt/alt_lists.h"
#include "shell/program_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The fields of the alternative option editors in their staging rows: each field as its control
// shows it, and each stored back into the rows. A window's stage starts as the bytes the last
// read or file load gave, and each store writes one control's field into it and nothing else,
// so that what was only shown goes back exactly as it came.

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

using zepha::VfoSide;

// ---- Option fields (option bytes in rows 0..3) ----
//
// Each field as its control shows it, and stored back. What a control cannot show as it is shows
// as the window's stand-in, while its bytes stay until the control is changed: a list byte beyond
// the list shows the last item, a channel count outside 1..128 the box's default 128, a password
// with a byte that is no digit and a limit with a digit that is none (an erased block) show
// empty. A store writes the field's own bytes, or its bits of a shared byte, and nothing else;
// every byte it writes is 0..255.

// An option list (Tot .. Tx_Led): its item; stored, no selection (-1) is the first item.
int listItem(const ProgramState& s, const AltStage& stage, AltList l);
void storeListItem(const ProgramState& s, AltStage& stage, AltList l, int item);
// A check box: 1 ticked, 0 clear; stored, any value but 1 is clear.
int checkValue(const ProgramState& s, const AltStage& stage, AltCheck c);
void storeCheck(const ProgramState& s, AltStage& stage, AltCheck c, int value);
// The work mode: true for channel mode (Option_chann), false for frequency mode (Option_freq).
bool channMode(const ProgramState& s, const AltStage& stage);
void storeWorkMode(const ProgramState& s, AltStage& stage, bool chann);
// The work band: true for band B (bit 0x80 of byte 42), false for band A.
bool bandB(const ProgramState& s, const AltStage& stage);
void storeBand(const ProgramState& s, AltStage& stage, bool b);
// The channel count's text; stored as the number the text begins with, made whole (half to
// even) and held to a byte.
std::string channTotalText(const ProgramState& s, const AltStage& stage);
void storeChannTotal(const ProgramState& s, AltStage& stage, const std::string& text);
// The mode-change password's six digits; stored a character a byte, anything but a digit (or
// none) as 0.
std::string pwdText(const ProgramState& s, const AltStage& stage);
void storePwd(const ProgramState& s, AltStage& stage, const std::string& text);
// A limit's three digits; the hundreds byte shows its low four bits. Stored as the digits of
// its first three characters (a character that is no digit as 0).
std::string limitBoxText(const ProgramState& s, const AltStage& stage, LimitField f);
void storeLimit(const ProgramState& s, AltStage& stage, LimitField f, const std::string& text);

// ---- VFO fields (the record in rows first, first + 1) ----

// Where a record comes from: the radio's own records must lie in the range it reported, a file
// is shown as it was saved.
enum class VfoFrom { Radio, File };

// The frequency box's text. Frequency digits that are not all 0..9, and a radio's frequency
// outside Freq_Low .. Freq_High (the digits read as the box would read them), show the side's
// default frequency instead. Stored: the first five decimals of the text, a character that is no
// digit as 0.
std::string freqText(const ProgramState& s, const AltStage& stage, int first, VfoSide side,
                     VfoFrom from);
void storeFreq(AltStage& stage, int first, const std::string& text);

// What a list of the record shows (Txp .. S_Info): its item, and for the offset and the tone
// lists also its text. A tone the list does not hold has no item (-1) and shows its text; a DCS
// number past the list shows the last item.
struct VfoListShows {
    int item = -1;
    std::string text;
};
VfoListShows vfoList(const ProgramState& s, const AltStage& stage, int first, AltList l);
// The list's field stored: the offset from its text, a tone from its item or, with no item, the
// tone its text names; any other list from its item, no selection as the first item (power and
// bandwidth: as not the first).
void storeVfoList(AltStage& stage, int first, AltList l, int item, const std::string& text);

// The stage a completed read leaves, in the stored layout: the option rows 0-3 as read, the
// records of rows 10-13 in rows 6-9, 0 elsewhere. A record frequency the radio sent that cannot
// be shown (digits that are not digits, or outside Freq_Low .. Freq_High) is repaired to the
// side's default frequency, the one the window shows for it.
AltStage baseFromRead(const ProgramState& s, const AltStage& read);
// The stage a file load leaves: the file's rows 0-11, 0 in rows 12-15.
AltStage baseFromFile(const std::vector<Int16>& values);

// The default texts of the frequency boxes: side A the whole MHz of Freq_Low and ".02500",
// side B the last whole MHz below Freq_High and ".62500".
std::string defaultFreqText(const ProgramState& s, VfoSide side);

} // namespace zepha::alt
