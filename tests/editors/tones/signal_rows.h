#pragma once

#include "emulator/emulated_radio.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Rows of a signalling area as the tests work them out by hand, 16 bytes a row, and the same rows
// as the radio holds them and as a signalling file holds them.

namespace zepha::test {

using SignalRow = std::array<int, 16>;
using SignalRows = std::vector<SignalRow>;

// A row of one value.
inline SignalRow filledRow(int value) {
    SignalRow row;
    row.fill(value);
    return row;
}

// Bytes first..last of row r get values no field would give them, each its own (0x80 upward).
inline void markBytes(SignalRows& rows, int r, int first, int last) {
    for (int c = first; c <= last; ++c)
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 0x80 + (r * 16 + c) % 0x7F;
}

// The rows the radio holds from address on.
inline SignalRows radioRows(const emulator::Memory& memory, int address, int count) {
    SignalRows rows(static_cast<std::size_t>(count));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 16; ++c)
            rows[r][c] = memory[static_cast<std::size_t>(address) + 16 * r + c];
    return rows;
}

// The rows into the radio's memory from address on.
inline void putRows(emulator::Memory& memory, int address, const SignalRows& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 16; ++c)
            memory[static_cast<std::size_t>(address) + 16 * r + c] =
                static_cast<std::uint8_t>(rows[r][c]);
}

// A signalling file of the rows: one line a row, each value a blank, its digits and a blank,
// CR LF after each line.
inline std::string fileText(const SignalRows& rows) {
    std::string text;
    for (const SignalRow& row : rows) {
        for (int v : row)
            text += " " + std::to_string(v) + " ";
        text += "\r\n";
    }
    return text;
}

} // namespace zepha::test
