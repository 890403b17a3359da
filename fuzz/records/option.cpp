// The option block: any bytes decode without reading outside a table, and what it shows, stored
// back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/options/option_lists.h"
#include "editors/options/option_rules.h"
#include "shell/memory_map.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// The order here is the order of OptionView::items and of the first entries optionStores builds.
// Store i reads items[i], so the two sequences must stay in step.
constexpr OptionList Option_Lists[] = {
    OptionList::Combo_tot,    OptionList::Combo_sql,    OptionList::Combo_vox,
    OptionList::Combo_abr,    OptionList::Combo_voice,  OptionList::Combo_dtmfst,
    OptionList::Combo_sc_rev, OptionList::Combo_ptt_id, OptionList::Combo_ptt_lt,
    OptionList::Combo_MDF_A,  OptionList::Combo_MDF_B,  OptionList::Combo_save,
    OptionList::Combo_Tdr_ab, OptionList::Combo_AL_Mode};
// Checks take ticks[0..4] and the flags after them take ticks[5..8]. optionStores relies on this
// by carrying its index on from the checks into the flags.
constexpr OptionCheck Option_Checks[] = {OptionCheck::Check_tdr, OptionCheck::Check_Beep,
                                         OptionCheck::Check_bcl, OptionCheck::Check_Autolk,
                                         OptionCheck::Check_Lock};
constexpr OptionFlag Option_Flags[] = {OptionFlag::Check_chann_menu, OptionFlag::Check_chann_init,
                                       OptionFlag::Check_Alarm_Sound, OptionFlag::Check_radio};

// The defaulted == compares every field. It decides whether a store, shown again, still shows what
// was read.
struct OptionView {
    std::vector<int> items;
    std::vector<bool> ticks;
    VfoSide workBand;
    WorkMode workMode;
    std::string channTotal, pwd;
    bool operator==(const OptionView&) const = default;
};

// Only reads the state. optionBlock requires that the image is unchanged after this runs.
OptionView showOptions(const ProgramState& s) {
    OptionView v;
    for (OptionList l : Option_Lists)
        v.items.push_back(Option_Choice_Item(s, l));
    for (OptionCheck c : Option_Checks)
        v.ticks.push_back(Option_Check_Ticked(s, c));
    for (OptionFlag f : Option_Flags)
        v.ticks.push_back(Option_Flag_Ticked(s, f));
    v.workBand = Option_Work_Band(s);
    v.workMode = Option_Work_Mode(s);
    v.channTotal = Option_Chann_Total_Text(s);
    v.pwd = Option_Menu_Pwd_Text(s);
    return v;
}

// The option rows as the image holds them.
std::vector<int> optionRows(const ProgramState& s) {
    // Byte i of the block lies at row Option_Rows.first + i / Row_Bytes, column i % Row_Bytes.
    // With Row_Bytes of 16, byte 20 would be row first + 1, column 4.
    std::vector<int> v;
    for (int i = 0; i < memmap::Option_Bytes; ++i)
        v.push_back(
            s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes));
    return v;
}

// The inverse of optionRows. v must hold at least Option_Bytes entries.
void setOptionRows(ProgramState& s, const std::vector<int>& v) {
    for (int i = 0; i < memmap::Option_Bytes; ++i)
        s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes) =
            static_cast<Int16>(v[static_cast<std::size_t>(i)]);
}

// One control's store of what it shows, and the bits of the block that are its own: the store
// may write those only, and writes them as they were when they already said what is shown.
struct OptionStore {
    std::function<void(ProgramState&, const OptionView&)> store;
    // Offsets index the vector optionRows returns, so they count from the start of the option
    // block. Two entries on the same byte combine their masks.
    std::vector<std::pair<int, int>> own; // byte, mask
    // Evaluated on the rows as read, before the store runs. True means the store must leave every
    // byte exactly as it was.
    std::function<bool(const std::vector<int>&)> sayShown;
};

