// The two-tone block: any bytes decode without reading outside a table, and what it shows, stored
// back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/two_tone/two_tone_block.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// What the window shows: its grids, lists and the decode tones of codes 1..15 (row 15 of the
// tone table only keeps the reset row as read, and a pack writes the codes' rows only).
struct TwoToneView {
    std::array<std::array<std::string, 2>, two_tone::Codes> enc;
    std::array<std::array<std::string, two_tone::Dec_Cols>, two_tone::Codes> dec;
    std::array<int, 3> encTimes{};
    int resetTime = 0;
    ByteTable16 tones;

    bool operator==(const TwoToneView& o) const {
        for (int r = 0; r < two_tone::Codes; ++r)
            for (int c = 0; c < 16; ++c)
                if (tones(r, c) != o.tones(r, c))
                    return false;
        return enc == o.enc && dec == o.dec && encTimes == o.encTimes && resetTime == o.resetTime;
    }
};

TwoToneView showTwoTone(const ProgramState& s, const two_tone::Tone2Stage& rows) {
    using namespace zepha::two_tone;
    TwoToneView v;
    for (int code = 0; code < Codes; ++code) {
        for (int tone = 0; tone < 2; ++tone)
            v.enc[code][tone] = Enc_Cell(rows, code, tone);
        for (int col = 1; col <= Dec_Cols; ++col)
            v.dec[code][col - 1] = Dec_Cell(s, rows, code, col);
    }
    for (int i = 0; i < 3; ++i)
        v.encTimes[i] = Enc_Time_Item(rows, i);
    v.resetTime = Reset_Item(rows);
    v.tones = Dec_Tone_Records(rows);
    return v;
}

void twoToneBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::two_tone;
    static ProgramState s = startState();
    Cells in(data, size);
    Tone2Stage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    const TwoToneView first = showTwoTone(s, rows);
    if (in.wide())
        return;
    // Every field stored as it shows: what it stores shows the same.
    Tone2Stage packed = rows;
    for (int code = 0; code < Codes; ++code) {
        for (int tone = 0; tone < 2; ++tone)
            Store_Enc_Cell(packed, code, tone, first.enc[code][tone]);
        for (int col = 1; col <= Dec_Cols; ++col)
            Store_Dec_Cell(packed, code, col, first.dec[code][col - 1]);
    }
    for (int i = 0; i < 3; ++i)
        Store_Enc_Time(packed, i, first.encTimes[i]);
    Store_Reset(packed, first.resetTime);
    Store_Dec_Tone_Records(packed, first.tones);
    require(showTwoTone(s, packed) == first, "the two-tone block shows otherwise once packed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    twoToneBlock(data, size);
    return 0;
}
