#pragma once

#include "editors/options/option_block.h"
#include "shell/program_state.h"

#include <string>
#include <string_view>

// The rules of the option fields. The option block's one home is the image (option byte i in
// row 226 + i / 16, column i % 16). A store runs only for the user's change of its control and
// writes its own byte (or its own bit of byte 42) of the image; every other byte keeps what the
// image holds. The decoders read the image and never write. A byte outside a list (also a
// negative value from a damaged file) shows the list's last item while it stays as it is.

namespace zepha {

// --- Display ---

// The item a list shows for its byte: the byte, or the last item when it is beyond the list.
int Option_Choice_Item(const ProgramState& s, OptionList l);
// Check box ticked for any non-zero byte.
bool Option_Check_Ticked(const ProgramState& s, OptionCheck c);
bool Option_Flag_Ticked(const ProgramState& s, OptionFlag f);
VfoSide Option_Work_Band(const ProgramState& s);
WorkMode Option_Work_Mode(const ProgramState& s);
// Byte 46 in decimal, capped at 200; the channel-total check then judges it.
std::string Option_Chann_Total_Text(const ProgramState& s);
// Bytes 47..52 as six digits ("730492"); empty when a byte is no digit (an erased block).
std::string Option_Menu_Pwd_Text(const ProgramState& s);

// --- Stores (the change handlers of the controls) ---

// A list's chosen position; a position outside the list stores nothing.
void Option_Store_Choice(ProgramState& s, OptionList l, int position);
// A check box's value: 1 is ticked, anything else is not.
void Option_Store_Check(ProgramState& s, OptionCheck c, int value);
// Sets (value 1) or clears the box's bit of byte 42, keeping the other bits.
void Option_Store_Flag(ProgramState& s, OptionFlag f, int value);
// Bit 7 of byte 42, keeping the other bits.
void Option_Store_Work_Band(ProgramState& s, VfoSide side);
void Option_Store_Work_Mode(ProgramState& s, WorkMode mode);

// Combo_Tdr_ab follows Check_tdr; Check_Alarm_Sound follows Combo_AL_Mode.
constexpr bool Tdr_Ab_Enabled(int checkValue) {
    return checkValue == 1;
}
constexpr bool Alarm_Sound_Enabled(int alModePosition) {
    return alModePosition > 0;
}

// The Default button: channel total 128, then the option and VFO defaults; option bytes without
// a default keep what the image holds.
void Option_Restore_Defaults(ProgramState& s);

// --- Channel total (Text_chann_total) ---

// The text the field is reset to after a refused count.
constexpr const char* Chann_Total_Reset_Text = "128";

// The check run on every change of the text: its number (blanks anywhere are skipped) lies in
// 1..128.
bool Chann_Total_Valid(std::string_view text);
// On leaving the field: a valid count, rounded half to even, goes into Chann_Total and byte 46.
// Returns false, storing nothing, when the count is refused.
bool Chann_Total_Store(ProgramState& s, std::string_view text);

// --- Mode-change password (Text_menu_pwd) ---

struct PwdKey {
    bool clearFirst; // empty the field before the key takes effect
    bool accept;     // let the key through
};
// Backspace always passes; other keys pass only as digits, and any key that types a character,
// typed into a field of more than five characters, empties it first. The text is what the key
// leaves of the field's text: all of it, or what is not selected, which the key replaces.
PwdKey Menu_Pwd_Key(std::string_view text, int key);
// The check on leaving the field: six characters (blanks round them skipped) or none.
bool Menu_Pwd_Valid(std::string_view text);
// On leaving the field: six characters store one digit value a byte (a non-digit as 0), an empty
// field stores six zeros. Any other length is refused (returns false) and nothing is stored.
bool Menu_Pwd_Store(ProgramState& s, std::string_view text);

} // namespace zepha
