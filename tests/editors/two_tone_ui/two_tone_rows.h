#pragma once

#include "editors/tones/signal_rows.h"

#include <initializer_list>

// The two-tone area (48 rows from 0x2D00) of a newly opened two-tone window, worked out by hand
// from its defaults. Tones are whole hertz, low byte first; a decode tone's period is
// 1000 / f / 0.000434028 rounded (1981 Hz: 1163.05, so 1163 = 0x048B). Bytes no field uses are 0
// until a read or a file gives them.

namespace zepha::test {

inline SignalRows twoToneDefaultRows() {
    SignalRows rows(48, filledRow(0));
    // Encode codes: first tone at bytes 0-1, second at 8-9.
    rows[0] = {0xBD, 0x07, 0, 0, 0, 0, 0, 0, 0x64, 0x04, 0, 0, 0, 0, 0, 0};  // 1981, 1124
    rows[1] = {0x4E, 0x05, 0, 0, 0, 0, 0, 0, 0xA6, 0x05, 0, 0, 0, 0, 0, 0};  // 1358, 1446
    rows[2] = {0x04, 0x06, 0, 0, 0, 0, 0, 0, 0x68, 0x06, 0, 0, 0, 0, 0, 0};  // 1540, 1640
    rows[11] = {0x98, 0x08, 0, 0, 0, 0, 0, 0, 0xCA, 0x03, 0, 0, 0, 0, 0, 0}; // 2200, 970
    rows[12] = {0x24, 0x04, 0, 0, 0, 0, 0, 0, 0x88, 0x04, 0, 0, 0, 0, 0, 0}; // 1060, 1160
    rows[13] = {0x78, 0x05, 0, 0, 0, 0, 0, 0, 0xFA, 0x05, 0, 0, 0, 0, 0, 0}; // 1400, 1530
    rows[14] = {0x86, 0x06, 0, 0, 0, 0, 0, 0, 0x26, 0x07, 0, 0, 0, 0, 0, 0}; // 1670, 1830
    rows[15] = {60, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};          // 600, 600, 300 ms
    // Decode codes: (pair, response, alert) four times; A-B 0, B-C 4, C-D 8, D-A 9.
    const SignalRow forward = {0, 1, 1, 4, 2, 2, 8, 3, 3, 9, 0, 4, 0, 0, 0, 0};
    const SignalRow none = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    for (int n = 3; n <= 13; ++n)
        rows[static_cast<std::size_t>(15 + n)] = none;
    rows[16] = forward;
    rows[17] = forward;
    rows[29] = forward;
    rows[30] = {9, 0, 4, 8, 3, 3, 4, 2, 2, 0, 1, 1, 0, 0, 0, 0};
    // Decode tones A-D at bytes 0-7, their periods at 8-15.
    // Code 1: 1981, 1124, 1197, 1275 Hz; 1163, 2050, 1925, 1807 ticks.
    rows[32] = {0xBD, 0x07, 0x64, 0x04, 0xAD, 0x04, 0xFB, 0x04,
                0x8B, 0x04, 0x02, 0x08, 0x85, 0x07, 0x0F, 0x07};
    // Code 2: 1358, 1446, 1540, 1640 Hz; 1697, 1593, 1496, 1405 ticks.
    rows[33] = {0x4E, 0x05, 0xA6, 0x05, 0x04, 0x06, 0x68, 0x06,
                0xA1, 0x06, 0x39, 0x06, 0xD8, 0x05, 0x7D, 0x05};
    // Code 14: 2200, 970, 1060, 1160 Hz; 1047, 2375, 2174, 1986 ticks.
    rows[45] = {0x98, 0x08, 0xCA, 0x03, 0x24, 0x04, 0x88, 0x04,
                0x17, 0x04, 0x47, 0x09, 0x7E, 0x08, 0xC2, 0x07};
    // Code 15: 1400, 1530, 1670, 1830 Hz; 1646, 1506, 1380, 1259 ticks.
    rows[46] = {0x78, 0x05, 0xFA, 0x05, 0x86, 0x06, 0x26, 0x07,
                0x6E, 0x06, 0xE2, 0x05, 0x64, 0x05, 0xEB, 0x04};
    rows[47] = {59, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // 6000 ms
    return rows;
}

// Marks the bytes of the area that no field of the window holds.
inline void markTwoToneUnused(SignalRows& rows) {
    for (int r = 0; r < 15; ++r) { // encode codes: between and after the two tones
        markBytes(rows, r, 2, 7);
        markBytes(rows, r, 10, 15);
    }
    markBytes(rows, 15, 3, 15); // after the encode times
    for (int r = 16; r < 31; ++r)
        markBytes(rows, r, 12, 15); // after the four decode entries
    markBytes(rows, 31, 0, 15);
    markBytes(rows, 47, 1, 15); // after the reset time
}

// The two-tone area as a radio may hold it: every byte its own value of 0x80 and more (tones of
// 32896 Hz and more, list positions, pairs, responses and alerts beyond their lists), then the
// cases each field can meet.
inline SignalRows twoToneOddRows() {
    SignalRows rows(48);
    for (int r = 0; r < 48; ++r)
        markBytes(rows, r, 0, 15);
    auto put = [&](int r, int c, std::initializer_list<int> bytes) {
        for (int b : bytes)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c++)] = b;
    };
    put(0, 0, {0xFF, 0xFF});    // encode code 1: 65535 Hz, shown empty
    put(0, 8, {0x2B, 0x01});    // and 299 Hz, shown empty
    put(1, 0, {0xB9, 0x0B});    // code 2: 3001 Hz, shown empty
    put(1, 8, {0x2C, 0x01});    // and 300 Hz
    put(2, 0, {0, 0});          // code 3: no tone
    put(2, 8, {0xB8, 0x0B});    // and 3000 Hz
    put(15, 0, {150, 60, 255}); // durations 1500 and 600 ms, a gap beyond the list
    // Decode code 1: a pair beyond the list, response 4 and alert 17; A-B, 1, 1; pair 200,
    // response 7, alert 0; D-C, response 254, alert 16.
    put(16, 0, {12, 4, 17, 0, 1, 1, 200, 7, 0, 11, 254, 16});
    // Decode code 2: A-B without response and alert; then nothing, as the radio marks it.
    put(17, 0, {0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    // Decode code 1's tones: 5 Hz, 65535 Hz, 299 Hz and 1981 Hz, periods no tone gives.
    put(32, 0, {5, 0, 0xFF, 0xFF, 0x2B, 0x01, 0xBD, 0x07, 1, 2, 3, 4, 5, 6, 7, 8});
    put(47, 0, {200}); // a reset time beyond the list
    return rows;
}

} // namespace zepha::test
