// The record decoders: any bytes decode without reading outside a table, and what a record
// shows, stored back as the editor stores it, shows the same again.

#include "fuzz_support.h"

#include "editors/calibration/adj_block.h"
#include "editors/calibration/adj_rules.h"
#include "editors/channels/channel_record.h"
#include "editors/dtmf/dtmf_rules.h"
#include "editors/five_tone/five_tone_block.h"
#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"
#include "editors/options/option_lists.h"
#include "editors/options/option_rules.h"
#include "editors/options/vfo_rules.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/two_tone/two_tone_block.h"
#include "shell/memory_map.h"
#include "shell/text.h"
#include "shell/tone_tables.h"
#include "shell/val.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

// The fuzzer's bytes as cell values: one byte a cell, or, when the first byte is odd, two bytes
// a cell as any 16-bit value (what a damaged table could hold).
// Round trips are checked for byte values, the only ones the radio or an accepted file can give;
// any value must decode without reading outside a table.
class Cells {
public:
    Cells(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
        if (size_ > 0) {
            wide_ = data_[0] & 1;
            pos_ = 1;
        }
    }
    Int16 next() {
        if (!wide_)
            return pos_ < size_ ? data_[pos_++] : 0xFF;
        std::uint16_t v = 0xFFFF;
        if (pos_ + 1 < size_)
            v = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
        return static_cast<Int16>(v);
    }
    bool wide() const { return wide_; }
    template <class T> void fillRows(T& table, int first, int last, int cols = 16) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < cols; ++c)
                table(r, c) = next();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool wide_ = false;
};

std::u32string wide(const std::string& utf8) {
    // The editors' texts here are ASCII; anything else stands for a character of its own.
    std::u32string out;
    for (unsigned char ch : utf8)
        out.push_back(ch);
    return out;
}

// ---- Channel record and name ----

constexpr int Row = 5; // grid row 5: channel 4
constexpr int Record_Row = Row - 1;
constexpr int Name_Row = chann::Name_Row_Base + Row - 1;

ChannCells showChannel(ProgramState& s) {
    ChannCells cells;
    Disp_Chann_Row(s, Row, cells);
    return cells;
}

// The bits one cell's store writes, per byte of the record (and of the name row for the name).
struct CellBits {
    std::array<int, 16> record{};
    std::array<int, 16> name{};
};
CellBits cellBits(int col) {
    CellBits f;
    auto bytes = [](std::array<int, 16>& row, int first, int count) {
        for (int b = first; b < first + count; ++b)
            row[static_cast<std::size_t>(b)] = 0xFF;
    };
    switch (col) {
    case chann::Col_Band:
        f.record[chann::Band_Sig] = 0xF0;
        break;
    case chann::Col_Rx_Freq:
        bytes(f.record, chann::Rx_Freq, chann::Freq_Bytes);
        break;
    case chann::Col_Tx_Freq:
        bytes(f.record, chann::Tx_Freq, chann::Freq_Bytes);
        break;
    case chann::Col_Rx_Tone:
        bytes(f.record, chann::Rx_Tone, 2);
        break;
    case chann::Col_Tx_Tone:
        bytes(f.record, chann::Tx_Tone, 2);
        break;
    case chann::Col_Power:
        f.record[chann::Power] = chann::Power_Mask;
        break;
    case chann::Col_Bandwidth:
        f.record[chann::Flags] = chann::Wide_Bit;
        break;
    case chann::Col_Ptt_Id:
        f.record[chann::Flags] = chann::Ptt_Id_Mask;
        break;
    case chann::Col_Busy_Lock:
        f.record[chann::Flags] = chann::Busy_Lock_Bit;
        break;
    case chann::Col_Scan_Add:
        f.record[chann::Flags] = chann::Scan_Add_Bit;
        break;
    case chann::Col_Sig_Code:
        f.record[chann::Band_Sig] = chann::Sig_Mask;
        break;
    case chann::Col_Name:
        bytes(f.name, 0, chann::Name_Chars);
        break;
    default:
        break;
    }
    return f;
}

