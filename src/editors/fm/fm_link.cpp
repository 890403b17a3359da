#include "editors/fm/fm_link.h"

#include "link/file_kind.h"
#include "link/frames.h"
#include "link/ident2.h"
#include "shell/memory_map.h"
#include "shell/val.h"

#include <algorithm>
#include <cmath>

namespace zepha::fm {

namespace {

using namespace link;

constexpr int Read_Blocks = 5;
constexpr int Write_Rows = Channel_Count; // rows after the first frame
constexpr int First_Reply_Row = 2;        // reply i in row i + 2
constexpr int Reply_Data_Column = 5;      // after the radio's 0x06, 'X', address and length
constexpr int Reply_Hi_Column = 2;
constexpr int Reply_Lo_Column = 3;
constexpr int Limit_Reply_Row = First_Reply_Row + Read_Blocks - 1;
constexpr int Records_Per_Block = Block_Bytes / Row_Bytes;

// The FM file: its first value, and the values a row line holds beyond the row.
constexpr Int16 File_Row_Count = Channel_Count;
constexpr int File_Row_Pad = 6;
constexpr int File_Row_Values = Row_Bytes + File_Row_Pad;
constexpr int File_Rows = Channel_Count + 1;

// The window's file is laid out so: the count line, the channel lines, and maybe the limit line.
constexpr FileKinds Opened = kindsOpenedIn("frm_FM");
constexpr FileLayout Layout = fileLayout(Opened.front());
static_assert(Opened.size() == 1);
static_assert(Layout.firstValue == File_Row_Count);
static_assert(Layout.lines == Channel_Count && Layout.lines + Layout.moreLines == File_Rows);
static_assert(Layout.lineValues == File_Row_Values);
static_assert(File_Rows == FmStage::rows);

Byte asByte(Int16 v) {
    return static_cast<Byte>(std::clamp<Int16>(v, 0, 0xFF));
}

} // namespace

LinkProfile fmLinkProfile(std::function<void(const std::string& bands)> bands) {
    LinkProfile p;
    useIdent2(p, std::move(bands));
    p.pacing = Pacing::PerByte;
    p.firstByteMs = 15;
    p.byteMs = 10;
    p.byteWatchMs = 2000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 1500;
    p.retries = 3;
    p.failReport = FailReport::B; // status panel 2 only
    p.baseAddress = Chann_Address;
    for (int k = 0; k < Read_Blocks; ++k)
        p.readBlocks.push_back(fmAddress(k * Block_Bytes));
    p.readLabel = Block_Read_Label;
    p.writeLabel = Block_Write_Label;
    return p;
}

std::uint16_t fmAddress(int offset) {
    const auto a = static_cast<std::uint16_t>(Chann_Address + offset);
    return a == Gap_Address ? Limit_Address : a;
}

std::vector<WriteFrame> fmWritePlan(const FmStage& stage) {
    std::vector<WriteFrame> plan;
    for (int r = 0; r <= Write_Rows; ++r) {
        WriteFrame f;
        f.address = fmAddress(r * Row_Bytes);
        for (int c = 0; c < Row_Bytes; ++c)
            f.data[static_cast<std::size_t>(c)] = asByte(stage(r, c));
        // Shown as frame r goes out: r - 1 is the row just acknowledged.
        f.percent = r * 100 / Write_Rows;
        f.label = r - 1;
        plan.push_back(f);
    }
    return plan;
}

FmRead fmUnpack(const RxTable& replies) {
    FmRead out;
    auto record = [&replies](int row, int offset) {
        StageRow r{};
        for (int c = 0; c < Row_Bytes; ++c)
            r[static_cast<std::size_t>(c)] = replies(row, Reply_Data_Column + offset + c);
        return r;
    };
    for (int i = First_Reply_Row; i <= Limit_Reply_Row; ++i) {
        // The grid row of a reply follows from the address it echoes.
        const double at = 16.0 * (replies(i, Reply_Hi_Column) - hiByte(Chann_Address)) +
                          (replies(i, Reply_Lo_Column) - loByte(Chann_Address)) / 16.0 + 1;
        const double n = Round_Half_Even(at);
        if (n < 1 || n > Channel_Count)
            continue;
        const int first = static_cast<int>(n);
        const int records = i < Limit_Reply_Row ? Records_Per_Block : 1;
        for (int k = 0; k < records && first + k <= Channel_Count; ++k) {
            const auto at = static_cast<std::size_t>(first + k - 1);
            out.records[at] = record(i, k * Row_Bytes);
            out.rows[at] = decodeRecord(*out.records[at]);
        }
    }
    out.limitRow = record(Limit_Reply_Row, 0);
    out.limits =
        decodeLimits(std::span<const Int16, Limit_Bytes>(out.limitRow.data(), Limit_Bytes));
    return out;
}

std::string fmFileText(const FmStage& stage) {
    const Int16 count[] = {File_Row_Count};
    return Row_Line(count) + Table_Lines<File_Row_Values>(stage, File_Rows);
}

std::optional<DataFileError> saveFmFile(const FmStage& stage, const std::string& path) {
    return writeDataFile(path, fmFileText(stage));
}

FmFileRead loadFmFile(const std::string& path) {
    FmFileRead out;
    out.stage = emptyStage();
    KindedRead read = readFileOfKind(path, Opened);
    if (read.error) {
        out.error = std::move(read.error);
        return out;
    }
    // The limit row holds its bytes as the radio gave them: an erased limit (255) is saved and
    // loaded as it is, and shown as no limit.
    const auto rows = static_cast<int>(read.values.size()) / Row_Bytes;
    out.withLimits = rows == File_Rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Row_Bytes; ++c)
            out.stage(r, c) = read.values[static_cast<std::size_t>(r * Row_Bytes + c)];
    return out;
}

} // namespace zepha::fm
