// The FM channel record and band limits: any bytes decode without reading outside a table, and what
// it shows, stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
    auto show = [](const FmStage& st) {
        std::array<Int16, Row_Bytes> rec{};
        std::array<Int16, Limit_Bytes> lim{};
        for (int c = 0; c < Row_Bytes; ++c)
            rec[static_cast<std::size_t>(c)] = st(0, c);
        for (int c = 0; c < Limit_Bytes; ++c)
            lim[static_cast<std::size_t>(c)] = st(Limit_Row, c);
        return std::make_pair(decodeRecord(rec), decodeLimits(lim));
    };
    const auto first = show(base);
    auto sameRow = [](const FmStage& a, const FmStage& b, int row, int from, int to) {
        for (int c = from; c < to; ++c)
            if (a(row, c) != b(row, c))
                return false;
        return true;
    };

    // Shown and packed again with nothing changed: every byte as it came, whatever it was.
    constexpr LimitEdits Untouched = {false, false, false, false};
    FmStage stage = emptyStage();
    Save_FM_Row(stage, base, 1, first.first, RowEdits{false, false}, first.second, Untouched);
    require(sameRow(stage, base, 0, 0, Row_Bytes), "an untouched FM channel changed when packed");
    require(sameRow(stage, base, Limit_Row, 0, Row_Bytes),
            "untouched FM band limits changed when packed");
    if (in.wide())
        return;

    // A field the user changes writes its own bytes alone: the name not the frequency, the
    // frequency of a channel shown not its name, one limit box not the others.
    if (!first.first.freq.empty()) {
        stage = emptyStage();
        Save_FM_Row(stage, base, 1, {first.first.freq, "AB CD"}, RowEdits{false, true},
                    first.second, Untouched);
        require(sameRow(stage, base, 0, 0, Rec_Name), "an FM name changed the frequency");
        stage = emptyStage();
        Save_FM_Row(stage, base, 1, {"99.9", first.first.name}, RowEdits{true, false}, first.second,
                    Untouched);
        require(sameRow(stage, base, 0, Rec_Name, Row_Bytes),
                "an FM frequency changed the station name");
    }
    fm::LimitTexts typed = first.second;
    typed[1] = "410";
    stage = emptyStage();
    Save_FM_Row(stage, base, 1, first.first, RowEdits{false, false}, typed,
                {false, true, false, false});
    require(sameRow(stage, base, Limit_Row, 0, Limit_Digit_Count) &&
                sameRow(stage, base, Limit_Row, 2 * Limit_Digit_Count, Row_Bytes),
            "an FM band limit box changed another's bytes");

    // A channel whose frequency the grid would take as typed, typed again as it shows, shows the
    // same (a name cell holds six characters of the eight a record can show).
    const FreqEntry entry = FM_Freq_Entry(first.first.freq);
    if (entry.kind == FreqEntry::Kind::Accepted && entry.cell == first.first.freq) {
        stage = emptyStage();
        Save_FM_Row(stage, base, 1, first.first, RowEdits{true, true}, first.second,
                    {true, true, true, true});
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
