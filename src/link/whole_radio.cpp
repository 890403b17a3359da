/*
 * Tidies the image before a whole-radio write and describes the whole-radio read and write.
 * Fix_Cur_Chann and Clear_Empty_Channs change Mem_Image in place. The read and write profiles
 * start from one shared base; the read profile adds its block addresses and unpackWholeRead, which
 * copies the replies into the image and then recounts the channels. wholeWritePlan builds one
 * frame for each image row in Whole_Write_Ranges.
 */
#include "link/whole_radio.h"

#include "link/frames.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

#include <algorithm>

namespace zepha {

void Fix_Cur_Chann(ProgramState& s) {
    constexpr int Side_A_Col = 6;
    constexpr int Side_B_Col = 7;
    constexpr int Cleared_Col = 1;
    const int row = memmap::Cur_Chann_Row;

    int a = s.Mem_Image(row, Side_A_Col);
    int b = s.Mem_Image(row, Side_B_Col);
    // Column 1 of the row is zeroed in every case, whatever the sides held.
    s.Mem_Image(row, Cleared_Col) = 0;
    // An index outside 0..127 (say 200) becomes 0 and is then checked for presence like any other
    // index.
    if (a < 0 || a > 127)
        a = 0;
    if (b < 0 || b > 127)
        b = 0;

    // A channel is present when none of its receive frequency bytes is blank.
    auto present = [&](int n) {
        for (int c = 0; c < 4; ++c)
            if (s.Mem_Image(n, c) == memmap::Blank_Byte)
                return false;
        return true;
    };
    int first = -1;
    // The loop stops at the lowest present channel row, and first keeps it; it stays -1 when no
    // row in Chann_Rows is present.
    for (int n = memmap::Chann_Rows.first; n <= memmap::Chann_Rows.last && first < 0; ++n)
        if (present(n))
            first = n;

    // With no channel present, the byte at Opt_Offset_Work_Mode is zeroed. The offset is split
    // into a row past Option_Rows.first and a byte within that row. Both sides then point at 0.
    if (first < 0) {
        const int mode = s.Opt_Offset_Work_Mode;
        s.Mem_Image(memmap::Option_Rows.first + mode / memmap::Row_Bytes,
                    mode % memmap::Row_Bytes) = 0; // frequency mode
        a = 0;
        b = 0;
    } else {
        if (!present(a))
            a = first;
        if (!present(b))
            b = first;
    }
    s.Mem_Image(row, Side_A_Col) = static_cast<Int16>(a);
    s.Mem_Image(row, Side_B_Col) = static_cast<Int16>(b);
}

void Clear_Empty_Channs(ProgramState& s) {
    // A Chann_Total of 0 still checks channel 0; one above Chann_Count checks only Chann_Count
    // channels.
    const int total = std::clamp<int>(s.Chann_Total, 1, memmap::Chann_Count);
    for (int n = 0; n < total; ++n) {
        const int first = s.Mem_Image(memmap::Chann_Rows.first + n, 0);
        // Only a first byte in 0..Blank_Byte-1 keeps the channel. A negative value or Blank_Byte
        // itself blanks both rows.
        if (first >= 0 && first < memmap::Blank_Byte)
            continue;
        for (int row : {memmap::Chann_Rows.first + n, memmap::Name_Rows.first + n})
            for (int c = 0; c < memmap::Row_Bytes; ++c)
                s.Mem_Image(row, c) = memmap::Blank_Byte;
    }
}

} // namespace zepha

namespace zepha::link {

namespace {

using namespace zepha::memmap;

// This base is shared by read and write. With retries at 0, a failed frame is not sent again.
LinkProfile wholeProfile() {
    LinkProfile p;
    p.entryCode = EntryCode::Comm;
    p.entryMode = EntryMode::Split;
    p.ident = IdentKind::Ident;
    p.pacing = Pacing::WholeFrame;
    p.firstByteMs = 15;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 1000;
    p.retries = 0;
    p.failReport = FailReport::D;
    p.baseAddress = 0x0000;
    return p;
}

// Channel and name rows whose first byte is 0xFF go out in the short form; rows 0, 128 and
// 256 always go out in full.
bool sentEmpty(const MemImage& image, int row) {
    // Rows 0, 128 and 256 fall outside both ranges.
    const bool shortable = (row >= 1 && row <= 127) || (row >= 257 && row <= 384);
    return shortable && image(row, 0) == Blank_Byte;
}

} // namespace

LinkProfile wholeReadProfile() {
    LinkProfile p = wholeProfile();
    p.readBlocks = blockAddresses(p.baseAddress, Whole_Read_Blocks);
    p.readLabel = Block_Read_Label;
    p.unpack = unpackWholeRead;
    return p;
}

LinkProfile wholeWriteProfile() {
    LinkProfile p = wholeProfile();
    p.writeLabel = Block_Write_Label;
    return p;
}

std::vector<WriteFrame> wholeWritePlan(const MemImage& image) {
    constexpr int Last_Row = Whole_Write_Ranges[std::size(Whole_Write_Ranges) - 1].last;
    std::vector<WriteFrame> plan;
    for (const RowRange& range : Whole_Write_Ranges) {
        for (int r = range.first; r <= range.last; ++r) {
            WriteFrame f;
            // A row's radio address is its row number times Row_Bytes.
            f.address = static_cast<std::uint16_t>(r * Row_Bytes);
            for (int c = 0; c < Row_Bytes; ++c)
                f.data[static_cast<std::size_t>(c)] = static_cast<Byte>(image(r, c));
            f.empty = sentEmpty(image, r);
            // The counter names the row being sent; the label the one before it.
            f.percent = r * 100 / Last_Row;
            f.label = r - 1;
            plan.push_back(f);
        }
    }
    return plan;
}

void unpackWholeRead(const RxTable& replies, ProgramState& s) {
    // Each reply holds 'X' in column 1 (checked on arrival) and its 64 data bytes from column 5.
    for (int k = 0; k < Whole_Read_Blocks; ++k)
        for (int i = 0; i < Block_Bytes; ++i)
            s.Mem_Image(k * 4 + i / Row_Bytes, i % Row_Bytes) = replies(k + 2, 5 + i);
    // The prelude row is blanked after the copy, so it overrides what the radio sent.
    for (int c = 0; c < Row_Bytes; ++c)
        s.Mem_Image(Prelude_Row, c) = Blank_Byte;
    // The count runs only after every block is in place.
    Chann_Total_From_Image(s);
}

} // namespace zepha::link
