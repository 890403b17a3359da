// The five-tone block: any bytes decode without reading outside a table, and what it shows, stored
// back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/five_tone/five_tone_block.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

bool sameFiveTone(const five_tone::FiveToneData& a, const five_tone::FiveToneData& b) {
    return a.std == b.std && a.enc == b.enc && a.encTimes == b.encTimes && a.dec == b.dec &&
           a.Dec_Action_Table == b.Dec_Action_Table && a.resetTime == b.resetTime &&
           a.backTime == b.backTime && a.back == b.back && a.bcl == b.bcl;
}

void fiveToneBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::five_tone;
    static ProgramState s = startState();
    Cells in(data, size);
    Tone5Stage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    FiveToneData first;
    Unpack_Stage(s, rows, first);
    if (in.wide())
        return;
    // Shown and packed again with nothing changed: every byte as it came, but for the tone
    // tables, which are the program's own.
    Tone5Stage again = rows;
    Pack_5tone(s, first, again);
    for (int r = Std_Row_First; r < Stage_Rows; ++r)
        for (int c = 0; c < 16; ++c)
            require(again(r, c) == rows(r, c), "the five-tone block changes when shown and packed");
    // Every field stored as it shows. A code whose first digits are missing moves up when stored
    // (its cell is trimmed); from then on, what the window shows stores rows that show the same.
    first.edited = FiveToneEdits();
    Tone5Stage packed = rows;
    Pack_5tone(s, first, packed);
    FiveToneData second;
    Unpack_Stage(s, packed, second);
    second.edited = FiveToneEdits();
    Pack_5tone(s, second, packed);
    FiveToneData third;
    Unpack_Stage(s, packed, third);
    require(sameFiveTone(second, third), "the five-tone block shows otherwise once packed again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fiveToneBlock(data, size);
    return 0;
}
