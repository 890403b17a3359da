/*
 * Describes how the calibration block moves between the radio and the program: the link profile
 * for reading, the write plan of a prelude followed by row frames, the unpacking of read replies
 * into Adj_Data, and the calibration file. The static_assert ties the file kind used by
 * frm_Adj_Txp to the block's 16 rows at compile time, so a change in either side stops the build.
 */
#include "editors/calibration/adj_link.h"

#include "link/file_kind.h"
#include "link/frames.h"

#include <algorithm>

namespace zepha::adj {

namespace {

using namespace link;

constexpr int Block_Rows = 16;
constexpr int Row_Bytes = 16;
constexpr int Reply_Data_Column = 5; // after the radio's 0x06, 'X', address and length

// The calibration file holds the block.
static_assert(fileKindRows(kindsOpenedIn("frm_Adj_Txp").front()) == Block_Rows);

} // namespace

// The 12 access-code bytes followed by four zeros from the value-initialised array.
std::array<Byte, 16> Adj_Prelude() {
    std::array<Byte, 16> p{};
    std::copy(Adj_Access_Code.begin(), Adj_Access_Code.end(), p.begin());
    return p;
}

LinkProfile adjLinkProfile() {
    LinkProfile p;
    p.entryCode = EntryCode::Comm;
    p.entryMode = EntryMode::Whole;
    p.ident = IdentKind::Ident;
    // The first request and every write frame carry the acknowledgement of the identification.
    p.ackLeads = true;
    p.dropLeadingAck = false;
    p.pacing = Pacing::PerByte;
    p.firstByteMs = 15;
    p.byteMs = 10;
    p.byteWatchMs = 1000;
    p.lastByteWatchMs = 1000;
    p.retryDelayMs = 2000;
    p.retries = 3;
    p.failReport = FailReport::B;
    p.baseAddress = Adj_Base_Address;
    p.readBlocks = blockAddresses(Adj_Base_Address, Read_Blocks);
    p.readLabel = Block_Read_Label;
    p.writeLabel = Block_Write_Label;
    p.unpack = unpackAdjRead;
    return p;
}

// The prelude frame goes first, then rows 0..14 at 0x1F00 + 16r, so row 14 goes to 0x1FE0. The
// percent is computed with integer division: row 0 gives 100/15 = 6 and row 14 gives 100.
std::vector<WriteFrame> adjWritePlan(const AdjTable& block) {
    std::vector<WriteFrame> plan;
    WriteFrame prelude;
    prelude.address = Prelude_Address;
    prelude.data = Adj_Prelude();
    plan.push_back(prelude);
    for (int r = 0; r < Write_Rows; ++r) {
        WriteFrame f;
        f.address = static_cast<std::uint16_t>(Adj_Base_Address + Row_Bytes * r);
        for (int c = 0; c < Row_Bytes; ++c)
            f.data[static_cast<std::size_t>(c)] = static_cast<Byte>(block(r, c));
        // Shown as the row goes out: its share of the rows, and its number from 1.
        f.percent = (r + 1) * 100 / Write_Rows;
        f.label = r + 1;
        plan.push_back(f);
    }
    return plan;
}

// Reply rows from 2 on carry the blocks, their data starting at column 5. With 64-byte blocks,
// byte i = 70 comes from reply row 3, column 11, and lands in Adj_Data row 4, column 6.
void unpackAdjRead(const RxTable& replies, ProgramState& s) {
    for (int i = 0; i < Read_Blocks * Block_Bytes; ++i)
        s.Adj_Data(i / Row_Bytes, i % Row_Bytes) =
            replies(2 + i / Block_Bytes, Reply_Data_Column + i % Block_Bytes);
}

// All 16 rows are saved, the version row included, one Row_Line each.
std::optional<DataFileError> saveAdjFile(const ProgramState& s, const std::string& path) {
    std::string text;
    for (int r = 0; r < Block_Rows; ++r) {
        std::array<Int16, Row_Bytes> row{};
        for (int c = 0; c < Row_Bytes; ++c)
            row[static_cast<std::size_t>(c)] = s.Adj_Data(r, c);
        text += Row_Line(row);
    }
    return writeDataFile(path, text);
}

// On a read error the error is returned and Adj_Data stays unchanged; it is written only after a
// successful read.
std::optional<DataFileError> loadAdjFile(ProgramState& s, const std::string& path) {
    const KindedRead read = readFileOfKind(path, kindsOpenedIn("frm_Adj_Txp"));
    if (read.error)
        return read.error;
    for (int i = 0; i < Block_Rows * Row_Bytes; ++i)
        s.Adj_Data(i / Row_Bytes, i % Row_Bytes) = read.values[static_cast<std::size_t>(i)];
    return std::nullopt;
}

} // namespace zepha::adj
