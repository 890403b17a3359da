#include "editors/options/option_rules.h"

#include "editors/options/option_default.h"
#include "editors/options/option_lists.h"
#include "editors/options/option_text.h"
#include "editors/options/vfo_rules.h"
#include "shell/bilingual.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>

namespace zepha {

namespace {

using namespace opt;
using S = ProgramState;

// The image cell of an option field: option byte i in row 226 + i / 16.
Int16 imageCell(const ProgramState& s, Int16 S::*offset) {
    const int i = s.*offset;
    return s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes);
}
int byteOf(const ProgramState& s, Int16 S::*offset) {
    return asByte(imageCell(s, offset));
}
// A field's store writes its own byte of the image; every other byte keeps what it holds.
void store(ProgramState& s, Int16 S::*offset, int value) {
    const int i = s.*offset;
    s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes) =
        static_cast<Int16>(value);
}

Int16 S::*checkOffset(OptionCheck c) {
    switch (c) {
    case OptionCheck::Check_tdr:
        return &S::Opt_Offset_tdr;
    case OptionCheck::Check_Beep:
        return &S::Opt_Offset_Beep;
    case OptionCheck::Check_bcl:
        return &S::Opt_Offset_bcl;
    case OptionCheck::Check_Autolk:
        return &S::Opt_Offset_Autolk;
    case OptionCheck::Check_Lock:
        return &S::Opt_Offset_Lock;
    }
    return &S::Opt_Offset_tdr;
}

int flagBit(OptionFlag f) {
    switch (f) {
    case OptionFlag::Check_chann_menu:
        return Flag_Chann_Menu;
    case OptionFlag::Check_chann_init:
        return Flag_Chann_Init;
    case OptionFlag::Check_Alarm_Sound:
        return Flag_Alarm_Sound;
    case OptionFlag::Check_radio:
        return Flag_Radio;
    }
    return 0;
}

// The other bits are taken from the image as it is now, so each keeps what it holds.
void storeFlagBit(ProgramState& s, int bit, bool set) {
    const int b = asByte(imageCell(s, &S::Opt_Offset_Flags));
    store(s, &S::Opt_Offset_Flags, set ? b | bit : b & ~bit);
}

Int16 S::*const Pwd_Offsets[Pwd_Digits] = {
    &S::Opt_Offset_menu_pwd1, &S::Opt_Offset_menu_pwd2, &S::Opt_Offset_menu_pwd3,
    &S::Opt_Offset_menu_pwd4, &S::Opt_Offset_menu_pwd5, &S::Opt_Offset_menu_pwd6,
};

// The number of a typed count, blanks anywhere skipped.
double countValue(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            t.push_back(c);
    return Val(t);
}

bool countInRange(double v) {
    return v >= Chann_Total_Min && v <= Chann_Total_Max;
}

} // namespace

int Option_Choice_Item(const ProgramState& s, OptionList l) {
    return std::min(byteOf(s, Option_List_Offset(l)), Option_List_Count(l) - 1);
}

bool Option_Check_Ticked(const ProgramState& s, OptionCheck c) {
    return imageCell(s, checkOffset(c)) != 0;
}

bool Option_Flag_Ticked(const ProgramState& s, OptionFlag f) {
    return (byteOf(s, &S::Opt_Offset_Flags) & flagBit(f)) != 0;
}

VfoSide Option_Work_Band(const ProgramState& s) {
    return byteOf(s, &S::Opt_Offset_Flags) & Flag_Work_Band_B ? VfoSide::B : VfoSide::A;
}

WorkMode Option_Work_Mode(const ProgramState& s) {
    return imageCell(s, &S::Opt_Offset_Work_Mode) != 0 ? WorkMode::Channel : WorkMode::Frequency;
}

std::string Option_Chann_Total_Text(const ProgramState& s) {
    return std::to_string(std::min(byteOf(s, &S::Opt_Offset_chann_total), Chann_Total_Shown_Max));
}

std::string Option_Menu_Pwd_Text(const ProgramState& s) {
    std::string t;
    for (auto offset : Pwd_Offsets) {
        const int digit = byteOf(s, offset);
        // A byte that is no digit (an erased block's 0xFF) makes no password to show.
        if (digit < 0 || digit > 9)
            return {};
        t += static_cast<char>('0' + digit);
    }
    return t;
}

void Option_Store_Choice(ProgramState& s, OptionList l, int position) {
    if (position < 0 || position >= Option_List_Count(l))
        return;
    store(s, Option_List_Offset(l), position);
}

void Option_Store_Check(ProgramState& s, OptionCheck c, int value) {
    store(s, checkOffset(c), value == 1 ? 1 : 0);
}

void Option_Store_Flag(ProgramState& s, OptionFlag f, int value) {
    storeFlagBit(s, flagBit(f), value == 1);
}

void Option_Store_Work_Band(ProgramState& s, VfoSide side) {
    storeFlagBit(s, Flag_Work_Band_B, side == VfoSide::B);
}

void Option_Store_Work_Mode(ProgramState& s, WorkMode mode) {
    store(s, &S::Opt_Offset_Work_Mode,
          mode == WorkMode::Channel ? Work_Mode_Chann : Work_Mode_Freq);
}

void Option_Restore_Defaults(ProgramState& s) {
    s.Chann_Total = Chann_Total_Max;
    // The bytes without a default keep what the image holds.
    Option_Default(s);
    // Default is the user's choice of every list it sets, the band lists too.
    Vfo_Bands_Chosen(s);
}

bool Chann_Total_Valid(std::string_view text) {
    return countInRange(countValue(text));
}

bool Chann_Total_Store(ProgramState& s, std::string_view text) {
    const double v = countValue(text);
    if (!countInRange(v))
        return false;
    s.Chann_Total = static_cast<Int16>(Round_Half_Even(v));
    store(s, &S::Opt_Offset_chann_total, s.Chann_Total);
    return true;
}

PwdKey Menu_Pwd_Key(std::string_view text, int key) {
    if (key == Key_Backspace)
        return {false, true};
    // Enter or Escape in a full field leaves the password as it is.
    return {typesCharacter(key) && charCount(trimBlanks(text)) > Pwd_Digits - 1, isDigitKey(key)};
}

bool Menu_Pwd_Valid(std::string_view text) {
    const std::string_view t = trimBlanks(text);
    return t.empty() || charCount(t) == Pwd_Digits;
}

bool Menu_Pwd_Store(ProgramState& s, std::string_view text) {
    if (!Menu_Pwd_Valid(text))
        return false;
    const std::string_view t = trimBlanks(text);
    // Six characters may still be more than six bytes; only an ASCII digit gives a value.
    std::size_t pos = 0;
    for (auto offset : Pwd_Offsets) {
        int digit = 0;
        if (pos < t.size()) {
            const char c = t[pos];
            if (isDigitKey(c))
                digit = c - '0';
            ++pos;
            while (pos < t.size() && (static_cast<unsigned char>(t[pos]) & 0xC0) == 0x80)
                ++pos;
        }
        store(s, offset, digit);
    }
    return true;
}

} // namespace zepha
