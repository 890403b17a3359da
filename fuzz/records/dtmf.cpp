// The DTMF block: any bytes decode without reading outside a table, and what it shows, stored back
// as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/dtmf/dtmf_rules.h"
#include "shell/memory_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

bool sameView(const dtmf::DtmfView& a, const dtmf::DtmfView& b) {
    return a.encode == b.encode && a.codes == b.codes && a.flags == b.flags &&
           a.ctrlEn == b.ctrlEn && a.rights == b.rights && a.time == b.time &&
           a.groupCode == b.groupCode;
}

// The rows a DTMF control's store is checked over: the block and one row either side.
constexpr int Dtmf_Check_First = memmap::Dtmf_Rows.first - 1;
constexpr int Dtmf_Check_Rows = memmap::Dtmf_Rows.last - memmap::Dtmf_Rows.first + 3;

// Each control of the editor as the user sets it to what it shows: its store, and the bits it
// may write.
struct DtmfControl {
    std::function<void(MemImage&, const dtmf::DtmfView&)> store;
    std::array<int, Dtmf_Check_Rows * 16> bits{};
    DtmfControl& allow(int row, int col, int mask) {
        bits[static_cast<std::size_t>((row - Dtmf_Check_First) * 16 + col)] |= mask;
        return *this;
    }
};

std::vector<DtmfControl> dtmfControls() {
    using namespace zepha::dtmf;
    std::vector<DtmfControl> all;
    auto add = [&all](std::function<void(MemImage&, const DtmfView&)> store) -> DtmfControl& {
        all.push_back({std::move(store), {}});
        return all.back();
    };
    for (int g = 0; g < Encode_Groups; ++g) {
        DtmfControl& c = add([g](MemImage& m, const DtmfView& v) {
            Store_Encode_Group(m, g, wide(v.encode[static_cast<std::size_t>(g)]));
        });
        for (int col = 0; col < 16; ++col) // its whole row, as an encode group is stored
            c.allow(Encode_First_Row + g, col, 0xFF);
    }
    for (int b = 0; b < Code_Box_Count; ++b) {
        const auto box = static_cast<CodeBox>(b);
        DtmfControl& c = add([box, b](MemImage& m, const DtmfView& v) {
            Store_Code(m, box, wide(v.codes[static_cast<std::size_t>(b)]));
        });
        const FieldPos f = Code_Field(box);
        for (int i = 0; i < Code_Len; ++i)
            c.allow(f.row, f.col + i, 0xFF);
    }
    for (int b = 0; b < 4; ++b) {
        const auto box = static_cast<FlagBox>(b);
        const FlagPos f = Flag_Bit(box);
        add([box, b](MemImage& m, const DtmfView& v) {
            Store_Flag(m, box, v.flags[static_cast<std::size_t>(b)]);
        }).allow(f.row, Flags_Col, f.bit);
    }
    add([](MemImage& m, const DtmfView& v) {
        Store_Ctrl_En(m, v.ctrlEn);
    }).allow(Remote_Row_2, Flags_Col, 0xFF);
    for (int who = 0; who < 2; ++who)
        for (int k = 0; k < Rights_Count; ++k)
            add([who, k](MemImage& m, const DtmfView& v) {
                Store_Right(m, static_cast<RightsOf>(who), k,
                            v.rights[static_cast<std::size_t>(who)][static_cast<std::size_t>(k)]);
            }).allow(Settings_Row, who == 0 ? Master_Rights_Col : Vice_Rights_Col, 1 << k);
    add([](MemImage& m, const DtmfView& v) {
        Store_Time(m, ToneTime::On, v.time[0]);
    }).allow(Settings_Row, Tone_On_Col, 0xFF);
    add([](MemImage& m, const DtmfView& v) {
        Store_Time(m, ToneTime::Off, v.time[1]);
    }).allow(Settings_Row, Tone_Off_Col, 0xFF);
    add([](MemImage& m, const DtmfView& v) {
        Store_Group_Code(m, wide(v.groupCode));
    }).allow(Settings_Row, Group_Code_Col, 0xFF);
    return all;
}

void dtmfBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::dtmf;
    static MemImage m;
    static const std::vector<DtmfControl> controls = dtmfControls();
    Cells in(data, size);
    in.fillRows(m, memmap::Dtmf_Rows.first, memmap::Dtmf_Rows.last);
    // Showing reads the block only (the view takes it as const): what the editor shows and does
    // not change goes back as it came.
    const DtmfView first = Dtmf_View(m);
    if (in.wide())
        return;

    // Each control set to what it shows writes its own bits only; all of them so set, the block
    // shows as it did.
    MemImage before = m;
    for (const DtmfControl& c : controls) {
        c.store(m, first);
        for (int r = 0; r < Dtmf_Check_Rows; ++r) {
            // A row at a time: the cells of a row lie side by side.
            const Int16* now = &m(Dtmf_Check_First + r, 0);
            Int16* was = &before(Dtmf_Check_First + r, 0);
            const int* mask = &c.bits[static_cast<std::size_t>(r * 16)];
            for (int col = 0; col < 16; ++col) {
                require((now[col] & ~mask[col]) == (was[col] & ~mask[col]),
                        "a DTMF control's store wrote outside its field");
                was[col] = now[col];
            }
        }
    }
    require(sameView(Dtmf_View(m), first), "a DTMF control set as it shows shows otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dtmfBlock(data, size);
    return 0;
}