// One cell of a shown channel stored as the user gives it when he puts in what it shows: a list
// cell's item picked from its list, a frequency or the name typed. False where the grid takes
// nothing: a cell no item of its list names, a frequency outside the limits of the row's band,
// an empty transmit frequency, a name on a row without band.
bool storeCell(ProgramState& s, const ChannCells& cells, int col) {
    const std::string& text = cells[static_cast<std::size_t>(col)];
    const bool uhf = cells[chann::Col_Band] == "UHF";
    switch (col) {
    case chann::Col_Rx_Freq:
    case chann::Col_Tx_Freq: {
        const double mhz = Val(text);
        if (text.empty() || mhz < (uhf ? 400 : 130) || mhz > (uhf ? 520 : 180))
            return false;
        std::string typed = text;
        Chann_Encode_Freq(s, Row, col, typed);
        return true;
    }
    case chann::Col_Name:
        if (cells[chann::Col_Band].empty())
            return false;
        Chann_Encode_Name(s, Row, Chann_Name_Cell(text));
        return true;
    default:
        break;
    }
    const std::vector<std::string> items = Chann_Col_List(s, col);
    const auto it = std::find(items.begin(), items.end(), trimBlanks(text));
    if (it == items.end())
        return false;
    Chann_Encode_Choice(s, Row, col, static_cast<int>(it - items.begin()));
    return true;
}

bool keptOutside(const MemImage& now, const MemImage& was, int row,
                 const std::array<int, 16>& bits) {
    for (int b = 0; b < 16; ++b)
        if ((now(row, b) & ~bits[static_cast<std::size_t>(b)]) !=
            (was(row, b) & ~bits[static_cast<std::size_t>(b)]))
            return false;
    return true;
}

void channelRecord(const std::uint8_t* data, std::size_t size) {
    static ProgramState s = startState();
    Cells in(data, size);
    in.fillRows(s.Mem_Image, Record_Row, Record_Row);
    in.fillRows(s.Mem_Image, Name_Row, Name_Row);
    const MemImage given = s.Mem_Image;
    const ChannCells first = showChannel(s);
    if (in.wide())
        return;

    // Showing stores nothing, but an empty channel is emptied whole, with its name.
    const bool empty = given(Record_Row, chann::Rx_Freq) == chann::Empty_Byte;
    for (int row : {Record_Row, Name_Row})
        for (int b = 0; b < 16; ++b)
            require(s.Mem_Image(row, b) == (empty ? chann::Empty_Byte : given(row, b)),
                    "showing a channel changed its bytes");
    require(showChannel(s) == first, "a channel shows otherwise when shown again");
    if (empty)
        return;

    // Each cell stored as it shows writes its own bits only, and the channel shows as it did
    // (but for a frequency off the raster, which is snapped when it is stored).
    const MemImage shown = s.Mem_Image;
    for (int col = chann::Col_Band; col < chann::Col_Count; ++col) {
        if (!storeCell(s, first, col))
            continue;
        const CellBits bits = cellBits(col);
        require(keptOutside(s.Mem_Image, shown, Record_Row, bits.record) &&
                    keptOutside(s.Mem_Image, shown, Name_Row, bits.name),
                "a cell's store wrote outside its field");
        for (int row : {Record_Row - 1, Record_Row + 1, Name_Row - 1, Name_Row + 1})
            require(keptOutside(s.Mem_Image, shown, row, {}), "a cell's store wrote another row");
        ChannCells again = showChannel(s);
        if (col == chann::Col_Rx_Freq || col == chann::Col_Tx_Freq)
            again[static_cast<std::size_t>(col)] = first[static_cast<std::size_t>(col)];
        require(again == first, "a cell stored as it shows shows otherwise");
        for (int row : {Record_Row, Name_Row})
            for (int b = 0; b < 16; ++b)
                s.Mem_Image(row, b) = shown(row, b);
    }
}

