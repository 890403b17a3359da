/*
 * Writes factory contents into the program state: the DTMF block in Mem_Image and the calibration
 * block in Adj_Def. It also repairs the current-channel bytes and converts power-on message
 * characters to and from their codes. Cells are addressed by row and column through memmap, dtmf
 * and adj constants. putCode fills the fixed digit fields the DTMF defaults use.
 */
#include "shell/defaults.h"

#include "shell/adj_block.h"
#include "shell/dtmf_block.h"
#include "shell/memory_map.h"

#include <array>

namespace zepha {

namespace {

// Writes a code of digit values into a 5-byte field, 0xFF after its last digit.
void putCode(ProgramState& s, int row, int col, std::initializer_list<Int16> digits) {
    // Callers pass at most Code_Len digits; the rest of the field is padded, so {1, 0, 1} fills
    // positions 0..2 and puts No_Digit in 3 and 4.
    int i = 0;
    for (Int16 d : digits)
        s.Mem_Image(row, col + i++) = d;
    for (; i < dtmf::Code_Len; ++i)
        s.Mem_Image(row, col + i) = dtmf::No_Digit;
}

} // namespace

void Dtmf_Default(ProgramState& s) {
    // Every byte of the default rows is blanked first, so rows the code below never touches end up
    // as Blank_Byte.
    for (int r = memmap::Dtmf_Default_Rows.first; r <= memmap::Dtmf_Default_Rows.last; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            s.Mem_Image(r, c) = memmap::Blank_Byte;

    using namespace dtmf;
    putCode(s, Encode_First_Row, 0, {1, 2, 3, 4, 5});
    // Only the first and the last encode group get a code, the last one reversed; the groups
    // between stay blank.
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

void Fix_Cur_Chann(ProgramState& s) {
    constexpr int Side_A_Col = 6;
    constexpr int Side_B_Col = 7;
    constexpr int Cleared_Col = 1;
    const int row = memmap::Cur_Chann_Row;

    // A side number outside 0..127, such as a blank 255, is reset to 0 before presence is checked.
    int a = s.Mem_Image(row, Side_A_Col);
    int b = s.Mem_Image(row, Side_B_Col);
    s.Mem_Image(row, Cleared_Col) = 0;
    if (a < 0 || a > 127)
        a = 0;
    if (b < 0 || b > 127)
        b = 0;

    // A channel is present when none of its receive frequency bytes is blank.
    auto present = [&](int n) {
        for (int c = 0; c < 4; ++c)
            if (s.Mem_Image(n, c) == memmap::Blank_Byte)
                return false;
        return true;
    };
    int first = -1;
    // Finds the lowest-numbered present channel; the loop ends as soon as one is found.
    for (int n = memmap::Chann_Rows.first; n <= memmap::Chann_Rows.last && first < 0; ++n)
        if (present(n))
            first = n;

    if (first < 0) {
        const int mode = s.Opt_Offset_Work_Mode;
        // Opt_Offset_Work_Mode is a byte offset into the option block, so offset 21 lands in row
        // Option_Rows.first + 1, column 5.
        s.Mem_Image(memmap::Option_Rows.first + mode / memmap::Row_Bytes,
                    mode % memmap::Row_Bytes) = 0; // frequency mode
        a = 0;
        b = 0;
    } else {
        // A side whose channel is missing falls back to the first present one: with channel 5
        // absent and channel 2 first, a becomes 2.
        if (!present(a))
            a = first;
        if (!present(b))
            b = first;
    }
    s.Mem_Image(row, Side_A_Col) = static_cast<Int16>(a);
    s.Mem_Image(row, Side_B_Col) = static_cast<Int16>(b);
}

void Adj_Default(ProgramState& s) {
    using namespace adj;
    auto fillRow = [&](int r, Int16 v) {
        for (int c = 0; c < 16; ++c)
            s.Adj_Def(r, c) = v;
    };
    auto setRow = [&](int r, int firstCol, std::initializer_list<Int16> values) {
        int c = firstCol;
        for (Int16 v : values)
            s.Adj_Def(r, c++) = v;
    };

    // Each row is filled with one value and then a few columns are overridden; the high-power VHF
    // row ends with 118 and 117 at columns 12 and 13.
    fillRow(Power_High_Vhf_Row, 120);
    setRow(Power_High_Vhf_Row, 12, {118, 117});
    fillRow(Power_High_Uhf_Row, 120);
    setRow(Power_High_Uhf_Row, 8, {119, 118, 118, 118, 118, 119});
    fillRow(Power_Low_Vhf_Row, 55);
    fillRow(Power_Low_Uhf_Row, 55);

    // The RF chip's start-up register writes: register, 16-bit value.
    struct RegWrite {
        Byte reg;
        unsigned value;
    };
    constexpr RegWrite Registers[] = {
        {0x30, 0x0001}, {0x30, 0x0004}, {0x04, 0x0FD0}, {0x0B, 0x1A10}, {0x2B, 0x32C8},
        {0x2C, 0x1964}, {0x31, 0x3FC0}, {0x32, 0x627C}, {0x33, 0x0AF2}, {0x47, 0x2BEC},
        {0x4F, 0x1040}, {0x4E, 0x293A}, {0x56, 0x0652}, {0x6E, 0x062D}, {0x70, 0x181B},
        {0x71, 0x6C1E}, {0x7F, 0x0001}, {0x05, 0x001F}, {0x7F, 0x0000}, {0x3C, 0x0A78},
        {0x3D, 0x200B}, {0x1F, 0x1001}, {0x0A, 0x0340}, {0x02, 0x0698}, {0x54, 0x1D40},
        {0x30, 0x30A4},
    };
    std::array<Int16, Register_Table_Bytes> table{};
    // Index 0 is kept for the number of writes, filled after the loop from the array length.
    // Records start at 1, each as register, high byte, low byte: {0x04, 0x0FD0} becomes 0x04,
    // 0x0F, 0xD0. The 26 writes use 79 bytes and the remainder stays 0.
    std::size_t n = 1;
    for (const auto& w : Registers) {
        table[n++] = w.reg;
        table[n++] = static_cast<Int16>(w.value >> 8);
        table[n++] = static_cast<Int16>(w.value & 0xFF);
    }
    table[0] = static_cast<Int16>(std::size(Registers));
    // Table byte i goes to row Register_First_Row + i / 16, column i % 16, so byte 17 lands one
    // row down in column 1.
    for (int i = 0; i < Register_Table_Bytes; ++i)
        s.Adj_Def(Register_First_Row + i / 16, i % 16) = table[static_cast<std::size_t>(i)];

    setRow(Audio_Vhf_Row, 0, {0, 37, 37, 37, 37, 38, 39, 40, 41, 42, 60, 22, 13, 0x9F, 2, 0x80});
    setRow(Audio_Uhf_Row, 0, {0, 38, 38, 38, 38, 39, 40, 41, 42, 43, 40, 22, 13, 0xFF, 3, 0x80});
    // Band limits 136-173 MHz and 400-479 MHz.
    setRow(Squelch_Vhf_Row, 0, {0, 0, 0, 2, 2, 2, 1, 0, 0, 0, 1, 1, 0x36, 1, 0x73, 0});
    setRow(Squelch_Uhf_Row, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0x00, 4, 0x79, 0});

    const std::string message = " QMR  TNW630";
    // Only the first 12 characters are converted; columns 12..15 get 0.
    for (int c = 0; c < 16; ++c)
        s.Adj_Def(Pon_Row, c) =
            c < 12 ? Char_To_Code(message.substr(static_cast<std::size_t>(c), 1)) : 0;
}

Byte Char_To_Code(const std::string& ch) {
    if (ch.size() != 1)
        return Pon_Unknown;
    char c = ch[0];
    // Lower case folds to capitals and accepted characters keep their own code, so "a" gives 'A'
    // (65).
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ')
        return static_cast<Byte>(c);
    return Pon_Unknown;
}

std::string Code_To_Char(Byte code) {
    char c = static_cast<char>(code);
    // Only codes of accepted characters map back; Pon_Unknown and lower-case codes give the empty
    // text.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ')
        return std::string(1, c);
    return "";
}

} // namespace zepha
