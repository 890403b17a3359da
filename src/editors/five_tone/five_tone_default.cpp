/*
 * Builds the Default settings of the five-tone editor on a copy of the staged rows. Each field
 * goes through the same store routine its control uses, so the copies that other rows carry follow
 * it. Only the program's tone tables, all fifteen standards, codes 1 and 15, the encode delays,
 * frame 1's action boxes and two list settings are written.
 */
#include "editors/five_tone/five_tone_default.h"

#include "shell/five_tone.h"

#include <array>

namespace zepha::five_tone {

namespace {

// A standard's period (ms), group-call digit and repeat digit, in the order of the standards.
constexpr std::array<const char*, Standards> Std_Periods = {
    "100", "70", "70", "70", "70", "70", "70", "70", "70", "40", "30", "100", "70", "70", "40"};
constexpr const char* Default_Group = "A";
constexpr const char* Default_Repeat = "E";

struct EncDefault {
    int code;                                // 1..15
    std::array<const char*, Enc_Cols> cells; // frames 1-3, transpond, standard
};
constexpr std::array<EncDefault, 2> Enc_Default = {{
    {1, {"12345", "34567", "56789", "01234", "CCIR1"}},
    {15, {"23456", "45678", "67890", "12345", "MODAT"}},
}};

constexpr std::array<int, 4> Enc_Times_Default = {40, 20, 20, 0}; // 400, 200, 200 and 0 ms
// List positions. Reset item 59 is 100 + 59 × 100 = 6000 ms, and back item 5 is 500 + 5 × 100 =
// 1000 ms.
constexpr int Reset_Default = 59;                                 // 6000 ms
constexpr int Back_Default = 5;                                   // 1000 ms

struct DecDefault {
    int code; // 1..15
    const char* standard;
    std::array<const char*, Frames> frames;
    std::array<int, Frames> functions; // items of Call_Type_Name
    const char* transpond;
    int actions; // the action boxes of frame 1
};
constexpr std::array<DecDefault, 2> Dec_Default = {{
    {1, "CCIR1", {"12345", "34567", "56789"}, {1, 2, 0}, "01234", Act_Disp | Act_Led},
    {15, "MODAT", {"23456", "45678", "67890"}, {1, 2, 0}, "12345", Act_Ctrl | Act_Alert},
}};
// The action boxes of a frame, in the order of their bits.
constexpr std::array<int, 4> Action_Bits = {Act_Disp, Act_Led, Act_Ctrl, Act_Alert};

} // namespace

Tone5Stage Default_5tone(const ProgramState& s, Tone5Stage rows) {
    Store_Tone_Tables(s, rows);
    for (int st = 0; st < Standards; ++st) {
        // Column 1 takes the period as its text in ms, and Store_Std_Cell turns it into the row's
        // byte.
        Store_Std_Cell(rows, st, 1, Std_Periods[static_cast<std::size_t>(st)]);
        Store_Std_Cell(rows, st, 2, Default_Group);
        Store_Std_Cell(rows, st, 3, Default_Repeat);
    }
    for (const EncDefault& e : Enc_Default)
        for (int col = 1; col <= Enc_Cols; ++col)
            Store_Enc_Cell(rows, e.code - 1, col, e.cells[static_cast<std::size_t>(col - 1)]);
    for (const DecDefault& e : Dec_Default) {
        const int code = e.code - 1;
        Store_Dec_Cell(rows, code, 1, e.standard);
        for (int f = 0; f < Frames; ++f) {
            const auto n = static_cast<std::size_t>(f);
            // Frame f goes in grid column 2 + 2 f and its function in the next column, so columns
            // 2, 4, 6 hold frames and 3, 5, 7 hold functions, which leaves Dec_Cols (8) for the
            // transpond code.
            Store_Dec_Cell(rows, code, 2 + 2 * f, e.frames[n]);
            Store_Dec_Cell(rows, code, 3 + 2 * f, Get_Call_Type_Name(s, e.functions[n]));
        }
        Store_Dec_Cell(rows, code, Dec_Cols, e.transpond);
    }
    for (int i = 0; i < 4; ++i)
        Store_Enc_Time(rows, i, Enc_Times_Default[static_cast<std::size_t>(i)]);
    // Column 0 is frame 1's action mask. All four bits are stored: code 1's Act_Disp | Act_Led
    // sets two of them and clears Ctrl and Alert.
    for (const DecDefault& e : Dec_Default)
        for (int bit : Action_Bits)
            Store_Action_Box(rows, e.code - 1, 0, bit, (e.actions & bit) != 0 ? 1 : 0);
    Store_Reset(rows, Reset_Default);
    Store_Back_Time(rows, Back_Default);
    // `rows` was passed by value, so the caller's stage changes only when it takes this result.
    return rows;
}

} // namespace zepha::five_tone
