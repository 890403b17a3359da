/*
 * Moves the DTMF editor's values into the DTMF rows of the memory image, and reads them back as
 * texts, ticks and list indexes. Each Store_ function has a reader that mirrors it. Code_Field and
 * Flag_Bit map a box to its row, its column or its bit, and the shared helpers keep to the rule
 * that unused code positions hold 0xFF.
 */
#include "editors/dtmf/dtmf_rules.h"

#include "editors/dtmf/dtmf_code.h"
#include "shell/memory_map.h"

namespace zepha::dtmf {

namespace {

// Index 0 of these arrays picks the tone on time and the master's rights.
constexpr int Time_Col[2] = {Tone_On_Col, Tone_Off_Col};
constexpr int Rights_Col[2] = {Master_Rights_Col, Vice_Rights_Col};

void storeCodeAt(MemImage& m, int row, int col, std::u32string_view text) {
    // Padding first leaves no old digit behind a shorter text: "12" is stored as 1, 2, 0xFF, 0xFF,
    // 0xFF.
    for (int i = 0; i < Code_Len; ++i)
        m(row, col + i) = No_Digit;
    const std::u32string_view t = Trim_Blanks(text);
    for (std::size_t i = 0; i < t.size() && i < static_cast<std::size_t>(Code_Len); ++i)
        m(row, col + static_cast<int>(i)) = Dtmf_Char_To_Code(t[i]);
}

std::string fieldText(const MemImage& m, int row, int col) {
    // A field whose first byte is the pad shows empty, whatever the bytes after it hold.
    if (m(row, col) == No_Digit)
        return {};
    return Dtmf_Code_To_Str(m(row, col), m(row, col + 1), m(row, col + 2), m(row, col + 3),
                            m(row, col + 4));
}

void setBit(Int16& byte, int bit, bool on) {
    byte = static_cast<Int16>(on ? byte | bit : byte & ~bit);
}

} // namespace

void Store_Code(MemImage& m, CodeBox box, std::u32string_view text) {
    const FieldPos f = Code_Field(box);
    storeCodeAt(m, f.row, f.col, text);
}

void Store_Encode_Group(MemImage& m, int g, std::u32string_view text) {
    const int row = Encode_First_Row + g;
    // The whole row is padded with 0xFF, not only the five code bytes.
    for (int c = 0; c < memmap::Row_Bytes; ++c)
        m(row, c) = No_Digit;
    storeCodeAt(m, row, 0, text);
}

void Store_Flag(MemImage& m, FlagBox box, bool ticked) {
    const FlagPos f = Flag_Bit(box);
    setBit(m(f.row, Flags_Col), f.bit, ticked);
}

void Store_Ctrl_En(MemImage& m, bool ticked) {
    // The whole flag byte is set to 1 or 0, not a single bit.
    m(Remote_Row_2, Flags_Col) = ticked ? 1 : 0;
}

void Store_Right(MemImage& m, RightsOf who, int k, bool ticked) {
    // k is the bit number: 0 is inspect, 4 is revive.
    setBit(m(Settings_Row, Rights_Col[static_cast<int>(who)]), 1 << k, ticked);
}

void Store_Time(MemImage& m, ToneTime which, int index) {
    m(Settings_Row, Time_Col[static_cast<int>(which)]) = static_cast<Int16>(index);
}

void Store_Group_Code(MemImage& m, std::u32string_view text) {
    m(Settings_Row, Group_Code_Col) = Dtmf_Char_To_Code(text);
}

std::string Encode_Text(const MemImage& m, int g) {
    return fieldText(m, Encode_First_Row + g, 0);
}

std::string Code_Text(const MemImage& m, CodeBox box) {
    const FieldPos f = Code_Field(box);
    return fieldText(m, f.row, f.col);
}

bool Flag_Ticked(const MemImage& m, FlagBox box) {
    const FlagPos f = Flag_Bit(box);
    return (m(f.row, Flags_Col) & f.bit) != 0;
}

bool Ctrl_En_Ticked(const MemImage& m) {
    return m(Remote_Row_2, Flags_Col) != 0;
}

bool Right_Ticked(const MemImage& m, RightsOf who, int k) {
    return (m(Settings_Row, Rights_Col[static_cast<int>(who)]) & (1 << k)) != 0;
}

int Time_Item(const MemImage& m, ToneTime which) {
    const int index = m(Settings_Row, Time_Col[static_cast<int>(which)]);
    // An index outside the list shows as the last item: a stored 200 gives 195, which is "2000".
    return index >= 0 && index < Dtmf_Time_Count ? index : Dtmf_Time_Count - 1;
}

std::string Group_Code_Text(const MemImage& m) {
    // A group code byte with no character shows as the empty text.
    return Dtmf_Code_To_Char(m(Settings_Row, Group_Code_Col));
}

} // namespace zepha::dtmf
