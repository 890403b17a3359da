#include "link/file_kind.h"

#include "shell/memory_map.h"

#include <algorithm>

namespace zepha {

namespace {

constexpr std::size_t Row_Values = 16;

// --- What ties the table together ---

constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < std::size(File_Kinds); ++i)
        if (File_Kinds[i].kind != static_cast<FileKind>(i))
            return false;
    return true;
}
static_assert(inKindOrder(), "fileKindRow finds a kind by its place");

// Every kind is told apart by its number of values, with or without the lines that may follow.
constexpr bool countsDiffer() {
    for (const FileKindRow& a : File_Kinds)
        for (const FileKindRow& b : File_Kinds)
            if (a.kind != b.kind && (b.layout.holdsValues(a.layout.values(false)) ||
                                     b.layout.holdsValues(a.layout.values(true))))
                return false;
    return true;
}
static_assert(countsDiffer(), "two kinds of file hold the same number of values");

// Whether `text` is the number `n` followed by `tail`.
constexpr bool numberThen(std::string_view text, int n, std::string_view tail) {
    if (!text.ends_with(tail))
        return false;
    const std::string_view digits = text.substr(0, text.size() - tail.size());
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    return !digits.empty() && digits[0] != '0' && v == n;
}
// A file of rows tells its number of rows.
constexpr bool rowTextsTellRows() {
    for (const FileKindRow& k : File_Kinds)
        if (!k.layout.byLines() &&
            !(numberThen(k.layoutText.en, k.layout.lines, " rows of 16 values") &&
              numberThen(k.layoutText.cn, k.layout.lines, " 行，每行 16 个数值")))
            return false;
    return true;
}
static_assert(rowTextsTellRows());

// A kind read line by line is read alone: its reader does not count values.
constexpr bool lineKindsAlone() {
    for (const WindowFiles& w : Window_Files)
        for (FileKind k : w.kinds)
            if (fileLayout(k).byLines() && w.kinds.size() != 1)
                return false;
    return true;
}
static_assert(lineKindsAlone());

// The image files hold the image's rows from row 0.
static_assert(fileKindRows(FileKind::Channel) == memmap::Chann_File_Rows);
static_assert(fileKindRows(FileKind::Option) == memmap::Menu_File_Rows);
static_assert(fileKindRows(FileKind::Calibration) == memmap::Adj_Rows);

// --- Messages ---

// A Chinese name as it follows Chinese text: with a blank before a Latin start ("FM").
std::string afterChinese(const std::string& name) {
    return !name.empty() && static_cast<unsigned char>(name[0]) < 0x80 ? " " + name : name;
}

std::string wantedText(const std::vector<FileKind>& wanted, bool chinese) {
    std::string t;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i > 0)
            t += chinese ? "或" : " or ";
        t += fileKindName(wanted[i], chinese) + (chinese ? "（" : " (") +
             fileKindRow(wanted[i]).layoutText.in(chinese) + (chinese ? "）" : ")");
    }
    return t;
}

// How the lines of a file are filled: "16 lines of 16 values, as a calibration file does".
std::string linesText(const std::vector<LineRun>& runs, bool chinese) {
    constexpr std::size_t Runs_Told = 4;
    std::string t;
    for (std::size_t i = 0; i < runs.size() && i < Runs_Told; ++i) {
        const LineRun& r = runs[i];
        const std::string n = std::to_string(r.lines);
        const std::string v = std::to_string(r.values);
        if (chinese)
            t += (i > 0 ? "，其后 " : "") + n + " 行、每行 " + v + " 个数值";
        else
            t += (i > 0 ? ", then " : "") + n + (r.lines == 1 ? " line of " : " lines of ") + v +
                 (r.values == 1 ? " value" : " values");
    }
    if (runs.size() > Runs_Told)
        t += chinese ? "，其后还有更多行" : ", and more lines";
    if (runs.size() == 1 && runs[0].values == Row_Values)
        if (const auto kind = fileKindOfRows(runs[0].lines))
            t += chinese ? "（" + fileKindName(*kind, true) + "）"
                         : ", as " + fileKindName(*kind, false) + " does";
    return t;
}

