// The FM channel record and band limits: any bytes decode without reading outside a table, and what
// it shows, stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

void fmRecord(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::fm;
    Cells in(data, size);
    // What a read or a file gave: channel 1 and the limit row.
    FmStage base{};
    in.fillRows(base, 0, 0);
    in.fillRows(base, Limit_Row, Limit_Row);
    constexpr LimitBox Boxes[] = {LimitBox::A_Low, LimitBox::A_High, LimitBox::B_Low,
                                  LimitBox::B_High};
    auto show = [&Boxes](const FmStage& st) {
        LimitTexts limits;
        for (LimitBox box : Boxes)
            limits[static_cast<std::size_t>(box)] = Limit_Box(st, box);
        return std::make_pair(FmCells{Freq_Cell(st, 0), Name_Cell(st, 0)}, limits);
    };
    const auto first = show(base);
    auto sameRow = [](const FmStage& a, const FmStage& b, int row, int from, int to) {
        for (int c = from; c < to; ++c)
            if (a(row, c) != b(row, c))
                return false;
        return true;
    };
    if (in.wide())
        return;

    // A field the user changes writes its own bytes alone: the name not the frequency, the
    // frequency of a channel shown not its name, one limit box not the others.
    FmStage stage = base;
    if (!first.first.freq.empty()) {
        Store_Name(stage, 0, "AB CD");
        require(sameRow(stage, base, 0, 0, Rec_Name) &&
                    sameRow(stage, base, Limit_Row, 0, Row_Bytes),
                "an FM name changed the frequency");
        stage = base;
        Store_Freq(stage, 0, "99.9", first.first.name);
        require(sameRow(stage, base, 0, Rec_Name, Row_Bytes) &&
                    sameRow(stage, base, Limit_Row, 0, Row_Bytes),
                "an FM frequency changed the station name");
    }
    stage = base;
    Store_Limit(stage, LimitBox::A_High, "410");
    require(sameRow(stage, base, 0, 0, Row_Bytes) &&
                sameRow(stage, base, Limit_Row, 0, Limit_Digit_Count) &&
                sameRow(stage, base, Limit_Row, 2 * Limit_Digit_Count, Row_Bytes),
            "an FM band limit box changed another's bytes");

    // A channel whose frequency the grid would take as typed, typed again as it shows, shows the
    // same (a name cell holds six characters of the eight a record can show).
    const FreqEntry entry = FM_Freq_Entry(first.first.freq);
    if (entry.kind == FreqEntry::Kind::Accepted && entry.cell == first.first.freq) {
        stage = base;
        Store_Freq(stage, 0, first.first.freq, first.first.name);
        Store_Name(stage, 0, first.first.name);
        for (LimitBox box : Boxes)
            Store_Limit(stage, box, first.second[static_cast<std::size_t>(box)]);
        const auto second = show(stage);
        require(second.first.freq == first.first.freq, "an FM frequency changed when typed again");
        if (first.first.name.size() <= static_cast<std::size_t>(Name_Chars))
            require(second.first.name == first.first.name,
                    "an FM station name changed when typed again");
        bool digitLimits = true;
        for (int c = 0; c < Limit_Bytes; ++c)
            digitLimits = digitLimits && base(Limit_Row, c) >= 0 && base(Limit_Row, c) <= 9;
        if (digitLimits)
            require(second.second == first.second, "an FM band limit changed when typed again");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fmRecord(data, size);
    return 0;
}
