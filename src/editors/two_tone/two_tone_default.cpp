/*
 * Applies the editor's Default settings to staged rows by calling the same Store routines the
 * controls use, so each field gets exactly the bytes a user entry would give. Encode tones go in
 * from text, and then the three encode times. The four decode codes get their entries. Every
 * code's tones are cleared before four codes receive default tones, with periods worked out from
 * s.Tone2_Ratio.
 */
#include "editors/two_tone/two_tone_default.h"

#include <array>
#include <string>

namespace zepha::two_tone {

namespace {

struct EncDefault {
    int code; // 1..15
    std::array<const char*, 2> tones;
};
constexpr std::array<EncDefault, 7> Enc_Default = {{{1, {"1981.0", "1124.0"}},
                                                    {2, {"1358.0", "1446.0"}},
                                                    {3, {"1540.0", "1640.0"}},
                                                    {12, {"2200.0", "970.0"}},
                                                    {13, {"1060.0", "1160.0"}},
                                                    {14, {"1400.0", "1530.0"}},
                                                    {15, {"1670.0", "1830.0"}}}};

// These are list positions, 10 ms each: 60 is 600 ms and 30 is 300 ms.
constexpr std::array<int, 3> Enc_Times_Default = {60, 60, 30}; // 600, 600 and 300 ms
// Reset position 59 is 100 + 59 * 100 = 6000 ms.
constexpr int Reset_Default = 59;                              // 6000 ms

// A decode entry: its tone pair, its response (an item of Resp_Name) and its alert.
struct DecEntry {
    const char* pair;
    int response;
    const char* alert;
};
constexpr std::array<DecEntry, Entries> Dec_Entries = {
    {{"A-B", 1, "1"}, {"B-C", 2, "2"}, {"C-D", 3, "3"}, {"D-A", 0, "4"}}};
struct DecDefault {
    int code; // 1..15
    bool reversed;
};
constexpr std::array<DecDefault, 4> Dec_Default = {
    {{1, false}, {2, false}, {14, false}, {15, true}}};

struct TonesDefault {
    int code; // 1..15
    std::array<const char*, 4> boxes;
};
constexpr std::array<TonesDefault, 4> Tones_Default = {{
    {1, {"1981.0", "1124.0", "1197.0", "1275.0"}},
    {2, {"1358.0", "1446.0", "1540.0", "1640.0"}},
    {14, {"2200.0", "970.0", "1060.0", "1160.0"}},
    {15, {"1400.0", "1530.0", "1670.0", "1830.0"}},
}};

} // namespace

Tone2Stage Default_2tone(const ProgramState& s, Tone2Stage rows) {
    for (const EncDefault& e : Enc_Default)
        for (int t = 0; t < 2; ++t)
            Store_Enc_Cell(rows, e.code - 1, t, e.tones[static_cast<std::size_t>(t)]);
    for (int i = 0; i < 3; ++i)
        Store_Enc_Time(rows, i, Enc_Times_Default[static_cast<std::size_t>(i)]);

    for (const DecDefault& d : Dec_Default)
        for (int j = 0; j < Entries; ++j) {
            const DecEntry& e =
                Dec_Entries[static_cast<std::size_t>(d.reversed ? Entries - 1 - j : j)];
            const int col = 3 * j + 1;
            Store_Dec_Cell(rows, d.code - 1, col, e.pair);
            // The response goes in as its text, and Store_Dec_Cell keeps only that text's first
            // digit, or 0 if it does not begin with one.
            Store_Dec_Cell(rows, d.code - 1, col + 1, Resp_No2Text(s, e.response));
            Store_Dec_Cell(rows, d.code - 1, col + 2, e.alert);
        }

    // Clearing every code first leaves codes without default tones with none, rather than with
    // whatever rows held before.
    for (int code = 0; code < Codes; ++code)
        Clear_Dec_Tones(rows, code);
    for (const TonesDefault& t : Tones_Default)
        for (int i = 0; i < 4; ++i)
            Store_Dec_Tone_Box(rows, t.code - 1, i, t.boxes[static_cast<std::size_t>(i)],
                               s.Tone2_Ratio);

    Store_Reset(rows, Reset_Default);
    return rows;
}

} // namespace zepha::two_tone