// Built once from the start state's offsets. Each entry's lambda captures the view index it
// stores, so entries follow the view's field order.
std::vector<OptionStore> optionStores(const ProgramState& s) {
    std::vector<OptionStore> v;
    std::size_t i = 0;
    for (OptionList l : Option_Lists) {
        // A pointer to the state member holding this list's byte offset.
        const int b = s.*Option_List_Offset(l);
        v.push_back({[l, i](ProgramState& t, const OptionView& o) {
                         Option_Store_Choice(t, l, o.items[i]);
                     },
                     {{b, 0xFF}},
                     [l, b](const std::vector<int>& r) {
                         // A byte below the list's count names an item directly. Any other value
                         // shows as some item, and storing that item may rewrite the whole byte.
                         return r[static_cast<std::size_t>(b)] < Option_List_Count(l);
                     }});
        ++i;
    }
    // Checks index ticks from 0. i is not reset before the flags, so they continue from 5.
    i = 0;
    // This one byte is shared by the four flags and the work band bit 0x80. Each entry owns only
    // its mask, so a store that touches a neighbour's bit fails the check.
    const int byte42 = s.Opt_Offset_Flags;
    for (OptionCheck c : Option_Checks) {
        const int b = c == OptionCheck::Check_tdr      ? s.Opt_Offset_tdr
                      : c == OptionCheck::Check_Beep   ? s.Opt_Offset_Beep
                      : c == OptionCheck::Check_bcl    ? s.Opt_Offset_bcl
                      : c == OptionCheck::Check_Autolk ? s.Opt_Offset_Autolk
                                                       : s.Opt_Offset_Lock;
        v.push_back(
            {[c, i](ProgramState& t, const OptionView& o) {
                 Option_Store_Check(t, c, o.ticks[i] ? 1 : 0);
             },
             {{b, 0xFF}},
             [b](const std::vector<int>& r) { return r[static_cast<std::size_t>(b)] <= 1; }});
        ++i;
    }
    // These masks pair with Option_Flags by position: chann_menu 0x01, chann_init 0x02, alarm
    // sound 0x08, radio 0x10. k advances once per entry.
    constexpr int Flag_Masks[] = {0x01, 0x02, 0x08, 0x10};
    int k = 0;
    for (OptionFlag f : Option_Flags) {
        v.push_back({[f, i](ProgramState& t, const OptionView& o) {
                         Option_Store_Flag(t, f, o.ticks[i] ? 1 : 0);
                     },
                     {{byte42, Flag_Masks[k++]}},
                     [](const std::vector<int>&) { return true; }});
        ++i;
    }
    v.push_back(
        {[](ProgramState& t, const OptionView& o) { Option_Store_Work_Band(t, o.workBand); },
         {{byte42, 0x80}},
         [](const std::vector<int>&) { return true; }});
    const int mode = s.Opt_Offset_Work_Mode;
    v.push_back(
        {[](ProgramState& t, const OptionView& o) { Option_Store_Work_Mode(t, o.workMode); },
         {{mode, 0xFF}},
         [mode](const std::vector<int>& r) { return r[static_cast<std::size_t>(mode)] <= 1; }});
    // A total the field would refuse stores nothing. A password shows only when its six bytes
    // are digits; bytes that are not show an empty box, whose store is six zeros.
    v.push_back({[](ProgramState& t, const OptionView& o) { Chann_Total_Store(t, o.channTotal); },
                 {{s.Opt_Offset_chann_total, 0xFF}},
                 [](const std::vector<int>&) { return true; }});
    std::vector<std::pair<int, int>> pwd;
    // The six password offsets are taken as consecutive and ascending.
    for (int b = s.Opt_Offset_menu_pwd1; b <= s.Opt_Offset_menu_pwd6; ++b)
        pwd.emplace_back(b, 0xFF);
    v.push_back({[](ProgramState& t, const OptionView& o) { Menu_Pwd_Store(t, o.pwd); }, pwd,
                 [first = s.Opt_Offset_menu_pwd1,
                  last = s.Opt_Offset_menu_pwd6](const std::vector<int>& r) {
                     for (int b = first; b <= last; ++b)
                         if (r[static_cast<std::size_t>(b)] > 9)
                             return false;
                     return true;
                 }});
    return v;
}

void optionBlock(const std::uint8_t* data, std::size_t size) {
    // Both statics persist across inputs. Each run restores the option rows, so the next input
    // starts from the same image apart from the rows it fills.
    static ProgramState s = startState();
    static const std::vector<OptionStore> stores = optionStores(s);
    Cells in(data, size);
    in.fillRows(s.Mem_Image, memmap::Option_Rows.first, memmap::Option_Rows.last);
    const MemImage read = s.Mem_Image;
    const OptionView first = showOptions(s);
    require(s.Mem_Image == read, "showing the option block changed the image");
    if (in.wide())
        return;

    // With no control changed nothing is stored. A control's store of what it shows writes its
    // own bits only, as they were where they said so already, and shows the same again.
    const std::vector<int> rows = optionRows(s);
    // Chann_Total lives outside the image and a store may change it, so it is saved here and reset
    // after each store.
    const Int16 total = s.Chann_Total;
    for (const OptionStore& st : stores) {
        // Each store receives the view as first read, as if the user had changed nothing.
        st.store(s, first);
        const std::vector<int> after = optionRows(s);
        for (int b = 0; b < memmap::Option_Bytes; ++b) {
            // The union of the bits this store owns in byte b; every other bit must match the read
            // value.
            int mask = 0;
            for (const auto& [own, m] : st.own)
                if (own == b)
                    mask |= m;
            const auto i = static_cast<std::size_t>(b);
            require((after[i] & ~mask) == (rows[i] & ~mask),
                    "an option store wrote bits of another field");
            if (st.sayShown(rows))
                require(after[i] == rows[i],
                        "an option store changed bytes that said what it shows");
            // A stored value outside 0..255 would not fit the byte the radio holds.
            require(after[i] >= 0 && after[i] <= 255, "an option store wrote no byte");
        }
        OptionView again = showOptions(s);
        // An empty password box stores six zeros, which then show.
        if (first.pwd.empty())
            again.pwd = first.pwd;
        require(again == first, "an option shows otherwise once stored back");
        // Restoring before the next store makes each store start from the read bytes, not from an
        // earlier store's output.
        s.Chann_Total = total;
        setOptionRows(s, rows);
    }
    // This confirms the restore loop left the whole image, not just the option rows, as read.
    require(s.Mem_Image == read, "the option rows did not come back");
}

} // namespace

// The libFuzzer entry point; it returns 0 for every input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    optionBlock(data, size);
    return 0;
}
