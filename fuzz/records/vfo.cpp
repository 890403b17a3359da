// The VFO records: any bytes decode without reading outside a table, and what it shows, stored back
// as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/options/option_lists.h"
#include "editors/options/vfo_rules.h"
#include "shell/memory_map.h"
#include "shell/tone_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

constexpr VfoList Vfo_Lists[] = {VfoList::Band,   VfoList::Rx_Tone, VfoList::Tx_Tone,
                                 VfoList::Offset, VfoList::Step,    VfoList::Sft_D,
                                 VfoList::S_Info, VfoList::Spmute,  VfoList::Optsig,
                                 VfoList::Txp,    VfoList::Wn};

struct VfoView {
    std::string freq;
    std::vector<int> items;
    std::vector<std::string> toneTexts;
    bool operator==(const VfoView&) const = default;
};

VfoView showVfo(const ProgramState& s, VfoSide side) {
    VfoView v;
    v.freq = Vfo_Freq_Text(s, side);
    for (VfoList l : Vfo_Lists)
        v.items.push_back(Vfo_Choice_Item(s, side, l));
    for (VfoList l : {VfoList::Rx_Tone, VfoList::Tx_Tone})
        v.toneTexts.push_back(Vfo_Tone_Show(s, side, l).text);
    return v;
}

int vfoFirstRow(VfoSide side) {
    return side == VfoSide::A ? memmap::Vfo_Rows.first : memmap::Vfo_Rows.first + 2;
}

std::vector<int> vfoRecordBytes(const ProgramState& s, VfoSide side) {
    std::vector<int> v;
    for (int j = 0; j < 32; ++j)
        v.push_back(s.Mem_Image(vfoFirstRow(side) + j / memmap::Row_Bytes, j % memmap::Row_Bytes));
    return v;
}

void setVfoRecordBytes(ProgramState& s, VfoSide side, const std::vector<int>& v) {
    for (int j = 0; j < 32; ++j)
        s.Mem_Image(vfoFirstRow(side) + j / memmap::Row_Bytes, j % memmap::Row_Bytes) =
            static_cast<Int16>(v[static_cast<std::size_t>(j)]);
}

// The bits of the record a list owns, and whether the record's bytes already say what it shows
// (then its store writes them as they are).
struct VfoOwn {
    std::vector<std::pair<int, int>> bits; // byte, mask
    bool sayShown;
};

VfoOwn vfoOwn(VfoList l, const std::vector<int>& r, int item) {
    auto at = [&r](int j) { return r[static_cast<std::size_t>(j)]; };
    switch (l) {
    case VfoList::Band:
        return {{{26, 0xFF}}, at(26) <= 1};
    case VfoList::Rx_Tone:
    case VfoList::Tx_Tone: {
        const int b = l == VfoList::Rx_Tone ? 22 : 24;
        const bool off = item == 0 && at(b) == 0 && at(b + 1) == 0;
        const bool dcs = item > Tone_List_Dcs_Base && at(b + 1) == 0;
        return {{{b, 0xFF}, {b + 1, 0xFF}}, off || dcs};
    }
    case VfoList::Offset: {
        std::vector<std::pair<int, int>> bits;
        int khz = 0;
        bool digits = at(16) == 0;
        for (int j = 16; j < 22; ++j) {
            bits.emplace_back(j, 0xFF);
            digits = digits && at(j) <= 9;
            khz = khz * 10 + std::min(at(j), 9);
        }
        return {bits, digits && khz % Offset_Step_kHz == 0};
    }
    case VfoList::Sft_D:
        return {{{28, 0xF0}}, (at(28) >> 4) < Vfo_List_Count(l)};
    case VfoList::S_Info:
        return {{{28, 0x0F}}, (at(28) & 0x0F) < Vfo_List_Count(l)};
    case VfoList::Spmute:
        return {{{29, 0xF0}}, (at(29) >> 4) < Vfo_List_Count(l)};
    case VfoList::Optsig:
        return {{{29, 0x0F}}, (at(29) & 0x0F) < Vfo_List_Count(l)};
    case VfoList::Step:
        return {{{30, 0xF0}}, (at(30) >> 4) < Vfo_List_Count(l)};
    case VfoList::Txp:
        return {{{31, 0x80}}, true};
    case VfoList::Wn:
        return {{{31, 0x40}}, true};
    }
    return {{}, false};
}

