/*
 * Builds the default calibration block in Adj_Def, following the row layout of adj_block.h, and
 * converts power-on message characters to and from their byte codes. Adj_Default fills rows 0..14
 * in turn: the power rows, the RF register table, the audio rows, the squelch and limit rows, and
 * the message.
 */
#include "editors/calibration/adj_default.h"

#include "editors/calibration/adj_block.h"

#include <array>

namespace zepha {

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

    fillRow(Power_High_Vhf_Row, 120);
    // fillRow sets all 16 columns and setRow then overwrites from firstCol on: row 0 becomes 120
    // with 118 and 117 in columns 12 and 13.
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
    // 26 writes of 3 bytes each, 78 bytes plus the count byte, fit within the 96-byte table; the
    // rest stay 0 from table{}.
    constexpr RegWrite Registers[] = {
        {0x30, 0x0001}, {0x30, 0x0004}, {0x04, 0x0FD0}, {0x0B, 0x1A10}, {0x2B, 0x32C8},
        {0x2C, 0x1964}, {0x31, 0x3FC0}, {0x32, 0x627C}, {0x33, 0x0AF2}, {0x47, 0x2BEC},
        {0x4F, 0x1040}, {0x4E, 0x293A}, {0x56, 0x0652}, {0x6E, 0x062D}, {0x70, 0x181B},
        {0x71, 0x6C1E}, {0x7F, 0x0001}, {0x05, 0x001F}, {0x7F, 0x0000}, {0x3C, 0x0A78},
        {0x3D, 0x200B}, {0x1F, 0x1001}, {0x0A, 0x0340}, {0x02, 0x0698}, {0x54, 0x1D40},
        {0x30, 0x30A4},
    };
    std::array<Int16, Register_Table_Bytes> table{};
    // Starts at 1 because byte 0 holds the count, which is written after the loop as 26.
    std::size_t n = 1;
    for (const auto& w : Registers) {
        table[n++] = w.reg;
        table[n++] = static_cast<Int16>(w.value >> 8);
        table[n++] = static_cast<Int16>(w.value & 0xFF);
    }
    table[0] = static_cast<Int16>(std::size(Registers));
    // Byte i goes to row 4 + i / 16 and column i % 16; byte 17 lands in row 5, column 1.
    for (int i = 0; i < Register_Table_Bytes; ++i)
        s.Adj_Def(Register_First_Row + i / 16, i % 16) = table[static_cast<std::size_t>(i)];

    // 0x80 in column 15 sets Bw_Low_Bit; 0x9F packs rx levels 9 and 15.
    setRow(Audio_Vhf_Row, 0, {0, 37, 37, 37, 37, 38, 39, 40, 41, 42, 60, 22, 13, 0x9F, 2, 0x80});
    setRow(Audio_Uhf_Row, 0, {0, 38, 38, 38, 38, 39, 40, 41, 42, 43, 40, 22, 13, 0xFF, 3, 0x80});
    // Band limits 136-173 MHz and 400-479 MHz.
    setRow(Squelch_Vhf_Row, 0, {0, 0, 0, 2, 2, 2, 1, 0, 0, 0, 1, 1, 0x36, 1, 0x73, 0});
    // The UHF limits decode as hundreds 4 with 0x00, giving 400, and 4 with 0x79, giving 479.
    setRow(Squelch_Uhf_Row, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0x00, 4, 0x79, 0});

    // The 12 characters fill both six-character lines; columns 12..15 get 0.
    const std::string message = " QMR  TNW630";
    for (int c = 0; c < 16; ++c)
        s.Adj_Def(Pon_Row, c) =
            c < 12 ? Char_To_Code(message.substr(static_cast<std::size_t>(c), 1)) : 0;
}

// Only a text of exactly one byte can succeed: "a" gives 'A' (65), while a multi-byte UTF-8
// character gives Pon_Unknown.
Byte Char_To_Code(const std::string& ch) {
    if (ch.size() != 1)
        return Pon_Unknown;
    char c = ch[0];
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ')
        return static_cast<Byte>(c);
    return Pon_Unknown;
}

// Lower-case codes and Pon_Unknown both give "", since only the capital letters and the listed
// symbols are accepted.
std::string Code_To_Char(Byte code) {
    char c = static_cast<char>(code);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' || c == ' ')
        return std::string(1, c);
    return "";
}

} // namespace zepha