// ---- Option block ----

constexpr OptionList Option_Lists[] = {
    OptionList::Combo_tot,    OptionList::Combo_sql,    OptionList::Combo_vox,
    OptionList::Combo_abr,    OptionList::Combo_voice,  OptionList::Combo_dtmfst,
    OptionList::Combo_sc_rev, OptionList::Combo_ptt_id, OptionList::Combo_ptt_lt,
    OptionList::Combo_MDF_A,  OptionList::Combo_MDF_B,  OptionList::Combo_save,
    OptionList::Combo_Tdr_ab, OptionList::Combo_AL_Mode};
constexpr OptionCheck Option_Checks[] = {OptionCheck::Check_tdr, OptionCheck::Check_Beep,
                                         OptionCheck::Check_bcl, OptionCheck::Check_Autolk,
                                         OptionCheck::Check_Lock};
constexpr OptionFlag Option_Flags[] = {OptionFlag::Check_chann_menu, OptionFlag::Check_chann_init,
                                       OptionFlag::Check_Alarm_Sound, OptionFlag::Check_radio};

struct OptionView {
    std::vector<int> items;
    std::vector<bool> ticks;
    VfoSide workBand;
    WorkMode workMode;
    std::string channTotal, pwd;
    bool operator==(const OptionView&) const = default;
};

OptionView showOptions(ProgramState& s) {
    Option_Data_From_Image(s);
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
    std::vector<int> v;
    for (int i = 0; i < memmap::Option_Bytes; ++i)
        v.push_back(
            s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes));
    return v;
}

void setOptionRows(ProgramState& s, const std::vector<int>& v) {
    for (int i = 0; i < memmap::Option_Bytes; ++i)
        s.Mem_Image(memmap::Option_Rows.first + i / memmap::Row_Bytes, i % memmap::Row_Bytes) =
            static_cast<Int16>(v[static_cast<std::size_t>(i)]);
    Option_Data_From_Image(s);
}

// One control's store of what it shows, and the bits of the block that are its own: the store
// may write those only, and writes them as they were when they already said what is shown.
struct OptionStore {
    std::function<void(ProgramState&, const OptionView&)> store;
    std::vector<std::pair<int, int>> own; // byte, mask
    std::function<bool(const std::vector<int>&)> sayShown;
};

std::vector<OptionStore> optionStores(const ProgramState& s) {
    std::vector<OptionStore> v;
    std::size_t i = 0;
    for (OptionList l : Option_Lists) {
        const int b = s.*Option_List_Offset(l);
        v.push_back({[l, i](ProgramState& t, const OptionView& o) {
                         Option_Store_Choice(t, l, o.items[i]);
                     },
                     {{b, 0xFF}},
                     [l, b](const std::vector<int>& r) {
                         return r[static_cast<std::size_t>(b)] < Option_List_Count(l);
                     }});
        ++i;
    }
    i = 0;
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
    const Int16 total = s.Chann_Total;
    for (const OptionStore& st : stores) {
        st.store(s, first);
        const std::vector<int> after = optionRows(s);
        for (int b = 0; b < memmap::Option_Bytes; ++b) {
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
            require(after[i] >= 0 && after[i] <= 255, "an option store wrote no byte");
        }
        OptionView again = showOptions(s);
        // An empty password box stores six zeros, which then show.
        if (first.pwd.empty())
            again.pwd = first.pwd;
        require(again == first, "an option shows otherwise once stored back");
        s.Chann_Total = total;
        setOptionRows(s, rows);
    }
    require(s.Mem_Image == read, "the option rows did not come back");
}

// ---- VFO records ----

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
        // Showing the band sets the band's limits and its range text, and stores nothing.
        std::string range;
        Vfo_Band_Show(s, side, first.items[0], range);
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

