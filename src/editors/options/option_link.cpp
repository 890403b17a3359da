#include "editors/options/option_link.h"

#include "link/frames.h"
#include "shell/memory_map.h"

namespace zepha {

namespace {

using namespace link;

constexpr std::uint16_t Base_Address = 0x0E00;
constexpr int First_Read_Row = memmap::rowOf(Base_Address); // 224
constexpr int Read_Blocks = 5;                              // up to radio 0x0F3F, row 243
constexpr int First_Write_Row = First_Read_Row;
constexpr int Last_Write_Row = 244;
constexpr int Write_Frames = Last_Write_Row - First_Write_Row + 1;
constexpr int Rows_Per_Block = Block_Bytes / memmap::Row_Bytes;
constexpr int Reply_Data_Column = 5; // after the radio's 0x06, 'X', address and length

// A band limit in the identification frame: hundreds digit, then tens * 16 + units.
int bcdLimit(Byte hundreds, Byte tensUnits) {
    return hundreds * 100 + tensUnits / 16 * 10 + tensUnits % 16;
}

} // namespace

LinkProfile optionLinkProfile() {
    LinkProfile p;
    p.entryCode = EntryCode::Comm;
    p.entryMode = EntryMode::Whole;
    p.ident = IdentKind::Ident;
    // The first request and every frame carry the acknowledgement of the identification, but
    // the sender never sends a leading 0x06: the radio answers the first request in its place.
    p.ackLeads = true;
    p.dropLeadingAck = true;
    p.pacing = Pacing::PerByte;
    p.firstByteMs = 15;
    p.byteMs = 20;
    p.byteWatchMs = 2000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 1500;
    p.retries = 1;
    p.failReport = FailReport::A;
    p.baseAddress = Base_Address;
    for (int k = 0; k < Read_Blocks; ++k)
        p.readBlocks.push_back(static_cast<std::uint16_t>(Base_Address + k * Block_Bytes));
    p.readLabel = {"Reading ", " Data Block", "正在读取 ", " 数据块"};
    p.writeLabel = {"Writing  ", "  Data Block", "正在写入  ", "  数据块"};
    p.unpack = unpackOptionRead;
    return p;
}

std::vector<WriteFrame> optionWritePlan(const MemImage& image) {
    std::vector<WriteFrame> plan;
    for (int c = 0; c < Write_Frames; ++c) {
        const int row = First_Write_Row + c;
        WriteFrame f;
        // Every row to its own address: the current-channel row goes to 0x0E70, so the VFO
        // record at 0x0F00 is written once, from its own row.
        f.address = static_cast<std::uint16_t>(row * memmap::Row_Bytes);
        for (int col = 0; col < memmap::Row_Bytes; ++col)
            f.data[static_cast<std::size_t>(col)] = static_cast<Byte>(image(row, col));
        // Shown when frame c goes out: the frames acknowledged so far.
        f.percent = c * 100 / (Write_Frames - 1);
        f.label = c - 1;
        plan.push_back(f);
    }
    return plan;
}

void unpackOptionRead(const RxTable& replies, ProgramState& s) {
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < Block_Bytes; ++i)
            s.Mem_Image(First_Read_Row + k * Rows_Per_Block + i / memmap::Row_Bytes,
                        i % memmap::Row_Bytes) = replies(k + 2, Reply_Data_Column + i);
}

std::string optionIdentified(std::span<const Byte> ident, ProgramState& s) {
    s.Band_A_Low = bcdLimit(ident[1], ident[2]);
    s.Band_A_High = bcdLimit(ident[3], ident[4]);
    std::string panel = " " + std::to_string(static_cast<int>(s.Band_A_Low)) + "-- " +
                        std::to_string(static_cast<int>(s.Band_A_High)) + " MHZ";
    s.Freq_Low = s.Band_A_Low;
    s.Band_A_High += 1;
    s.Freq_High = s.Band_A_High;
    return panel;
}

std::optional<DataFileError> saveMenuFile(const ProgramState& s, const std::string& path) {
    return writeDataFile(path, imageRowsText(s, 0, memmap::Menu_File_Rows - 1));
}

std::optional<DataFileError> loadMenuFile(ProgramState& s, const std::string& path) {
    DataFileRead read = readDataFile(path, memmap::Menu_File_Rows * memmap::Row_Bytes);
    if (read.error)
        return read.error;
    putImageRows(s, 0, memmap::Menu_File_Rows - 1, read.values);
    return std::nullopt;
}

} // namespace zepha