// Only the masked bits differ between two records.
bool onlyBitsDiffer(const std::vector<int>& a, const std::vector<int>& b,
                    const std::vector<std::pair<int, int>>& bits) {
    for (int j = 0; j < 32; ++j) {
        int mask = 0;
        for (const auto& [own, m] : bits)
            if (own == j)
                mask |= m;
        const auto i = static_cast<std::size_t>(j);
        if ((a[i] & ~mask) != (b[i] & ~mask))
            return false;
    }
    return true;
}

void vfoRecord(const std::uint8_t* data, std::size_t size) {
    static ProgramState s = startState();
    Cells in(data, size);
    in.fillRows(s.Mem_Image, memmap::Vfo_Rows.first, memmap::Vfo_Rows.last);
    const MemImage read = s.Mem_Image;
    for (VfoSide side : {VfoSide::A, VfoSide::B}) {
        const VfoView first = showVfo(s, side);
        // The band list's choice of the band shown sets the side's band and its range text,
        // and stores nothing.
        std::string range;
        std::string freq = first.freq;
        Vfo_Band_Follow(s, side, first.items[0], freq, range);
        require(s.Mem_Image == read, "showing a VFO record changed the image");
        if (in.wide())
            continue;
        const std::vector<int> record = vfoRecordBytes(s, side);

        // A list's store of what it shows writes its own bits only, as they were where they said
        // so already, and shows the same again. A tone shown as text has no item to store.
        std::size_t i = 0;
        for (VfoList l : Vfo_Lists) {
            const int item = first.items[i++];
            if (item < 0)
                continue;
            Vfo_Store_Choice(s, side, l, item);
            const std::vector<int> after = vfoRecordBytes(s, side);
            const VfoOwn own = vfoOwn(l, record, item);
            require(onlyBitsDiffer(after, record, own.bits), "a VFO store wrote another field");
            require(!own.sayShown || after == record,
                    "a VFO store changed bytes that said what it shows");
            require(showVfo(s, side) == first, "a VFO list shows otherwise once stored back");
            setVfoRecordBytes(s, side, record);
        }

        // The frequency box normalises what the user leaves in it; after that it stays.
        std::string text = first.freq;
        Vfo_Freq_Check(s, side, text);
        require(onlyBitsDiffer(vfoRecordBytes(s, side), record,
                               {{8, 0xFF},
                                {9, 0xFF},
                                {10, 0xFF},
                                {11, 0xFF},
                                {12, 0xFF},
                                {13, 0xFF},
                                {14, 0xFF},
                                {15, 0xFF}}),
                "the frequency check wrote another field");
        const VfoView checked = showVfo(s, side);
        std::string again = checked.freq;
        Vfo_Freq_Check(s, side, again);
        require(again == text && showVfo(s, side) == checked,
                "a checked VFO frequency changes when checked again");
        setVfoRecordBytes(s, side, record);

        // The repair of what the radio sent touches the frequency only, leaves a frequency in
        // its band as it is, and leaves its own result alone.
        const bool repaired = Vfo_Radio_Repair(s, side);
        const std::vector<int> fixed = vfoRecordBytes(s, side);
        require(repaired ? onlyBitsDiffer(fixed, record,
                                          {{8, 0xFF},
                                           {9, 0xFF},
                                           {10, 0xFF},
                                           {11, 0xFF},
                                           {12, 0xFF},
                                           {13, 0xFF},
                                           {14, 0xFF},
                                           {15, 0xFF}})
                         : fixed == record,
                "the radio repair wrote more than the frequency");
        require(!Vfo_Radio_Repair(s, side) && vfoRecordBytes(s, side) == fixed,
                "a repaired frequency is repaired again");
        if (repaired) {
            // What it put in lies in the band and on the grid, as the box then shows it.
            const std::string shown = Vfo_Freq_Text(s, side);
            std::string checkedText = shown;
            require(Vfo_Freq_Check(s, side, checkedText) == FreqCheck::In_Range &&
                        checkedText == shown && vfoRecordBytes(s, side) == fixed,
                    "a repaired frequency lies outside its band");
        }
        setVfoRecordBytes(s, side, record);
    }
    require(s.Mem_Image == read, "the VFO rows did not come back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vfoRecord(data, size);
    return 0;
}
