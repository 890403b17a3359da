// The calibration block: any bytes decode without reading outside a table, and what it shows,
// stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/calibration/adj_rules.h"
#include "shell/memory_map.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calibrationBlock(data, size);
    return 0;
}
