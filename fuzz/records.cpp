// The record decoders: any bytes decode without reading outside a table, and what a record
// shows, stored back as the editor stores it, shows the same again.

#include "fuzz_support.h"

#include "editors/calibration/adj_rules.h"
#include "editors/channels/channel_record.h"
#include "editors/dtmf/dtmf_rules.h"
#include "editors/five_tone/five_tone_block.h"
#include "editors/fm/fm_block.h"
#include "editors/fm/fm_rules.h"
#include "editors/options/option_rules.h"
#include "editors/options/vfo_rules.h"
#include "editors/options_alt/alt_codec.h"
#include "editors/options_alt/alt_layout.h"
#include "editors/two_tone/two_tone_block.h"
#include "shell/adj_block.h"
#include "shell/memory_map.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <array>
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

void optionBlock(const std::uint8_t* data, std::size_t size) {
    static ProgramState s = startState();
    Cells in(data, size);
    in.fillRows(s.Mem_Image, memmap::Option_Rows.first, memmap::Option_Rows.last);
    const OptionView first = showOptions(s);
    if (in.wide())
        return;
    std::size_t i = 0;
    for (OptionList l : Option_Lists)
        Option_Store_Choice(s, l, first.items[i++]);
    i = 0;
    for (OptionCheck c : Option_Checks)
        Option_Store_Check(s, c, first.ticks[i++] ? 1 : 0);
    for (OptionFlag f : Option_Flags)
        Option_Store_Flag(s, f, first.ticks[i++] ? 1 : 0);
    Option_Store_Work_Band(s, first.workBand);
    Option_Store_Work_Mode(s, first.workMode);
    Chann_Total_Store(s, first.channTotal); // refused (storing nothing) when out of range
    Menu_Pwd_Store(s, first.pwd);
    require(showOptions(s) == first, "an option shows otherwise once stored back");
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

void storeVfoLists(ProgramState& s, VfoSide side, const VfoView& v) {
    std::size_t i = 0;
    for (VfoList l : Vfo_Lists) {
        const int item = v.items[i++];
        if (item >= 0) // a tone the list does not hold stays as it is
            Vfo_Store_Choice(s, side, l, item);
    }
}

void vfoRecord(const std::uint8_t* data, std::size_t size) {
    static ProgramState s = startState();
    Cells in(data, size);
    in.fillRows(s.Mem_Image, memmap::Vfo_Rows.first, memmap::Vfo_Rows.last);
    for (VfoSide side : {VfoSide::A, VfoSide::B}) {
        const VfoView first = showVfo(s, side);
        if (in.wide())
            continue;
        storeVfoLists(s, side, first);
        require(showVfo(s, side) == first, "a VFO list shows otherwise once stored back");
        // The frequency box normalises what it shows when left; after that it stays.
        std::string text = first.freq;
        Vfo_Freq_Check(s, side, text);
        const VfoView checked = showVfo(s, side);
        std::string again = checked.freq;
        Vfo_Freq_Check(s, side, again);
        require(again == text && showVfo(s, side) == checked,
                "a checked VFO frequency changes when checked again");
    }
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
    FmStage stage = emptyStage();
    in.fillRows(stage, 0, 0);
    in.fillRows(stage, Limit_Row, Limit_Row);
    auto show = [](const FmStage& st) {
        std::array<Int16, Row_Bytes> rec{};
        std::array<Int16, Limit_Bytes> lim{};
        for (int c = 0; c < Row_Bytes; ++c)
            rec[static_cast<std::size_t>(c)] = st(0, c);
        for (int c = 0; c < Limit_Bytes; ++c)
            lim[static_cast<std::size_t>(c)] = st(Limit_Row, c);
        return std::make_pair(decodeRecord(rec), decodeLimits(lim));
    };
    bool digitLimits = true;
    for (int c = 0; c < Limit_Bytes; ++c)
        digitLimits = digitLimits && stage(Limit_Row, c) >= 0 && stage(Limit_Row, c) <= 9;
    const auto first = show(stage);
    if (in.wide())
        return;
    Save_FM_Row(stage, 1, first.first, first.second);
    const auto second = show(stage);
    // A channel whose frequency the grid would take as typed comes back as it was, with a name of
    // up to six characters (a record can hold eight, which the name cell cuts to six). Digits
    // that are none, or a frequency outside the broadcast band, are not the editor's to keep.
    const FreqEntry entry = FM_Freq_Entry(first.first.freq);
    if (entry.kind == FreqEntry::Kind::Accepted && entry.cell == first.first.freq) {
        require(second.first.freq == first.first.freq, "an FM frequency changed when stored back");
        if (first.first.name.size() <= static_cast<std::size_t>(Name_Chars))
            require(second.first.name == first.first.name,
                    "an FM station name changed when stored back");
    }
    if (digitLimits)
        require(second.second == first.second, "an FM band limit changed when stored back");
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