// ---- DTMF block ----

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

// ---- FM channel record and band limits ----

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

// ---- Two-tone block ----

// What the window shows: its grids, lists and the decode tones of codes 1..15 (row 15 of the
// tone table only keeps the reset row as read, and a pack writes that row afresh).
bool sameTwoTone(const two_tone::TwoToneData& a, const two_tone::TwoToneData& b) {
    for (int r = 0; r < two_tone::Codes; ++r)
        for (int c = 0; c < 16; ++c)
            if (a.Dec_Tone_Table(r, c) != b.Dec_Tone_Table(r, c))
                return false;
    return a.enc == b.enc && a.encTimes == b.encTimes && a.dec == b.dec &&
           a.resetTime == b.resetTime;
}

void twoToneBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::two_tone;
    static ProgramState s = startState();
    Cells in(data, size);
    Tone2Stage rows;
    in.fillRows(rows, 0, Stage_Rows - 1);
    TwoToneData first;
    Unpack_Stage(s, rows, first);
    if (in.wide())
        return;
    // Shown and packed again with nothing changed: every byte as it came.
    Tone2Stage again = rows;
    Pack_2tone(first, again);
    require(again == rows, "the two-tone block changes when shown and packed again");
    // Every field stored as it shows: what it stores shows the same.
    first.edited = TwoToneEdits();
    TwoToneData second;
    Unpack_Stage(s, Pack_2tone(first), second);
    require(sameTwoTone(first, second), "the two-tone block shows otherwise once packed");
}

// ---- Calibration block ----

// What the calibration window shows of the block, page by page.
struct AdjView {
    std::vector<std::string> boxes;
    std::vector<int> items;
    std::vector<std::string> limits;
    std::vector<int> txAllowed;
    std::string pon1, pon2, version;
    bool operator==(const AdjView&) const = default;
};

AdjView showAdj(const AdjTable& a) {
    using namespace zepha::adj;
    AdjView v;
    for (int band : {Vhf, Uhf}) {
        for (Page page : {Page::High_Power, Page::Low_Power})
            for (int c = 0; c < Point_Boxes; ++c)
                v.boxes.push_back(Box_Text(a(Power_Row(page, band), c)));
        for (int c = 0; c < Squelch_Levels; ++c) {
            v.boxes.push_back(Box_Text(a(Threshold_Row(band), c)));
            v.items.push_back(Squelch_Open_Item(a, band, c));
        }
        const int row = band == Vhf ? zepha::adj::Squelch_Vhf_Row : zepha::adj::Squelch_Uhf_Row;
        v.limits.push_back(Band_Lim_Text(a(row, Limit_Low_Col), a(row, Limit_Low_Col + 1)));
        v.limits.push_back(Band_Lim_Text(a(row, Limit_High_Col), a(row, Limit_High_Col + 1)));
        v.txAllowed.push_back(Tx_Allowed_Value(a, band));
    }
    for (int set : {0, 1})
        for (AudioList l : Audio_Lists)
            v.items.push_back(Audio_Item(a, set, l));
    v.pon1 = Pon_Text(a, Pon_Row, 0);
    v.pon2 = Pon_Text(a, Pon_Row, Pon_Line2_Col);
    v.version = Pon_Text(a, Version_Row, 0);
    return v;
}

// The controls of the window that store into the block, one of each kind and place.
enum class AdjKind { Power, Threshold, Squelch_Open, Audio, Limit, Pon_Line };
struct AdjControl {
    AdjKind kind;
    int band;  // band, audio set or power page-and-band (0..3: the power row)
    int index; // column, level, audio list, upper limit (1) or message line (0, 1)
};

