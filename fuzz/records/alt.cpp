// The alternative option editors' stage: any bytes decode without reading outside a table, and what
// it shows, stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

bool sameOptions(const alt::OptionValues& a, const alt::OptionValues& b) {
    return a.lists == b.lists && a.checks == b.checks && a.freqMode == b.freqMode &&
           a.channMode == b.channMode && a.bandA == b.bandA && a.bandB == b.bandB &&
           a.channTotal == b.channTotal && a.pwd == b.pwd && a.rxLow == b.rxLow &&
           a.rxHigh == b.rxHigh && a.txLow == b.txLow && a.txHigh == b.txHigh;
}

bool sameVfo(const alt::VfoValues& a, const alt::VfoValues& b) {
    return a.freq == b.freq && a.lists == b.lists && a.offsetText == b.offsetText &&
           a.rxToneText == b.rxToneText && a.txToneText == b.txToneText;
}

void altStage(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::alt;
    static ProgramState s = startState();
    Cells in(data, size);
    AltStage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    const auto shownAgain = [](const AltStage& base, VfoFrom from) {
        return packStage(s, base, decodeOptions(s, base),
                         decodeVfo(s, base, Store_Vfo_A_Row, VfoSide::A, from),
                         decodeVfo(s, base, Store_Vfo_B_Row, VfoSide::B, from));
    };
    if (in.wide()) {
        // Any cell values: shown and packed without reading outside a table.
        shownAgain(baseFromRead(s, rows), VfoFrom::Radio);
        shownAgain(rows, VfoFrom::File);
        return;
    }

    // A read: what it gives, shown and packed again with no control changed, comes back as it
    // came, but for a record frequency the window cannot show, which goes back as the one shown.
    const AltStage base = baseFromRead(s, rows);
    for (int r = 0; r < Stage_Rows; ++r) {
        for (int c = 0; c < Row_Bytes; ++c) {
            const bool option = r < Option_Rows;
            const bool record = r >= Store_Vfo_A_Row && r < Store_Vfo_B_Row + 2;
            const bool frequency = (r == Store_Vfo_A_Row || r == Store_Vfo_B_Row) && c >= 8;
            if (option)
                require(base(r, c) == rows(r, c), "a read's option byte is not its base");
            else if (record && !frequency)
                require(base(r, c) == rows(r + Read_Vfo_A_Row - Store_Vfo_A_Row, c),
                        "a read's record byte is not its base");
            else if (!record)
                require(base(r, c) == 0, "a read's base holds a row it did not read");
        }
    }
    require(shownAgain(base, VfoFrom::Radio) == base,
            "a read shown and packed with nothing changed comes back otherwise");
    // A file: all twelve rows come back as they came.
    AltStage file = rows;
    for (int r = File_Rows; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            file(r, c) = 0;
    require(shownAgain(file, VfoFrom::File) == file,
            "a file shown and saved with nothing changed comes back otherwise");

    // What the user sees, changed to itself, is stored in the form that shows it again, and a
    // second store keeps it.
    const auto changedOnce = [](const AltStage& base) {
        OptionValues o = decodeOptions(s, base);
        VfoValues a = decodeVfo(s, base, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File);
        VfoValues b = decodeVfo(s, base, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File);
        o.edits = OptionEdits{};
        a.edits = b.edits = VfoEdits{};
        return packStage(s, base, o, a, b);
    };
    const AltStage once = changedOnce(file);
    const OptionValues options = decodeOptions(s, once);
    const VfoValues a = decodeVfo(s, once, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File);
    const VfoValues b = decodeVfo(s, once, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File);
    const AltStage twice = changedOnce(once);
    require(sameOptions(decodeOptions(s, twice), options),
            "an alternative option shows otherwise once stored again");
    require(sameVfo(decodeVfo(s, twice, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File), a) &&
                sameVfo(decodeVfo(s, twice, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File), b),
            "an alternative VFO field shows otherwise once stored again");
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            require(once(r, c) >= 0 && once(r, c) <= 255, "a stored byte is no byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    altStage(data, size);
    return 0;
}
