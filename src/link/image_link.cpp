#include "link/image_link.h"

#include "link/frames.h"
#include "shell/memory_map.h"

namespace zepha::link {

namespace {

constexpr int Rows_Per_Block = Block_Bytes / memmap::Row_Bytes;
constexpr int Reply_Data_Column = 5; // after the radio's 0x06, 'X', address and length

} // namespace

LinkProfile imageLinkProfile(const ImageArea& area) {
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
    p.baseAddress = area.base;
    p.readBlocks = blockAddresses(area.base, area.readBlocks);
    p.readLabel = Block_Read_Label;
    p.writeLabel = Block_Write_Label;
    return p;
}

std::vector<WriteFrame> imageWritePlan(const ImageArea& area, const MemImage& image) {
    const int first = memmap::rowOf(area.base);
    const int frames = area.lastWriteRow - first + 1;
    std::vector<WriteFrame> plan;
    for (int c = 0; c < frames; ++c) {
        const int row = first + c;
        WriteFrame f;
        f.address = static_cast<std::uint16_t>(row * memmap::Row_Bytes);
        for (int col = 0; col < memmap::Row_Bytes; ++col)
            f.data[static_cast<std::size_t>(col)] = static_cast<Byte>(image(row, col));
        f.percent = c * 100 / (frames - 1);
        f.label = c - 1;
        plan.push_back(f);
    }
    return plan;
}

void unpackImageRead(const ImageArea& area, const RxTable& replies, MemImage& image) {
    const int first = memmap::rowOf(area.base);
    for (int k = 0; k < area.readBlocks; ++k)
        for (int i = 0; i < Block_Bytes; ++i)
            image(first + k * Rows_Per_Block + i / memmap::Row_Bytes, i % memmap::Row_Bytes) =
                replies(k + 2, Reply_Data_Column + i);
}

} // namespace zepha::link