std::vector<AdjControl> adjControls() {
    std::vector<AdjControl> all;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < adj::Point_Boxes; ++c)
            all.push_back({AdjKind::Power, row, c});
    for (int band : {0, 1})
        for (int k = 0; k < 10; ++k) {
            all.push_back({AdjKind::Threshold, band, k});
            all.push_back({AdjKind::Squelch_Open, band, k});
        }
    for (int set : {0, 1})
        for (int l = 0; l < static_cast<int>(std::size(adj::Audio_Lists)); ++l)
            all.push_back({AdjKind::Audio, set, l});
    for (int band : {0, 1})
        for (int upper : {0, 1})
            all.push_back({AdjKind::Limit, band, upper});
    for (int line : {0, 1})
        all.push_back({AdjKind::Pon_Line, 0, line});
    return all;
}

// The bits of the block a control owns, byte by byte, from the block's layout: cell (r, c) of
// the result holds the mask of the bits of byte (r, c) that the control may change.
AdjTable adjOwned(const AdjControl& k) {
    AdjTable m;
    switch (k.kind) {
    case AdjKind::Power:
        m(k.band, k.index) = 0xFF;
        break;
    case AdjKind::Threshold:
        m(10 + k.band, k.index) = 0xFF;
        break;
    case AdjKind::Squelch_Open:
        m(12 + k.band, k.index) = 0xFF;
        break;
    case AdjKind::Audio: {
        const int row = 10 + k.band;
        switch (adj::Audio_Lists[k.index]) {
        case adj::AudioList::Dev_Voice:
            m(row, 10) = 0xFF;
            break;
        case adj::AudioList::Dev_Ctcss:
            m(row, 11) = 0xFF;
            break;
        case adj::AudioList::Dev_Dcs:
            m(row, 12) = 0xFF;
            break;
        case adj::AudioList::Rx_VH:
            m(row, 13) = 0xF0;
            break;
        case adj::AudioList::Rx_VL:
            m(row, 13) = 0x0F;
            break;
        case adj::AudioList::Ctdcs_Bw:
            m(row, 14) = 0xFF;
            m(row, 15) = 0x80;
            break;
        case adj::AudioList::Pre:
            m(row, 15) = 0x08;
            break;
        case adj::AudioList::V_Hpf:
            m(row, 15) = 0x03;
            break;
        case adj::AudioList::V_Lpf:
            m(row, 15) = 0x30;
            break;
        }
        break;
    }
    case AdjKind::Limit:
        m(12 + k.band, 11 + 2 * k.index) = 0xFF;
        m(12 + k.band, 12 + 2 * k.index) = 0xFF;
        break;
    case AdjKind::Pon_Line:
        for (int c = 0; c < 6; ++c)
            m(14, 6 * k.index + c) = 0xFF;
        break;
    }
    return m;
}

