// The alternative option editors' stage: any bytes decode without reading outside a table, and what
// it shows, stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// What every control of an alternative option editor shows of the rows: the list items, check
// values and buttons, then the texts.
struct AltShown {
    std::vector<int> items;
    std::vector<std::string> texts;

    bool operator==(const AltShown&) const = default;
};

constexpr alt::LimitField Alt_Limits[] = {alt::LimitField::Rx_Low, alt::LimitField::Rx_High,
                                          alt::LimitField::Tx_Low, alt::LimitField::Tx_High};
constexpr int Alt_Records[] = {alt::Store_Vfo_A_Row, alt::Store_Vfo_B_Row};

AltShown altShown(const ProgramState& s, const alt::AltStage& rows, alt::VfoFrom from) {
    using namespace zepha::alt;
    AltShown out;
    for (int l = 0; l < alt::Option_List_Count; ++l)
        out.items.push_back(listItem(s, rows, static_cast<AltList>(l)));
    for (int c = 0; c < Check_Count; ++c)
        out.items.push_back(checkValue(s, rows, static_cast<AltCheck>(c)));
    out.items.push_back(channMode(s, rows) ? 1 : 0);
    out.items.push_back(bandB(s, rows) ? 1 : 0);
    out.texts.push_back(channTotalText(s, rows));
    out.texts.push_back(pwdText(s, rows));
    for (LimitField f : Alt_Limits)
        out.texts.push_back(limitBoxText(s, rows, f));
    for (int first : Alt_Records) {
        const VfoSide side = first == Store_Vfo_A_Row ? VfoSide::A : VfoSide::B;
        out.texts.push_back(freqText(s, rows, first, side, from));
        for (int l = Vfo_List_First; l < Vfo_List_First + alt::Vfo_List_Count; ++l) {
            const VfoListShows shown = vfoList(s, rows, first, static_cast<AltList>(l));
            out.items.push_back(shown.item);
            out.texts.push_back(shown.text);
        }
    }
    return out;
}

// Every field stored as it shows: as if the user had changed every control to what it shows.
alt::AltStage storeAsShown(const ProgramState& s, const alt::AltStage& base, alt::VfoFrom from) {
    using namespace zepha::alt;
    alt::AltStage rows = base;
    for (int l = 0; l < alt::Option_List_Count; ++l) {
        const auto list = static_cast<AltList>(l);
        storeListItem(s, rows, list, listItem(s, base, list));
    }
    for (int c = 0; c < Check_Count; ++c) {
        const auto check = static_cast<AltCheck>(c);
        storeCheck(s, rows, check, checkValue(s, base, check));
    }
    storeWorkMode(s, rows, channMode(s, base));
    storeBand(s, rows, bandB(s, base));
    storeChannTotal(s, rows, channTotalText(s, base));
    storePwd(s, rows, pwdText(s, base));
    for (LimitField f : Alt_Limits)
        storeLimit(s, rows, f, limitBoxText(s, base, f));
    for (int first : Alt_Records) {
        const VfoSide side = first == Store_Vfo_A_Row ? VfoSide::A : VfoSide::B;
        storeFreq(rows, first, freqText(s, base, first, side, from));
        for (int l = Vfo_List_First; l < Vfo_List_First + alt::Vfo_List_Count; ++l) {
            const auto list = static_cast<AltList>(l);
            const VfoListShows shown = vfoList(s, base, first, list);
            storeVfoList(rows, first, list, shown.item, shown.text);
        }
    }
    return rows;
}

void altStage(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::alt;
    static ProgramState s = startState();
    Cells in(data, size);
    AltStage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    if (in.wide()) {
        // Any cell values: shown and stored without reading outside a table.
        altShown(s, baseFromRead(s, rows), VfoFrom::Radio);
        storeAsShown(s, baseFromRead(s, rows), VfoFrom::Radio);
        altShown(s, rows, VfoFrom::File);
        storeAsShown(s, rows, VfoFrom::File);
        return;
    }

    // A read: what it gives is the base of every pack, but for a record frequency the window
    // cannot show, which goes back as the one shown.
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
    // The frequencies a read shows are the base's: storing them changes nothing.
    AltStage frequencies = base;
    for (int first : Alt_Records) {
        const VfoSide side = first == Store_Vfo_A_Row ? VfoSide::A : VfoSide::B;
        storeFreq(frequencies, first, freqText(s, base, first, side, VfoFrom::Radio));
    }
    require(frequencies == base, "a read's record frequency goes back otherwise than shown");

    // What the user sees of a file, changed to itself, is stored in the form that shows it
    // again, and a second store keeps it.
    AltStage file = rows;
    for (int r = File_Rows; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            file(r, c) = 0;
    const AltStage once = storeAsShown(s, file, VfoFrom::File);
    const AltStage twice = storeAsShown(s, once, VfoFrom::File);
    require(altShown(s, twice, VfoFrom::File) == altShown(s, once, VfoFrom::File),
            "an alternative option editor field shows otherwise once stored again");
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            require(once(r, c) >= 0 && once(r, c) <= 255, "a stored byte is no byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    altStage(data, size);
    return 0;
}
