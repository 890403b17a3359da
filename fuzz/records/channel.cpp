// The channel record and its name: any bytes decode without reading outside a table, and what it
// shows, stored back as the editor stores it, shows the same again.

#include "records/cells.h"

#include "editors/channels/channel_record.h"
#include "shell/text.h"
#include "shell/val.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

constexpr int Row = 5; // grid row 5: channel 4
constexpr int Record_Row = Row - 1;
constexpr int Name_Row = chann::Name_Row_Base + Row - 1;

ChannCells showChannel(const ProgramState& s) {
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

    // Showing stores nothing, not even into an empty channel's leftovers.
    require(s.Mem_Image == given, "showing a channel changed the image");
    require(showChannel(s) == first, "a channel shows otherwise when shown again");
    if (Chann_Is_Empty(s, Row))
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    channelRecord(data, size);
    return 0;
}
