#include "editors/dtmf/dtmf_default.h"

#include "editors/dtmf/dtmf_block.h"
#include "shell/memory_map.h"

namespace zepha {

namespace {

// Writes a code of digit values into a 5-byte field, 0xFF after its last digit.
void putCode(ProgramState& s, int row, int col, std::initializer_list<Int16> digits) {
    int i = 0;
    for (Int16 d : digits)
        s.Mem_Image(row, col + i++) = d;
    for (; i < dtmf::Code_Len; ++i)
        s.Mem_Image(row, col + i) = dtmf::No_Digit;
}

} // namespace

void Dtmf_Default(ProgramState& s) {
    for (int r = memmap::Dtmf_Default_Rows.first; r <= memmap::Dtmf_Default_Rows.last; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            s.Mem_Image(r, c) = memmap::Blank_Byte;

    using namespace dtmf;
    putCode(s, Encode_First_Row, 0, {1, 2, 3, 4, 5});
    putCode(s, Encode_First_Row + Encode_Groups - 1, 0, {5, 4, 3, 2, 1});

    putCode(s, Remote_Row_1, Code_Col[0], {1, 0, 1}); // inspection
    putCode(s, Remote_Row_1, Code_Col[1], {1, 0, 2}); // monitor
    putCode(s, Remote_Row_1, Code_Col[2], {1, 0, 3}); // alarm
    s.Mem_Image(Remote_Row_1, Flags_Col) = 0;         // nothing inhibited

    putCode(s, Remote_Row_2, Code_Col[0], {1, 1, 1}); // stun
    putCode(s, Remote_Row_2, Code_Col[1], {1, 1, 2}); // kill
    putCode(s, Remote_Row_2, Code_Col[2], {1, 1, 3}); // revive
    s.Mem_Image(Remote_Row_2, Flags_Col) = 1;         // remote control enabled

    putCode(s, Id_Row, Code_Col[0], {1, 0, 0, 0, 1}); // master ID
    putCode(s, Id_Row, Code_Col[1], {1, 0, 0, 0, 2}); // vice ID
    putCode(s, Id_Row, Code_Col[2], {1, 0, 1, 0, 1}); // own ID
    s.Mem_Image(Id_Row, Flags_Col) = Ptt_Release_Bit;

    s.Mem_Image(Settings_Row, Master_Rights_Col) = 0x1F; // every right
    s.Mem_Image(Settings_Row, Vice_Rights_Col) = 0x03;   // inspect and monitor
    s.Mem_Image(Settings_Row, Tone_On_Col) = 3;
    s.Mem_Image(Settings_Row, Tone_Off_Col) = 3;
    s.Mem_Image(Settings_Row, Group_Code_Col) = Digit_Star;
}

} // namespace zepha
