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
    std::string text = Row_Line(count);
    for (int r = 0; r < File_Rows; ++r) {
        std::array<Int16, File_Row_Values> line{};
        for (int c = 0; c < Row_Bytes; ++c)
            line[static_cast<std::size_t>(c)] = stage(r, c);
        text += Row_Line(line);
    }
    return text;
}

std::optional<DataFileError> saveFmFile(const FmStage& stage, const std::string& path) {
    return writeDataFile(path, fmFileText(stage));
}

namespace {

// More values than a text can hold (each but the last needs a separator after it), so that a
// read of that many takes them all.
std::size_t mostValues(const std::string& text) {
    return (text.size() + 1) / 2 + 1;
}

// The values of each line of a text; lines after the last that holds a value are dropped. Only
// for a text whose every value is known to be a byte.
std::vector<std::vector<Int16>> lineValues(const std::string& text, const std::string& path) {
    std::vector<std::vector<Int16>> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        lines.push_back(readDataText(line, mostValues(line), path).values);
        at = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::vector<LineRun> layoutOf(const std::vector<std::vector<Int16>>& lines) {
    std::vector<LineRun> runs;
    for (const auto& l : lines) {
        if (runs.empty() || runs.back().values != l.size())
            runs.push_back({0, l.size()});
        ++runs.back().lines;
    }
    return runs;
}

// The first value of a line where an FM file holds another: the count line holds 16, a row
// line its 16 values and six 0.
std::optional<OddValue> oddValue(const std::vector<std::vector<Int16>>& lines) {
    if (lines[0][0] != File_Row_Count)
        return OddValue{1, 1, lines[0][0]};
    for (std::size_t i = 1; i < lines.size(); ++i)
        for (std::size_t c = Row_Bytes; c < lines[i].size(); ++c)
            if (lines[i][c] != 0)
                return OddValue{static_cast<int>(i + 1), static_cast<int>(c + 1), lines[i][c]};
    return std::nullopt;
}

std::string layoutText(const std::vector<LineRun>& layout, bool chinese) {
    constexpr std::size_t Runs_Told = 4;
    std::string t;
    for (std::size_t i = 0; i < layout.size() && i < Runs_Told; ++i) {
        const LineRun& r = layout[i];
        const std::string n = std::to_string(r.lines);
        const std::string v = std::to_string(r.values);
        if (chinese)
            t += (i > 0 ? "，其后 " : "") + n + " 行、每行 " + v + " 个数值";
        else
            t += (i > 0 ? ", then " : "") + n + (r.lines == 1 ? " line of " : " lines of ") + v +
                 (r.values == 1 ? " value" : " values");
    }
    if (layout.size() > Runs_Told)
        t += chinese ? "，其后还有更多行" : ", and more lines";
    if (layout.size() == 1 && layout[0].values == static_cast<std::size_t>(Row_Bytes))
        if (const auto kind = fileKindOfRows(layout[0].lines))
            t += chinese ? "（" + fileKindName(*kind, true) + "）"
                         : ", as " + fileKindName(*kind, false) + " does";
    return t;
}

} // namespace

FmFileRead loadFmFile(const std::string& path) {
    FmFileRead out;
    out.stage = emptyStage();
    auto refuse = [&out](DataFileError e) {
        e.wanted = {FileKind::Fm};
        out.error = std::move(e);
        return out;
    };
    std::string text;
    if (auto error = readWholeFile(path, text))
        return refuse(std::move(*error));
    // Every value a byte, wherever it stands; then the lines must be those of an FM file.
    DataFileRead all = readDataText(text, mostValues(text), path);
    if (all.error && all.error->kind != DataFileError::Kind::TooFewNumbers)
        return refuse(std::move(*all.error));
    const std::vector<std::vector<Int16>> lines = lineValues(text, path);
    const std::size_t count = lines.size();
    // The count line, the channel lines and, in a whole file, the limit line.
    constexpr auto Channels_Only = static_cast<std::size_t>(1 + Channel_Count);
    bool laidOut = (count == Channels_Only || count == Channels_Only + 1) && lines[0].size() == 1;
    for (std::size_t i = 1; i < count && laidOut; ++i)
        laidOut = lines[i].size() == static_cast<std::size_t>(File_Row_Values);
    if (!laidOut) {
        out.notFmFile = true;
        out.layout = layoutOf(lines);
        return out;
    }
    if (const auto odd = oddValue(lines)) {
        out.notFmFile = true;
        out.odd = odd;
        return out;
    }
    // The limit row holds its bytes as the radio gave them: an erased limit (255) is saved and
    // loaded as it is, and shown as no limit.
    out.withLimits = count == Channels_Only + 1;
    for (std::size_t i = 1; i < count; ++i)
        for (int c = 0; c < Row_Bytes; ++c)
            out.stage(static_cast<int>(i - 1), c) = lines[i][static_cast<std::size_t>(c)];
    return out;
}

std::string fmFileErrorText(const FmFileRead& read, const std::string& path, bool chinese) {
    if (read.error)
        return dataFileErrorText(*read.error, chinese);
    std::string holds;
    if (!read.odd && read.layout.empty()) {
        holds = chinese ? "此文件没有数值" : "it holds no values";
    } else if (!read.odd) {
        holds = chinese ? "此文件有 " + layoutText(read.layout, true)
                        : "it holds " + layoutText(read.layout, false);
    } else {
        const OddValue& o = *read.odd;
        const std::string v = std::to_string(o.value);
        if (o.line == 1)
            holds = chinese ? "此文件第一行为 " + v : "its first line holds " + v;
        else
            holds = chinese ? "此文件第 " + std::to_string(o.line) + " 行第 " +
                                  std::to_string(o.place) + " 个数值为 " + v
                            : "line " + std::to_string(o.line) + " holds " + v + " as its value " +
                                  std::to_string(o.place);
    }
    return chinese ? "不是 FM 收音机频道文件：" + holds +
                         "；FM 收音机频道文件第一行为 16，其后是 16 行、每行 22 "
                         "个数值（信道的 16 个数值和 6 个 0），最后可再有一行 22 "
                         "个数值的频段范围。未调入任何数据：" +
                         path
                   : "This is not a file of FM radio channels: " + holds +
                         "; an FM radio channel file holds a line with 16, then 16 lines of 22 "
                         "values (a channel's 16 and six 0), and may end with a line of 22 values "
                         "for the band limits. Nothing was loaded: " +
                         path;
}

} // namespace zepha::fm