std::string trimmedEnds(std::string t) {
    while (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// The user changes one control, as its handler then stores it; the rest of the window shows the
// block as it stood. Checks that the control shows what the user gave.
void adjUserChange(AdjTable& a, const AdjControl& k, Cells& in) {
    using namespace zepha::adj;
    const int pick = in.next() & 0xFF;
    switch (k.kind) {
    case AdjKind::Power:
    case AdjKind::Threshold: {
        const int row = k.kind == AdjKind::Power ? k.band : Threshold_Row(k.band);
        const std::string typed = std::to_string(pick);
        const std::optional<int> v = Box_Value(typed);
        require(v.has_value(), "a typed byte value is refused");
        a(row, k.index) = static_cast<Int16>(*v);
        require(Box_Text(a(row, k.index)) == typed, "a typed power or threshold shows otherwise");
        break;
    }
    case AdjKind::Squelch_Open: {
        const int item = pick % Squelch_Open_Items;
        Squelch_Open_Store(a, k.band, k.index, item);
        require(Squelch_Open_Item(a, k.band, k.index) == item,
                "a chosen opening value shows otherwise");
        break;
    }
    case AdjKind::Audio: {
        const AudioList list = Audio_Lists[k.index];
        const int item = pick % static_cast<int>(Audio_List_Items(list).size());
        Audio_Store(a, k.band, list, item);
        require(Audio_Item(a, k.band, list) == item, "a chosen audio setting shows otherwise");
        break;
    }
    case AdjKind::Limit: {
        // Three typed digits in the box, the other box as the block shows it; a refused limit
        // gives way to the band's bound, which is stored when it passes in turn.
        const int row = Squelch_Vhf_Row + k.band;
        const bool upper = k.index == 1;
        const std::string typed = std::to_string(((pick << 8) | (in.next() & 0xFF)) % 1000);
        std::string low = Band_Lim_Text(a(row, Limit_Low_Col), a(row, Limit_Low_Col + 1));
        std::string high = Band_Lim_Text(a(row, Limit_High_Col), a(row, Limit_High_Col + 1));
        std::string& box = upper ? high : low;
        auto check = [&] {
            return upper ? Check_High(k.band, low, high) : Check_Low(k.band, low, high);
        };
        box = typed;
        box = check() == adj::LimitFault::None ? Limit_Stored_Text(typed)
                                               : Limit_Fallback(k.band, upper);
        if (check() == adj::LimitFault::None) {
            Store_Limit(a, k.band, upper, box);
            const int col = upper ? Limit_High_Col : Limit_Low_Col;
            require(Band_Lim_Text(a(row, col), a(row, col + 1)) == box,
                    "a stored limit shows otherwise");
        }
        break;
    }
    case AdjKind::Pon_Line: {
        static constexpr char Keys[] = "ABZaqz0189+- ";
        std::string typed;
        for (int i = 0; i < pick % 7; ++i)
            typed += Keys[(in.next() & 0xFF) % (sizeof Keys - 1)];
        Pon_Store_Line(a, Pon_Line2_Col * k.index, typed);
        std::string upperCase = typed;
        for (char& ch : upperCase)
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
        require(trimmedEnds(Pon_Text(a, Pon_Row, Pon_Line2_Col * k.index)) ==
                    trimmedEnds(upperCase),
                "a typed message line shows otherwise");
        break;
    }
    }
}

// Any block: showing it (every page) stores nothing, so with no control changed every byte goes
// back as it came. One control the user changes stores its own bits only: every other bit of
// the block, and so what every other control shows, stays as it was.
void calibrationBlock(const std::uint8_t* data, std::size_t size) {
    Cells in(data, size);
    AdjTable a;
    in.fillRows(a, 0, memmap::Adj_Rows - 1);
    const AdjView shown = showAdj(a);
    if (in.wide())
        return;
    const AdjTable read = a;
    require(showAdj(a) == shown && a == read, "showing the calibration block changed it");

    const std::vector<AdjControl> controls = adjControls();
    const AdjControl k = controls[static_cast<std::size_t>(in.next() & 0xFF) % controls.size()];
    adjUserChange(a, k, in);
    const AdjTable owned = adjOwned(k);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            require(((a(r, c) ^ read(r, c)) & ~owned(r, c)) == 0,
                    "a calibration control stored into bits it does not own");
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            require(a(r, c) >= 0 && a(r, c) <= 255, "a stored calibration byte is no byte");
}

// ---- Five-tone block ----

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

// ---- The alternative option editors' stage ----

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
    const std::string_view kind = ZEPHA_FUZZ_KIND;
    if (kind == "channel")
        channelRecord(data, size);
    else if (kind == "option")
        optionBlock(data, size);
    else if (kind == "vfo")
        vfoRecord(data, size);
    else if (kind == "dtmf")
        dtmfBlock(data, size);
    else if (kind == "fm")
        fmRecord(data, size);
    else if (kind == "two_tone")
        twoToneBlock(data, size);
    else if (kind == "calibration")
        calibrationBlock(data, size);
    else if (kind == "five_tone")
        fiveToneBlock(data, size);
    else if (kind == "alt")
        altStage(data, size);
    else
        fail("unknown kind");
    return 0;
}
