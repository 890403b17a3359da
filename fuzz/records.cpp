// The record decoders: any bytes decode without reading outside a table, and what a record
// shows, stored back as the editor stores it, shows the same again.

#include "fuzz_support.h"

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
#include "shell/adj_block.h"
#include "shell/memory_map.h"
#include "shell/tone_tables.h"
#include "shell/val.h"

#include <algorithm>
#include <cstdint>
#include <functional>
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

ChannCells showChannel(ProgramState& s) {
    ChannCells cells;
    Disp_Chann_Row(s, Row, cells);
    return cells;
}

// Each cell stored back as the grid's editors store it (lists by their item, frequencies as
// typed, the name as shown).
void storeChannel(ProgramState& s, const ChannCells& cells) {
    if (cells[chann::Col_Rx_Freq].empty())
        return; // an empty channel has nothing to store
    for (int col : {chann::Col_Band, chann::Col_Rx_Tone, chann::Col_Tx_Tone, chann::Col_Power,
                    chann::Col_Bandwidth, chann::Col_Ptt_Id, chann::Col_Busy_Lock,
                    chann::Col_Scan_Add, chann::Col_Sig_Code}) {
        const std::vector<std::string> items = Chann_Col_List(s, col);
        const auto it = std::find(items.begin(), items.end(), cells[static_cast<std::size_t>(col)]);
        if (it != items.end())
            Chann_Encode_Choice(s, Row, col, static_cast<int>(it - items.begin()));
    }
    // A frequency cell takes only what lies within the limits.
    auto inLimits = [&s](const std::string& t) {
        const double mhz = Val(t);
        return mhz >= s.Freq_Low && mhz <= s.Freq_High;
    };
    std::string rx = cells[chann::Col_Rx_Freq];
    if (inLimits(rx))
        Chann_Encode_Freq(s, Row, chann::Col_Rx_Freq, rx);
    std::string tx = cells[chann::Col_Tx_Freq];
    if (tx.empty())
        Chann_Encode_No_Tx_Freq(s, Row);
    else if (inLimits(tx))
        Chann_Encode_Freq(s, Row, chann::Col_Tx_Freq, tx);
    Chann_Encode_Name(s, Row, cells[chann::Col_Name]);
}

void channelRecord(const std::uint8_t* data, std::size_t size) {
    static ProgramState s = startState();
    Cells in(data, size);
    in.fillRows(s.Mem_Image, Row - 1, Row - 1);
    in.fillRows(s.Mem_Image, chann::Name_Row_Base + Row - 1, chann::Name_Row_Base + Row - 1);
    const ChannCells first = showChannel(s);
    if (in.wide())
        return;
    storeChannel(s, first);
    const ChannCells second = showChannel(s);
    // A frequency off the channel raster is snapped when stored; everything else shows as it
    // was, and from then on the frequencies too.
    for (int col = 1; col < chann::Col_Count; ++col)
        if (col != chann::Col_Rx_Freq && col != chann::Col_Tx_Freq)
            require(first[static_cast<std::size_t>(col)] == second[static_cast<std::size_t>(col)],
                    "a channel cell changed when stored back");
    storeChannel(s, second);
    require(showChannel(s) == second, "a stored channel does not show the same again");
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
    // A total the field would refuse, and a password of other than six digits, store nothing.
    v.push_back({[](ProgramState& t, const OptionView& o) { Chann_Total_Store(t, o.channTotal); },
                 {{s.Opt_Offset_chann_total, 0xFF}},
                 [](const std::vector<int>&) { return true; }});
    std::vector<std::pair<int, int>> pwd;
    for (int b = s.Opt_Offset_menu_pwd1; b <= s.Opt_Offset_menu_pwd6; ++b)
        pwd.emplace_back(b, 0xFF);
    v.push_back({[](ProgramState& t, const OptionView& o) { Menu_Pwd_Store(t, o.pwd); }, pwd,
                 [](const std::vector<int>&) { return true; }});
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
        require(showOptions(s) == first, "an option shows otherwise once stored back");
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

void dtmfBlock(const std::uint8_t* data, std::size_t size) {
    using namespace zepha::dtmf;
    static MemImage m;
    Cells in(data, size);
    in.fillRows(m, memmap::Dtmf_Rows.first, memmap::Dtmf_Rows.last);
    const DtmfView first = Dtmf_View(m);
    if (in.wide())
        return;

    // Showing the block writes back what it shows; that shows the same, and once written it
    // stays as it is.
    MemImage shown = m;
    Dtmf_Normalise(shown);
    require(sameView(Dtmf_View(shown), first), "showing the DTMF block changed what it shows");
    MemImage twice = shown;
    Dtmf_Normalise(twice);
    require(twice == shown, "showing the DTMF block twice changed it again");

    // Every field stored back from what it shows.
    for (int g = 0; g < Encode_Groups; ++g)
        Store_Encode_Group(m, g, wide(first.encode[static_cast<std::size_t>(g)]));
    for (int b = 0; b < Code_Box_Count; ++b)
        Store_Code(m, static_cast<CodeBox>(b), wide(first.codes[static_cast<std::size_t>(b)]));
    for (int f = 0; f < 4; ++f)
        Store_Flag(m, static_cast<FlagBox>(f), first.flags[static_cast<std::size_t>(f)]);
    Store_Ctrl_En(m, first.ctrlEn);
    for (int who = 0; who < 2; ++who)
        for (int k = 0; k < Rights_Count; ++k)
            Store_Right(m, static_cast<RightsOf>(who), k,
                        first.rights[static_cast<std::size_t>(who)][static_cast<std::size_t>(k)]);
    Store_Time(m, ToneTime::On, first.time[0]);
    Store_Time(m, ToneTime::Off, first.time[1]);
    Store_Group_Code(m, wide(first.groupCode));
    require(sameView(Dtmf_View(m), first), "a DTMF field shows otherwise once stored back");
}

// ---- FM channel record and band limits ----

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
    std::string pon1, pon2;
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
    return v;
}

