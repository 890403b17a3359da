#include "editors/dtmf/dtmf_link.h"

#include "link/frames.h"
#include "shell/memory_map.h"

namespace zepha::dtmf {

namespace {

using namespace link;

constexpr std::uint16_t Base_Address = 0x0B00;
constexpr int First_Row = memmap::rowOf(Base_Address); // 176
constexpr int Read_Blocks = 7;                         // to radio 0x0CBF, row 203
constexpr int Last_Write_Row = 204;
constexpr int Write_Frames = Last_Write_Row - First_Row + 1;
constexpr int Rows_Per_Block = Block_Bytes / memmap::Row_Bytes;
constexpr int Reply_Data_Column = 5; // after the radio's 0x06, 'X', address and length

} // namespace

LinkProfile dtmfLinkProfile() {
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
    p.unpack = unpackDtmfRead;
    return p;
}

std::vector<WriteFrame> dtmfWritePlan(const MemImage& image) {
    std::vector<WriteFrame> plan;
    for (int c = 0; c < Write_Frames; ++c) {
        const int row = First_Row + c;
        WriteFrame f;
        f.address = static_cast<std::uint16_t>(row * memmap::Row_Bytes);
        for (int col = 0; col < memmap::Row_Bytes; ++col)
            f.data[static_cast<std::size_t>(col)] = static_cast<Byte>(image(row, col));
        // Shown when frame c goes out: the share of rows framed so far, the row just answered.
        f.percent = c * 100 / (Write_Frames - 1);
        f.label = c - 1;
        plan.push_back(f);
    }
    return plan;
}

void unpackDtmfRead(const RxTable& replies, ProgramState& s) {
    for (int k = 0; k < Read_Blocks; ++k)
        for (int i = 0; i < Block_Bytes; ++i)
            s.Mem_Image(First_Row + k * Rows_Per_Block + i / memmap::Row_Bytes,
                        i % memmap::Row_Bytes) = replies(k + 2, Reply_Data_Column + i);
}

} // namespace zepha::dtmf
