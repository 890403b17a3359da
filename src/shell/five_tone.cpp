/*
 * Holds the 15 five-tone standards' names and per-digit tone frequencies. Init_5Tone_Table turns
 * each frequency into display text plus hertz and period values split into low and high bytes.
 * Name lookups map between a standard's text and its index, with 255 or the empty text when
 * nothing matches. Get_Tone_Rows copies reply-frame data into Tone_Rows, and Get_Call_Type_Name
 * reads the names Set_Language_Text fills.
 */
#include "shell/five_tone.h"

#include <cmath>
#include <cstdio>

namespace zepha {

namespace {

const char* const Std_Names[Tone5_Standards] = {
    "CCIR1",  "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA",   "EIA",   "EURO",  "CCITT", "NATEL", "MODAT",
};

// Tone frequency of each digit "0".."9", "A".."F" in hertz; 0 marks a digit the standard lacks.
const double Std_Freq[Tone5_Standards][Tone5_Digits] = {
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 2400, 930, 2247, 991, 2110, 1055},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1050, 930, 2400, 991, 2110, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 2800, 810, 970, 885, 2600, 680},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 885, 810, 740, 680, 970, 2600},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 885, 0, 0, 0, 2400, 0},
    {2400, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 2200, 970, 810, 2800, 885, 2600, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 740, 2600, 885, 2400, 680},
    {2200, 970, 1060, 1160, 1270, 1400, 1530, 1670, 1830, 2000, 825, 886, 2600, 856, 2400, 0},
    {1981, 1124, 1197, 1275, 1358, 1446, 1540, 1640, 1747, 1860, 1055, 930, 2400, 991, 2110, 2247},
    {600, 741, 882, 1023, 1164, 1305, 1446, 1587, 1728, 1869, 2151, 2433, 2010, 2292, 459, 1091},
    {979.8, 903.1, 832.5, 767.4, 707.4, 652.0, 601.0, 554.0, 510.7, 470.8, 0, 0, 0, 0, 1062.9, 0},
    {400, 697, 770, 852, 941, 1209, 1335, 1477, 1633, 1800, 1900, 2000, 2100, 2200, 2300, 0},
    {1633, 631, 697, 770, 852, 941, 1040, 1209, 1336, 1477, 1995, 571, 2205, 2437, 1805, 2694},
    {657.5, 787.5, 937.5, 1087.5, 1237.5, 1387.5, 1537.5, 1687.5, 1837.5, 1987.5, 0, 0, 0, 0, 487.5,
     0},
};

} // namespace

void Init_5Tone_Table(ProgramState& s) {
    for (int st = 0; st < Tone5_Standards; ++st) {
        for (int d = 0; d < Tone5_Digits; ++d) {
            const double f = Std_Freq[st][d];
            char text[32];
            // Three blanks, then the value left-aligned in 8 characters with one decimal: 1124
            // gives "   1124.0  ".
            std::snprintf(text, sizeof text, "   %-8.1f", f);
            s.Tone5_Freq(st, d) = text;
            // Fractional frequencies are floored, so 979.8 stores 979 Hz.
            const long hz = static_cast<long>(std::floor(f));
            // Ticks per cycle are (1000 / f) ms divided by the tick length, floored; f = 1000
            // gives about 2303.99, so 2303. A frequency of 0 gives 0 instead of a division by
            // zero.
            const long period =
                f == 0 ? 0 : static_cast<long>(std::floor(1000.0 / f / Tone_Period_Tick_Ms));
            s.Tone5_Hz_L(st, d) = static_cast<Int16>(hz % 256);
            s.Tone5_Hz_H(st, d) = static_cast<Int16>(hz / 256);
            // Period 2303 is stored as low byte 255 and high byte 8.
            s.Tone5_Period_L(st, d) = static_cast<Int16>(period % 256);
            s.Tone5_Period_H(st, d) = static_cast<Int16>(period / 256);
        }
    }
}

int Get_5Tone_Std(std::string& name) {
    const auto b = name.find_first_not_of(' ');
    // An empty or all-blank name becomes empty and so matches no standard.
    name = b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(' ') - b + 1);
    for (int i = 0; i < Tone5_Standards; ++i)
        if (name == Std_Names[i])
            return i;
    return Tone5_No_Standard;
}

std::string Get_5Tone_Std_Name(int index) {
    return index >= 0 && index < Tone5_Standards ? Std_Names[index] : "";
}

void Get_Tone_Rows(ProgramState& s, const RxTable& rx, int& block) {
    constexpr int Data_Col = 5;
    // Tone_Rows rows 4q..4q+3 come from frame block+q, its 64 data bytes cut into 16-byte rows;
    // column 40 of the second frame (5 + 16*2 + 3) goes to Tone_Rows(6, 3).
    for (int q = 0; q < 4; ++q)
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 16; ++i)
                s.Tone_Rows(4 * q + j, i) = rx(block + q, Data_Col + 16 * j + i);
    // Adding 3 leaves block on the fourth frame read, not past it.
    block += 3;
}

std::string Get_Call_Type_Name(const ProgramState& s, int index) {
    return index >= 0 && index < static_cast<int>(s.Call_Type_Name.size())
               ? s.Call_Type_Name[static_cast<std::size_t>(index)]
               : "";
}

} // namespace zepha
