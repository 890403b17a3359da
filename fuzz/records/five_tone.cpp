// The five-tone block: any bytes decode without reading outside a table, and what it shows, stored
// back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/five_tone/five_tone_block.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// Every field of the five-tone block as the window shows it.
std::vector<std::string> fiveToneShown(const ProgramState& s, const five_tone::Tone5Stage& rows) {
    using namespace zepha::five_tone;
    std::vector<std::string> v;
    for (int st = 0; st < Standards; ++st)
        for (int col = 1; col <= Std_Cols; ++col)
            v.push_back(Std_Cell(rows, st, col));
    for (int code = 0; code < Codes; ++code) {
        for (int col = 1; col <= Enc_Cols; ++col)
            v.push_back(Enc_Cell(rows, code, col));
        for (int col = 1; col <= Dec_Cols; ++col)
            v.push_back(Dec_Cell(s, rows, code, col));
    }
    for (int i = 0; i < 4; ++i)
        v.push_back(std::to_string(Enc_Time_Item(rows, i)));
    for (const auto& masks : Dec_Action_Records(rows))
        for (Int16 m : masks)
            v.push_back(std::to_string(m));
    for (int item : {Reset_Item(rows), Back_Value(rows), Bcl_Value(rows), Back_Time_Item(rows)})
        v.push_back(std::to_string(item));
    return v;
}

// Every field stored as `shown` shows it, as a pack of a window whose every control the user
// changed.
void fiveToneStoreEvery(const ProgramState& s, five_tone::Tone5Stage& into,
                        const five_tone::Tone5Stage& shown) {
    using namespace zepha::five_tone;
    for (int st = 0; st < Standards; ++st)
        for (int col = 1; col <= Std_Cols; ++col)
            Store_Std_Cell(into, st, col, Std_Cell(shown, st, col));
    for (int code = 0; code < Codes; ++code) {
        for (int col = 1; col <= Enc_Cols; ++col)
            Store_Enc_Cell(into, code, col, Enc_Cell(shown, code, col));
        for (int col = 1; col <= Dec_Cols; ++col)
            Store_Dec_Cell(into, code, col, Dec_Cell(s, shown, code, col));
    }
    for (int i = 0; i < 4; ++i)
        Store_Enc_Time(into, i, Enc_Time_Item(shown, i));
    Store_Dec_Action_Records(into, Dec_Action_Records(shown));
    Store_Reset(into, Reset_Item(shown));
    Store_Back(into, Back_Value(shown));
    Store_Bcl(into, Bcl_Value(shown));
    Store_Back_Time(into, Back_Time_Item(shown));
}

void fiveToneBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::five_tone;
    static ProgramState s = startState();
    Cells in(data, size);
    Tone5Stage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    fiveToneShown(s, rows);
    if (in.wide())
        return;
    // Packed with nothing changed: every byte as it came, but for the tone tables, which are the
    // program's own.
    Tone5Stage again = rows;
    Store_Tone_Tables(s, again);
    Store_Dec_Action_Records(again, Dec_Action_Records(rows));
    for (int r = Std_Row_First; r < Stage_Rows; ++r)
        for (int c = 0; c < 16; ++c)
            require(again(r, c) == rows(r, c), "the five-tone block changes when shown and packed");
    // Every field stored as it shows. A code whose first digits are missing moves up when stored
    // (its cell is trimmed); from then on, what the window shows stores rows that show the same.
    Tone5Stage packed = rows;
    fiveToneStoreEvery(s, packed, rows);
    const std::vector<std::string> second = fiveToneShown(s, packed);
    const Tone5Stage shown = packed;
    fiveToneStoreEvery(s, packed, shown);
    require(fiveToneShown(s, packed) == second,
            "the five-tone block shows otherwise once packed again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fiveToneBlock(data, size);
    return 0;
}