// --- Reading ---

// More values than a text can hold (each but the last needs a separator after it), so that a
// read of that many takes them all.
std::size_t mostValues(std::string_view text) {
    return (text.size() + 1) / 2 + 1;
}

// The values of each line of a text; lines after the last that holds a value are dropped. Only
// for a text whose every value is known to be a byte.
std::vector<std::vector<Int16>> lineValues(std::string_view text, const std::string& path) {
    std::vector<std::vector<Int16>> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        lines.push_back(readDataText(line, mostValues(line), path).values);
        at = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::vector<LineRun> runsOf(const std::vector<std::vector<Int16>>& lines) {
    std::vector<LineRun> runs;
    for (const auto& l : lines) {
        if (runs.empty() || runs.back().values != l.size())
            runs.push_back({0, l.size()});
        ++runs.back().lines;
    }
    return runs;
}

// The first value where a file laid out as `layout` holds another: its first line holds the
// first value, a longer line 0 after its row.
std::optional<OddValue> oddValue(const std::vector<std::vector<Int16>>& lines,
                                 const FileLayout& layout) {
    std::size_t i = 0;
    if (layout.firstValue) {
        if (lines[0][0] != *layout.firstValue)
            return OddValue{1, 1, lines[0][0]};
        i = 1;
    }
    for (; i < lines.size(); ++i)
        for (std::size_t c = Row_Values; c < lines[i].size(); ++c)
            if (lines[i][c] != 0)
                return OddValue{static_cast<int>(i + 1), static_cast<int>(c + 1), lines[i][c]};
    return std::nullopt;
}

// A text whose every value is a byte, as a file of a kind read line by line: its lines must be
// those of the layout, and hold what it holds.
KindedRead readLines(std::string_view text, const std::string& path, FileKind kind) {
    const FileLayout& layout = fileLayout(kind);
    const std::vector<std::vector<Int16>> lines = lineValues(text, path);
    const std::size_t first = layout.firstValue ? 1 : 0;
    const auto least = first + static_cast<std::size_t>(layout.lines);
    const auto most = least + static_cast<std::size_t>(layout.moreLines);
    bool laidOut =
        lines.size() >= least && lines.size() <= most && (first == 0 || lines[0].size() == 1);
    for (std::size_t i = first; i < lines.size() && laidOut; ++i)
        laidOut = lines[i].size() == static_cast<std::size_t>(layout.lineValues);

    KindedRead out;
    const std::optional<OddValue> odd = laidOut ? oddValue(lines, layout) : std::nullopt;
    if (!laidOut || odd) {
        DataFileError e{DataFileError::Kind::OtherLayout, path, 0, {}};
        e.odd = odd;
        if (!laidOut)
            e.lines = runsOf(lines);
        out.error = std::move(e);
        return out;
    }
    for (std::size_t i = first; i < lines.size(); ++i)
        out.values.insert(out.values.end(), lines[i].begin(),
                          lines[i].begin() + static_cast<std::ptrdiff_t>(Row_Values));
    out.kind = kind;
    return out;
}

} // namespace

std::optional<FileKind> fileKindOf(const std::vector<Int16>& values) {
    for (const FileKindRow& k : File_Kinds) {
        const FileLayout& l = k.layout;
        if (l.holdsValues(values.size()) && (!l.firstValue || values.front() == *l.firstValue))
            return k.kind;
    }
    return std::nullopt;
}

std::optional<FileKind> fileKindOfRows(int rows) {
    for (const FileKindRow& k : File_Kinds)
        if (!k.layout.byLines() && k.layout.lines == rows)
            return k.kind;
    return std::nullopt;
}

std::string fileKindName(FileKind kind, bool chinese) {
    return fileKindRow(kind).name.in(chinese);
}

