#pragma once

#include "editors/tones/signal_rows.h"

#include <cstdint>
#include <initializer_list>

// The five-tone area (144 rows from 0x2000) of a newly opened five-tone window, worked out by hand
// from its defaults. Bytes no field uses are 0 until a read or a file gives them.

namespace zepha::test {

// Tone frequencies in tenths of a hertz, standard by standard (CCIR1 .. MODAT), digits 0-F; 0 for
// a digit the standard does not have.
constexpr int Tone_Tenths[15][16] = {
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910,
     21100, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850,
     26000, 6800},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800,
     9700, 26000},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0},
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850,
     26000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850,
     24000, 6800},
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560,
     24000, 0},
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910,
     21100, 22470},
    {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920,
     4590, 10910},
    {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0},
    {4000, 6970, 7700, 8520, 9410, 12090, 13350, 14770, 16330, 18000, 19000, 20000, 21000, 22000,
     23000, 0},
    {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370,
     18050, 26940},
    {6575, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0},
};

// Rows 0-63: for standard s, row s the low and row 16 + s the high byte of the whole hertz of
// each digit, rows 32 + s and 48 + s those of its period, 1000 / f / 0.000434028 ticks with the
// fraction dropped (1981 Hz: 1163.05, so 1163; 979.8 Hz: 2351). Standard 15 is all 0.
inline void putToneTables(SignalRows& rows) {
    for (int first : {0, 16, 32, 48})
        rows[static_cast<std::size_t>(first + 15)] = filledRow(0);
    for (int s = 0; s < 15; ++s)
        for (int d = 0; d < 16; ++d) {
            const std::int64_t tenths = Tone_Tenths[s][d];
            const std::int64_t hz = tenths / 10;
            // 1000 / (tenths / 10) / 0.000434028, in whole numbers.
            const std::int64_t period = tenths == 0 ? 0 : 10'000'000'000'000 / (tenths * 434'028);
            const auto at = [&](int first) -> int& {
                return rows[static_cast<std::size_t>(first + s)][static_cast<std::size_t>(d)];
            };
            at(0) = static_cast<int>(hz % 256);
            at(16) = static_cast<int>(hz / 256);
            at(32) = static_cast<int>(period % 256);
            at(48) = static_cast<int>(period / 256);
        }
}

inline SignalRows fiveToneDefaultRows() {
    SignalRows rows(144, filledRow(0));
    putToneTables(rows);
    // Standards: period / 10 ms, group-call digit A, repeat digit E.
    const int periods[15] = {10, 7, 7, 7, 7, 7, 7, 7, 7, 4, 3, 10, 7, 7, 4};
    for (int s = 0; s < 15; ++s)
        rows[static_cast<std::size_t>(64 + s)] = {periods[s], 10, 14, 0, 0, 0, 0, 0,
                                                  0,          0,  0,  0, 0, 0, 0, 0};
    // Encode codes: frames 1-3 five digits each, the standard last; 255 for nothing.
    const SignalRow none = filledRow(255);
    for (int r = 80; r <= 142; ++r)
        if (r != 95 && r != 111 && r != 127)
            rows[static_cast<std::size_t>(r)] = none;
    // Code 1: 12345 34567 56789 CCIR1; code 15: 23456 45678 67890 MODAT.
    const SignalRow code1 = {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0};
    const SignalRow code15 = {2, 3, 4, 5, 6, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14};
    rows[80] = code1;
    rows[94] = code15;
    // Transpond codes 01234 and 12345, then the rest of the code's row.
    rows[96] = {0, 1, 2, 3, 4, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0};
    rows[110] = {1, 2, 3, 4, 5, 4, 5, 6, 7, 8, 6, 7, 8, 9, 0, 14};
    // Delays 400, 200, 200 and 0 ms.
    rows[111] = {40, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Decode codes 1 and 15: the same codes and standards as encode codes 1 and 15.
    rows[112] = code1;
    rows[126] = code15;
    rows[127] = rows[111];
    // Functions: transpond code, call types after frames 1-3, action and group-call masks of
    // frames 1-3, the last two bytes of the code's row. Empty codes: no call types, no masks.
    for (int r = 128; r <= 142; ++r)
        rows[static_cast<std::size_t>(r)] = {255, 255, 255, 255, 255, 255, 255, 255,
                                             0,   0,   0,   0,   0,   0,   255, 255};
    // Code 1: 01234, 1 2 0, DISP and LED (3) after frame 1; code 15: 12345, CTRL and ALERT (12).
    rows[128] = {0, 1, 2, 3, 4, 1, 2, 0, 3, 0, 0, 0, 0, 0, 9, 0};
    rows[142] = {1, 2, 3, 4, 5, 1, 2, 0, 12, 0, 0, 0, 0, 0, 0, 14};
    // Reset 6000 ms, no replies, reply delay 1000 ms.
    rows[143] = {59, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return rows;
}

// Marks the bytes of the area that no field of the window holds (the tone tables are the
// program's own).
inline void markFiveToneUnused(SignalRows& rows) {
    for (int r = 64; r < 79; ++r)
        markBytes(rows, r, 3, 15); // after a standard's period and digits
    markBytes(rows, 79, 0, 15);
    markBytes(rows, 95, 0, 15);
    for (int r : {111, 127, 143})
        markBytes(rows, r, 4, 15); // after the delays and the decode settings
}

// The five-tone area as a radio may hold it: every byte its own value of 0x80 and more (digits
// above 15, standards and call types beyond their lists, periods no list has, list positions
// beyond their lists, masks with bits no box shows), then the cases each field can meet.
inline SignalRows fiveToneOddRows() {
    SignalRows rows(144);
    for (int r = 0; r < 144; ++r)
        markBytes(rows, r, 0, 15);
    auto put = [&](int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c++)] = b;
    };
    put(64, 0, {255, 16, 10}); // CCIR1: 2550 ms, a group digit above F, repeat A
    put(65, 0, {7, 255, 14});  // CCIR2: 70 ms, no group digit, repeat E
    // Encode code 1: frame 1 the digits 200 and 2 and no more, frame 2 12345, frame 3 1, a gap,
    // 3; a standard beyond the list. Its transpond row: 01234, then bytes that copy nothing.
    put(80, 0, {200, 2, 255, 255, 255, 1, 2, 3, 4, 5, 1, 255, 3, 255, 255, 15});
    put(96, 0, {0, 1, 2, 3, 4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    // Encode code 2: a whole code in ZVEI1.
    put(81, 0, {2, 4, 6, 8, 10, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 3});
    put(111, 0, {150, 40, 20, 0}); // delays: beyond the list, 400, 200, 0 ms
    put(127, 0, {1, 2, 3, 4});     // their copy, which is none
    // Decode code 1: frame 1 12345, frame 2 none, frame 3 with gaps, in CCIR1; its functions 9,
    // 3 and 200, transpond with digits above 15, masks with every bit.
    put(112, 0, {1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 1, 255, 3, 255, 5, 0});
    put(128, 0, {16, 17, 1, 2, 3, 9, 3, 200, 0xFF, 0xFF, 0x3F, 0xE0, 0x10, 0x01, 7, 7});
    // Decode code 2: EEA, frame 1 13579 with 5.Emergency; masks with bits no box shows.
    put(113, 0, {1, 3, 5, 7, 9, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 9});
    put(129, 5, {5, 255, 255, 0xF3, 0xE1, 0xA4, 0x40, 0, 0});
    put(143, 0, {90, 7, 1, 30}); // reset and reply delay beyond their lists, odd reply bytes
    return rows;
}

// The rows with the program's tone tables in place of the first 64: what the editor sends of
// rows it read or loaded.
inline SignalRows withToneTables(SignalRows rows) {
    putToneTables(rows);
    return rows;
}

} // namespace zepha::test
