/*
 * Describes the channel editor's transfer with the radio. The read profile asks for each channel
 * block followed by its name block and unpacks the replies into the memory image. The write plan
 * sends each channel's record frame followed by its name frame. Both first clamp the channel count
 * to 1 .. Chann_Count.
 */
#include "editors/channels/chann_link.h"

#include "editors/channels/channel_record.h"
#include "link/frames.h"
#include "shell/frequency.h"
#include "shell/memory_map.h"

#include <algorithm>

namespace zepha::chann {

namespace {

constexpr std::uint16_t Chann_Address = 0x0000;
constexpr std::uint16_t Name_Address = 0x1000;
// How many image rows one link block carries, used to find a channel's block and its offset within
// it.
constexpr int Rows_Per_Block = link::Block_Bytes / memmap::Row_Bytes;
constexpr int Data_Column = 5; // behind the 0x06, 'X', the address and the length

int clampedTotal(int channTotal) {
    // A count of 0 or less becomes 1, so channel 1 is always read and written. A count above
    // Chann_Count is capped there.
    return std::clamp(channTotal, 1, memmap::Chann_Count);
}

link::WriteFrame rowFrame(const MemImage& image, int row, std::uint16_t address, bool shortable) {
    link::WriteFrame f;
    f.address = address;
    for (int c = 0; c < memmap::Row_Bytes; ++c)
        f.data[static_cast<std::size_t>(c)] = static_cast<Byte>(image(row, c));
    // The short form is marked only when the caller allows it and the row's first byte is
    // Empty_Byte.
    f.empty = shortable && image(row, 0) == Empty_Byte;
    return f;
}

void unpack(const RxTable& replies, ProgramState& s) {
    // Replies alternate: channel block i in reply row 2 + 2i, name block i in row 3 + 2i.
    const int total = clampedTotal(s.Chann_Total);
    // Channel n lies in block n / Rows_Per_Block, at column Data_Column + (n % Rows_Per_Block) *
    // Row_Bytes of that block's reply row. Reply rows 0 and 1 are not read here.
    for (int n = 0; n < total; ++n) {
        const int block = n / Rows_Per_Block;
        const int first = Data_Column + (n % Rows_Per_Block) * memmap::Row_Bytes;
        for (int c = 0; c < memmap::Row_Bytes; ++c) {
            s.Mem_Image(n, c) = replies(2 + 2 * block, first + c);
            s.Mem_Image(Name_Row_Base + n, c) = replies(3 + 2 * block, first + c);
        }
    }
}

} // namespace

int Read_Last(int channTotal) {
    // The result is truncated. For example, 10 channels give 2.5 + 0.9 = 3.4, so 3, plus 1 is 4; 8
    // channels give 2.9, so 2, plus 1 is 3.
    return static_cast<int>(channTotal / 4.0 + 0.9) + 1;
}

link::LinkProfile linkProfile(int channTotal) {
    link::LinkProfile p;
    p.entryCode = link::EntryCode::Comm;
    p.entryMode = link::EntryMode::Whole;
    p.ident = link::IdentKind::Ident;
    p.ackLeads = true;
    p.pacing = link::Pacing::WholeFrame;
    p.firstByteMs = 15;
    p.byteWatchMs = 2000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 1500;
    p.retries = 1;
    p.failReport = link::FailReport::A;
    p.baseAddress = Chann_Address;
    // For each i, the channel block address comes first and then the name block address at the
    // same offset. That order is the one unpack relies on.
    for (int i = 0; i < Read_Last(clampedTotal(channTotal)); ++i) {
        p.readBlocks.push_back(static_cast<std::uint16_t>(Chann_Address + i * link::Block_Bytes));
        p.readBlocks.push_back(static_cast<std::uint16_t>(Name_Address + i * link::Block_Bytes));
    }
    p.readLabel = link::Block_Read_Label;
    p.writeLabel = {.prefix = {.en = "Writeing  ", .cn = "正在写入  "},
                    .suffix = {.en = "  Channel", .cn = "  信道"}};
    p.identified = [](std::span<const Byte>, ProgramState& s) {
        // The frame's own limit bytes are not read.
        setRangeFromBandA(s);
    };
    p.unpack = unpack;
    return p;
}

std::vector<link::WriteFrame> writePlan(const MemImage& image, int channTotal) {
    const int total = clampedTotal(channTotal);
    std::vector<link::WriteFrame> plan;
    for (int n = 0; n < total; ++n) {
        link::WriteFrame record = rowFrame(
            image, n, static_cast<std::uint16_t>(Chann_Address + n * memmap::Row_Bytes), n != 0);
        link::WriteFrame name =
            rowFrame(image, Name_Row_Base + n,
                     static_cast<std::uint16_t>(Name_Address + n * memmap::Row_Bytes), true);
        // Progress is shown as channel n goes out, and again (unchanged) with its name.
        record.percent = name.percent = (n + 1) * 100 / total;
        record.label = name.label = n;
        plan.push_back(record);
        plan.push_back(name);
    }
    return plan;
}

} // namespace zepha::chann