KindedRead readFileOfKind(const std::string& path, FileKinds wanted) {
    auto refuse = [&](DataFileError e) {
        e.wanted.assign(wanted.begin(), wanted.end());
        KindedRead out;
        out.error = std::move(e);
        return out;
    };
    std::string text;
    if (auto error = readWholeFile(path, text))
        return refuse(std::move(*error));
    // Every number of the file, each a byte wherever it stands.
    DataFileRead read = readDataText(text, mostValues(text), path);
    if (read.error && read.error->kind != DataFileError::Kind::TooFewNumbers)
        return refuse(std::move(*read.error));
    if (wanted.size() == 1 && fileLayout(wanted.front()).byLines()) {
        KindedRead lines = readLines(text, path, wanted.front());
        return lines.error ? refuse(std::move(*lines.error)) : lines;
    }
    const std::optional<FileKind> found = fileKindOf(read.values);
    if (found && wanted.contains(*found)) {
        KindedRead out;
        out.values = std::move(read.values);
        out.kind = *found;
        return out;
    }
    DataFileError e{DataFileError::Kind::WrongKind, path, read.values.size(), {}};
    e.found = found;
    return refuse(std::move(e));
}

std::string refusalEnd(const DataFileError& e, bool chinese) {
    if (chinese) {
        std::string only;
        if (!e.wanted.empty()) {
            only = "此处只能打开" + afterChinese(wantedText(e.wanted, true)) + "。";
        }
        return only + "未调入任何数据：" + e.path;
    }
    return (e.wanted.empty() ? ""
                             : " Only " + wantedText(e.wanted, false) + " can be opened here.") +
           " Nothing was loaded: " + e.path;
}

std::string wrongKindText(const DataFileError& e, bool chinese) {
    const std::string n = std::to_string(e.index);
    std::string holds;
    if (e.index == 0) {
        holds = chinese ? "该文件没有数值。" : "This file holds no values.";
    } else {
        holds = chinese ? "该文件有 " + n + " 个数值"
                        : "This file holds " + n + (e.index == 1 ? " value" : " values");
        if (e.index % Row_Values == 0 && !(e.found && fileLayout(*e.found).byLines())) {
            const std::string rows = std::to_string(e.index / Row_Values);
            holds += chinese ? "（" + rows + " 行，每行 16 个）" : " (" + rows + " rows of 16)";
        }
        if (e.found)
            holds += chinese ? "，是" + afterChinese(fileKindName(*e.found, chinese)) + "。"
                             : ": " + fileKindName(*e.found, chinese) + ".";
        else
            holds += chinese ? "。" : ".";
    }
    // An old signalling file holds only the rows that are the five-tone editor's own tables.
    static_assert(fileKindRows(FileKind::OldSignal) == 9, "the text below says nine rows");
    const bool fiveToneTables = e.found == FileKind::OldSignal && e.wanted.size() == 1 &&
                                e.wanted.front() == FileKind::FiveTone;
    std::string why;
    if (fiveToneTables)
        why = chinese ? "其 9 行只是五音编辑器自己的音调表，没有可以调入的数据。"
                      : " Its nine rows hold only the five-tone editor's own tone tables: "
                        "nothing in it can be loaded.";
    return holds + why + refusalEnd(e, chinese);
}

std::string otherLayoutText(const DataFileError& e, bool chinese) {
    std::string holds;
    if (e.odd) {
        const OddValue& o = *e.odd;
        const std::string v = std::to_string(o.value);
        if (o.line == 1)
            holds = chinese ? "此文件第一行为 " + v : "its first line holds " + v;
        else
            holds = chinese ? "此文件第 " + std::to_string(o.line) + " 行第 " +
                                  std::to_string(o.place) + " 个数值为 " + v
                            : "line " + std::to_string(o.line) + " holds " + v + " as its value " +
                                  std::to_string(o.place);
    } else if (e.lines.empty()) {
        holds = chinese ? "此文件没有数值" : "it holds no values";
    } else {
        holds = (chinese ? "此文件有 " : "it holds ") + linesText(e.lines, chinese);
    }
    const std::string name = e.wanted.empty() ? "" : fileKindName(e.wanted.front(), chinese);
    return (chinese ? "不是" + afterChinese(name) + "：" + holds + "。"
                    : "This is not " + name + ": " + holds + ".") +
           refusalEnd(e, chinese);
}

} // namespace zepha