// Every field stored back from what it shows, as its box, list or line stores it.
void storeAdj(AdjTable& a, const AdjView& v) {
    using namespace zepha::adj;
    std::size_t box = 0, item = 0;
    for (int band : {Vhf, Uhf}) {
        for (Page page : {Page::High_Power, Page::Low_Power})
            for (int c = 0; c < Point_Boxes; ++c)
                if (const auto n = Box_Value(v.boxes[box++]))
                    a(Power_Row(page, band), c) = static_cast<Int16>(*n);
        for (int c = 0; c < Squelch_Levels; ++c) {
            if (const auto n = Box_Value(v.boxes[box++]))
                a(Threshold_Row(band), c) = static_cast<Int16>(*n);
            if (v.items[item] >= 0)
                Squelch_Open_Store(a, band, c, v.items[item]);
            ++item;
        }
    }
    for (int set : {0, 1})
        for (AudioList l : Audio_Lists) {
            if (v.items[item] >= 0)
                Audio_Store(a, set, l, v.items[item]);
            ++item;
        }
    Store_Limits(a, adj::LimitTexts{{v.limits[0], v.limits[2]}, {v.limits[1], v.limits[3]}});
    Pon_Store_Line(a, 0, v.pon1);
    Pon_Store_Line(a, Pon_Line2_Col, v.pon2);
}

void calibrationBlock(const std::uint8_t* data, std::size_t size) {
    Cells in(data, size);
    AdjTable a;
    in.fillRows(a, 0, memmap::Adj_Rows - 1);
    const AdjView first = showAdj(a);
    if (in.wide())
        return;
    storeAdj(a, first);
    AdjView second = showAdj(a);
    // A power-on line is re-centred when shown, which may leave a blank at its end.
    auto withoutEndBlank = [](std::string t) {
        if (!t.empty() && t.back() == ' ')
            t.pop_back();
        return t;
    };
    AdjView firstLines = first;
    firstLines.pon1 = withoutEndBlank(first.pon1);
    firstLines.pon2 = withoutEndBlank(first.pon2);
    AdjView secondLines = second;
    secondLines.pon1 = withoutEndBlank(second.pon1);
    secondLines.pon2 = withoutEndBlank(second.pon2);
    require(secondLines == firstLines, "a calibration field shows otherwise once stored back");
    storeAdj(a, second);
    require(showAdj(a) == second, "a stored calibration field changes when stored again");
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
    // A code whose first digits are missing moves up when packed (its cell is trimmed); from
    // then on, what the window shows packs to rows that show the same.
    FiveToneData first;
    Unpack_Stage(s, rows, first);
    if (in.wide())
        return;
    Tone5Stage packed = rows;
    Pack_5tone(s, first, packed);
    FiveToneData second;
    Unpack_Stage(s, packed, second);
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
    AltStage read;
    in.fillRows(read, 0, Stage_Rows - 1);
    // As a read leaves it, then as a store (for the write and the file) leaves it. The first
    // store takes the texts as the window shows them (a password of bytes above 9 gives its first
    // six digits, a limit its first three); what it stored shows the same when stored again.
    if (in.wide()) {
        decodeOptions(s, read);
        decodeVfo(s, read, Read_Vfo_A_Row, VfoSide::A, VfoFrom::Radio);
        decodeVfo(s, read, Read_Vfo_B_Row, VfoSide::B, VfoFrom::Radio);
        return;
    }
    const AltStage once = storeStage(
        s, decodeOptions(s, read), decodeVfo(s, read, Read_Vfo_A_Row, VfoSide::A, VfoFrom::Radio),
        decodeVfo(s, read, Read_Vfo_B_Row, VfoSide::B, VfoFrom::Radio));
    const OptionValues options = decodeOptions(s, once);
    const VfoValues a = decodeVfo(s, once, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File);
    const VfoValues b = decodeVfo(s, once, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File);
    const AltStage stored = storeStage(s, options, a, b);
    require(sameOptions(decodeOptions(s, stored), options),
            "an alternative option shows otherwise once stored again");
    require(sameVfo(decodeVfo(s, stored, Store_Vfo_A_Row, VfoSide::A, VfoFrom::File), a) &&
                sameVfo(decodeVfo(s, stored, Store_Vfo_B_Row, VfoSide::B, VfoFrom::File), b),
            "an alternative VFO field shows otherwise once stored again");
    for (int r = 0; r < Stage_Rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            require(stored(r, c) >= 0 && stored(r, c) <= 255, "a stored byte is no byte");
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
