#pragma once

#include "editors/dtmf/dtmf_block.h"
#include "shell/program_state.h"

#include <string>
#include <string_view>

// The fields of the DTMF block (image rows 176..203, layout in shell/dtmf_block.h) and the store
// rule of each control of the DTMF editor. Every rule writes only its own bytes, straight into
// the image; the editor keeps no copy of the block.

namespace zepha::dtmf {

// The nine code boxes, in the order of their fields in rows 200..202.
enum class CodeBox { XC, JT, BJ, YY, YB, KJ, MID, SID, Ani };
constexpr int Code_Box_Count = 9;

struct FieldPos {
    int row;
    int col;
};
constexpr FieldPos Code_Field(CodeBox box) {
    const int i = static_cast<int>(box);
    return {Remote_Row_1 + i / 3, Code_Col[i % 3]};
}

// The bit flags: receive and transmit inhibit (row 200), own ID on PTT press and release (202).
enum class FlagBox { RX, Tx, Ptt_P, Ptt_S };
struct FlagPos {
    int row;
    int bit;
};
constexpr FlagPos Flag_Bit(FlagBox box) {
    switch (box) {
    case FlagBox::RX:
        return {Remote_Row_1, Rx_Inhibit_Bit};
    case FlagBox::Tx:
        return {Remote_Row_1, Tx_Inhibit_Bit};
    case FlagBox::Ptt_P:
        return {Id_Row, Ptt_Press_Bit};
    case FlagBox::Ptt_S:
        break;
    }
    return {Id_Row, Ptt_Release_Bit};
}

// Rights of the master and vice IDs: box k (inspection, monitor, stun, kill, revive) is bit k.
enum class RightsOf { Master, Vice };
constexpr int Rights_Count = 5;

enum class ToneTime { On, Off };

// --- Stores ---

// A code box's text: the field becomes 0xFF, then character i of the trimmed text goes to byte
// i, a character that is not a DTMF character as 0xFF in its place. Only the first five
// characters fit; the rest of a longer (pasted) text is not stored.
void Store_Code(MemImage& m, CodeBox box, std::u32string_view text);
// Encode group g (0..14): the whole row becomes 0xFF, then the first five characters of the
// trimmed text are stored as above.
void Store_Encode_Group(MemImage& m, int g, std::u32string_view text);
// Sets (ticked) or clears the box's bit; the other bits stay.
void Store_Flag(MemImage& m, FlagBox box, bool ticked);
// The ID control flag, written whole: 1 or 0.
void Store_Ctrl_En(MemImage& m, bool ticked);
void Store_Right(MemImage& m, RightsOf who, int k, bool ticked);
void Store_Time(MemImage& m, ToneTime which, int index);
void Store_Group_Code(MemImage& m, std::u32string_view text);

// --- Display ---

// What each control shows of its field; showing reads the block only. A field whose first byte
// is 0xFF shows nothing; otherwise the characters of its five codes. A time index beyond the list
// (or below it) shows the last item. What a field cannot show as it is (a gap, a byte that is no
// character, a time beyond the list, an ID control flag other than 0 and 1) keeps its bytes until
// the user changes its control.
std::string Encode_Text(const MemImage& m, int g);
std::string Code_Text(const MemImage& m, CodeBox box);
bool Flag_Ticked(const MemImage& m, FlagBox box);
// Any byte but 0 shows the box ticked.
bool Ctrl_En_Ticked(const MemImage& m);
bool Right_Ticked(const MemImage& m, RightsOf who, int k);
int Time_Item(const MemImage& m, ToneTime which);
// The group code's character; nothing for a byte that is none.
std::string Group_Code_Text(const MemImage& m);

} // namespace zepha::dtmf
