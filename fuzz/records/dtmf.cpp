// The DTMF block: any bytes decode without reading outside a table, and what it shows, stored back
// as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/dtmf/dtmf_rules.h"
#include "shell/memory_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// Everything the editor shows of the block, field by field.
std::vector<std::string> shown(const MemImage& m) {
    using namespace zepha::dtmf;
    std::vector<std::string> all;
    for (int g = 0; g < Encode_Groups; ++g)
        all.push_back(Encode_Text(m, g));
    for (int b = 0; b < Code_Box_Count; ++b)
        all.push_back(Code_Text(m, static_cast<CodeBox>(b)));
    auto tick = [](bool on) { return std::string(on ? "1" : "0"); };
    for (int b = 0; b < 4; ++b)
        all.push_back(tick(Flag_Ticked(m, static_cast<FlagBox>(b))));
    all.push_back(tick(Ctrl_En_Ticked(m)));
    for (int who = 0; who < 2; ++who)
        for (int k = 0; k < Rights_Count; ++k)
            all.push_back(tick(Right_Ticked(m, static_cast<RightsOf>(who), k)));
    for (ToneTime t : {ToneTime::On, ToneTime::Off})
        all.push_back(std::to_string(Time_Item(m, t)));
    all.push_back(Group_Code_Text(m));
    return all;
}

// The rows a DTMF control's store is checked over: the block and one row either side.
constexpr int Dtmf_Check_First = memmap::Dtmf_Rows.first - 1;
constexpr int Dtmf_Check_Rows = memmap::Dtmf_Rows.last - memmap::Dtmf_Rows.first + 3;

// Each control of the editor as the user sets it to what it shows of a block: its store, and the
// bits it may write.
struct DtmfControl {
    std::function<void(MemImage&, const MemImage& shownFrom)> store;
    std::array<int, Dtmf_Check_Rows * 16> bits{};
    DtmfControl& allow(int row, int col, int mask) {
        bits[static_cast<std::size_t>((row - Dtmf_Check_First) * 16 + col)] |= mask;
        return *this;
    }
};

std::vector<DtmfControl> dtmfControls() {
    using namespace zepha::dtmf;
    std::vector<DtmfControl> all;
    auto add = [&all](std::function<void(MemImage&, const MemImage&)> store) -> DtmfControl& {
        all.push_back({std::move(store), {}});
        return all.back();
    };
    for (int g = 0; g < Encode_Groups; ++g) {
        DtmfControl& c = add([g](MemImage& m, const MemImage& v) {
            Store_Encode_Group(m, g, wide(Encode_Text(v, g)));
        });
        for (int col = 0; col < 16; ++col) // its whole row, as an encode group is stored
            c.allow(Encode_First_Row + g, col, 0xFF);
    }
    for (int b = 0; b < Code_Box_Count; ++b) {
        const auto box = static_cast<CodeBox>(b);
        DtmfControl& c = add(
            [box](MemImage& m, const MemImage& v) { Store_Code(m, box, wide(Code_Text(v, box))); });
        const FieldPos f = Code_Field(box);
        for (int i = 0; i < Code_Len; ++i)
            c.allow(f.row, f.col + i, 0xFF);
    }
    for (int b = 0; b < 4; ++b) {
        const auto box = static_cast<FlagBox>(b);
        const FlagPos f = Flag_Bit(box);
        add([box](MemImage& m, const MemImage& v) {
            Store_Flag(m, box, Flag_Ticked(v, box));
        }).allow(f.row, Flags_Col, f.bit);
    }
    add([](MemImage& m, const MemImage& v) {
        Store_Ctrl_En(m, Ctrl_En_Ticked(v));
    }).allow(Remote_Row_2, Flags_Col, 0xFF);
    for (int who = 0; who < 2; ++who)
        for (int k = 0; k < Rights_Count; ++k)
            add([who, k](MemImage& m, const MemImage& v) {
                const auto of = static_cast<RightsOf>(who);
                Store_Right(m, of, k, Right_Ticked(v, of, k));
            }).allow(Settings_Row, who == 0 ? Master_Rights_Col : Vice_Rights_Col, 1 << k);
    add([](MemImage& m, const MemImage& v) {
        Store_Time(m, ToneTime::On, Time_Item(v, ToneTime::On));
    }).allow(Settings_Row, Tone_On_Col, 0xFF);
    add([](MemImage& m, const MemImage& v) {
        Store_Time(m, ToneTime::Off, Time_Item(v, ToneTime::Off));
    }).allow(Settings_Row, Tone_Off_Col, 0xFF);
    add([](MemImage& m, const MemImage& v) {
        Store_Group_Code(m, wide(Group_Code_Text(v)));
    }).allow(Settings_Row, Group_Code_Col, 0xFF);
    return all;
}

void dtmfBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::dtmf;
    static MemImage m;
    static const std::vector<DtmfControl> controls = dtmfControls();
    Cells in(data, size);
    in.fillRows(m, memmap::Dtmf_Rows.first, memmap::Dtmf_Rows.last);
    // Showing reads the block only (each field's show takes it as const): what the editor shows
    // and does not change goes back as it came.
    const MemImage read = m;
    const std::vector<std::string> first = shown(m);
    if (in.wide())
        return;

    // Each control set to what it shows writes its own bits only; all of them so set, the block
    // shows as it did.
    MemImage before = m;
    for (const DtmfControl& c : controls) {
        c.store(m, read);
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
    require(shown(m) == first, "a DTMF control set as it shows shows otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dtmfBlock(data, size);
    return 0;
}
