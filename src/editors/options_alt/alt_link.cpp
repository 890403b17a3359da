#include "editors/options_alt/alt_link.h"

#include "link/file_kind.h"
#include "link/frames.h"
#include "link/ident2.h"

#include <algorithm>
#include <array>

namespace zepha::alt {

namespace {

using namespace link;

constexpr std::uint16_t Read_Blocks[] = {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
// Reply rows (reply i in row i + 2) whose blocks are kept, in stage order.
constexpr int Kept_Reply_Rows[] = {2, 3, 5, 6};
constexpr int Reply_Data_Column = 5; // after the radio's 0x06, 'X', address and length
constexpr int Rows_Per_Block = Block_Bytes / Row_Bytes;

constexpr std::uint16_t Write_Addresses[] = {0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00,
                                             0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30};
constexpr int Write_Frames = static_cast<int>(std::size(Write_Addresses));
constexpr int Zero_Frames[] = {4, 5};

// Both editors read their file here, the rows of the file layout.
static_assert(kindsOpenedIn("frm_Adj_Mod") == kindsOpenedIn("frm_Adj_Tune"));
static_assert(fileKindRows(kindsOpenedIn("frm_Adj_Mod").front()) == File_Rows);

} // namespace

LinkProfile altLinkProfile(std::function<void(const std::string& bands)> bands) {
    LinkProfile p;
    useIdent2(p, std::move(bands));
    p.leadAckChecked = true;
    p.pacing = Pacing::PerByte;
    p.firstByteMs = 15;
    p.byteMs = 10;
    p.byteWatchMs = 2000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 1500;
    p.retries = 3;
    p.failReport = FailReport::B; // status panel 2 only
    p.baseAddress = Base_Address;
    p.readBlocks.assign(std::begin(Read_Blocks), std::end(Read_Blocks));
    p.readLabel = Block_Read_Label;
    p.writeLabel = Block_Write_Label;
    return p;
}

std::vector<WriteFrame> altWritePlan(const AltStage& stage) {
    std::vector<WriteFrame> plan;
    const int last = Write_Frames - 1;
    for (int n = 0; n < Write_Frames; ++n) {
        WriteFrame f;
        f.address = Write_Addresses[n];
        // Frames 4 and 5 are the two rows of zeros before the records, whatever a file held in
        // those rows.
        const bool zeros = n == Zero_Frames[0] || n == Zero_Frames[1];
        for (int c = 0; c < Row_Bytes; ++c)
            f.data[static_cast<std::size_t>(c)] =
                zeros ? 0 : static_cast<Byte>(std::clamp<Int16>(stage(n, c), 0, 0xFF));
        // Shown as frame n goes out: n - 1 is the frame just acknowledged.
        f.percent = n * 100 / last;
        f.label = n - 1;
        plan.push_back(f);
    }
    return plan;
}

AltStage altUnpack(const RxTable& replies) {
    AltStage st;
    int row = 0;
    for (int reply : Kept_Reply_Rows)
        for (int j = 0; j < Rows_Per_Block; ++j, ++row)
            for (int k = 0; k < Row_Bytes; ++k)
                st(row, k) = replies(reply, Reply_Data_Column + Row_Bytes * j + k);
    return st;
}

std::string altFileText(const AltStage& stage) {
    return Table_Lines(stage, File_Rows);
}

std::optional<DataFileError> saveAltFile(const AltStage& stage, const std::string& path) {
    return writeDataFile(path, altFileText(stage));
}

AltFileRead loadAltFile(const std::string& path) {
    KindedRead read = readFileOfKind(path, kindsOpenedIn("frm_Adj_Mod"));
    if (read.error)
        return {{}, read.error};
    return {std::move(read.values), std::nullopt};
}

} // namespace zepha::alt
