#pragma once

#include "link/data_file.h"
#include "shell/bilingual.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zepha {

// The data files this program writes. File_Kinds below tells each one's layout and names.
enum class FileKind : int {
    Channel,     // rows 0-480 of the image (File > Save)
    Option,      // rows 0-495 of the image (the options editor)
    Calibration, // the calibration block (.adj)
    AltOption,   // the alternative option editors' file
    TwoTone,     // the two-tone editor's signalling file
    FiveTone,    // the five-tone editor's signalling file
    OldSignal,   // the older signalling file: its first nine rows only
    Fm,          // the FM editor's channels and band limits
};

// How a file of a kind is laid out: maybe a first line holding one value alone, then lines of
// values, and maybe more lines of as many values after them. A line holds a row of 16 values,
// and in a longer line the values after them are 0.
struct FileLayout {
    std::optional<int> firstValue{}; // the value alone on the first line, where there is one
    int lines = 0;                   // lines every file of the kind holds
    int lineValues = 16;             // the values on each of them
    int moreLines = 0;               // lines a file of the kind may hold after them

    // Read line by line, as laid out; else the file is rows of 16 values, and which numbers
    // stand on which line does not matter.
    constexpr bool byLines() const { return firstValue || lineValues != 16 || moreLines != 0; }
    // The values a file holds, without or with the lines that may follow.
    constexpr std::size_t values(bool withMore) const {
        const int rows = lines + (withMore ? moreLines : 0);
        return static_cast<std::size_t>((firstValue ? 1 : 0) + rows * lineValues);
    }
    constexpr bool holdsValues(std::size_t n) const {
        return n == values(false) || n == values(true);
    }
};

// One kind of file: its layout, its name and how its layout is told, in both languages.
struct FileKindRow {
    FileKind kind;
    FileLayout layout;
    Bilingual name;
    Bilingual layoutText;
};

// Every kind of file, in the order of FileKind. No two kinds hold the same number of values.
inline constexpr FileKindRow File_Kinds[] = {
    {FileKind::Channel,
     {.lines = 481},
     {.en = "a channel data file", .cn = "信道数据文件"},
     {.en = "481 rows of 16 values", .cn = "481 行，每行 16 个数值"}},
    {FileKind::Option,
     {.lines = 496},
     {.en = "an option data file", .cn = "可选功能数据文件"},
     {.en = "496 rows of 16 values", .cn = "496 行，每行 16 个数值"}},
    {FileKind::Calibration,
     {.lines = 16},
     {.en = "a calibration file", .cn = "校准文件"},
     {.en = "16 rows of 16 values", .cn = "16 行，每行 16 个数值"}},
    {FileKind::AltOption,
     {.lines = 12},
     {.en = "an option file of the alternative option editors", .cn = "另一种可选参数文件"},
     {.en = "12 rows of 16 values", .cn = "12 行，每行 16 个数值"}},
    {FileKind::TwoTone,
     {.lines = 48},
     {.en = "a two-tone signalling file", .cn = "两音信令文件"},
     {.en = "48 rows of 16 values", .cn = "48 行，每行 16 个数值"}},
    {FileKind::FiveTone,
     {.lines = 144},
     {.en = "a five-tone signalling file", .cn = "五音信令文件"},
     {.en = "144 rows of 16 values", .cn = "144 行，每行 16 个数值"}},
    {FileKind::OldSignal,
     {.lines = 9},
     {.en = "a signalling file of the old kind", .cn = "旧信令文件"},
     {.en = "9 rows of 16 values", .cn = "9 行，每行 16 个数值"}},
    {FileKind::Fm,
     {.firstValue = 16, .lines = 16, .lineValues = 22, .moreLines = 1},
     {.en = "an FM radio channel file", .cn = "FM 收音机频道文件"},
     {.en = "a line with 16, then 16 lines of 22 values and maybe a line of band limits",
      .cn = "第一行为 16，其后 16 行、每行 22 个数值，可再有一行频段范围"}},
};

constexpr const FileKindRow& fileKindRow(FileKind kind) {
    return File_Kinds[static_cast<std::size_t>(kind)];
}
constexpr const FileLayout& fileLayout(FileKind kind) {
    return fileKindRow(kind).layout;
}

// Rows of 16 values a file of the kind holds (0 for a file read line by line).
constexpr int fileKindRows(FileKind kind) {
    const FileLayout& layout = fileLayout(kind);
    return layout.byLines() ? 0 : layout.lines;
}

// The kinds a window opens: one or two.
class FileKinds {
public:
    constexpr FileKinds() = default;
    constexpr FileKinds(std::initializer_list<FileKind> kinds) {
        for (FileKind k : kinds)
            if (count_ < kinds_.size())
                kinds_[count_++] = k;
    }
    constexpr const FileKind* begin() const { return kinds_.data(); }
    constexpr const FileKind* end() const { return kinds_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr FileKind front() const { return kinds_[0]; }
    constexpr bool contains(FileKind kind) const {
        return std::find(begin(), end(), kind) != end();
    }
    constexpr bool operator==(const FileKinds&) const = default;

private:
    std::array<FileKind, 2> kinds_{};
    std::size_t count_ = 0;
};

// The windows that load a file, by their names, and the kinds each opens: its reader takes
// these and no other, and every refusal there, its Open dialog's too, names them. A kind read
// line by line is a window's only kind.
struct WindowFiles {
    std::string_view window;
    FileKinds kinds;
};
inline constexpr WindowFiles Window_Files[] = {
    // File > Open: the dialog reads the file itself; the option data file's first 481 rows are
    // the same image.
    {"Form_open_chann", {FileKind::Channel, FileKind::Option}},
    {"frm_chann", {FileKind::Option}},
    {"frm_option", {FileKind::Option}},
    {"frm_Adj_Txp", {FileKind::Calibration}},
    {"frm_Adj_Mod", {FileKind::AltOption}},
    {"frm_Adj_Tune", {FileKind::AltOption}},
    // The older file holds the first nine rows of the two-tone editor's own.
    {"frm_2tone", {FileKind::TwoTone, FileKind::OldSignal}},
    {"frm_5tone", {FileKind::FiveTone}},
    {"frm_FM", {FileKind::Fm}},
};

// The kinds the named window opens; none for a window that opens no file.
constexpr FileKinds kindsOpenedIn(std::string_view window) {
    for (const WindowFiles& w : Window_Files)
        if (w.window == window)
            return w.kinds;
    return {};
}

// The kind whose number of values (and first value, where it has one) these are, if any.
std::optional<FileKind> fileKindOf(const std::vector<Int16>& values);

// The kind that is laid out as this many rows of 16 values, if any.
std::optional<FileKind> fileKindOfRows(int rows);

// "a calibration file" / "校准文件".
std::string fileKindName(FileKind kind, bool chinese);

// Reads every number of a data file and takes the file only when it is of one of the wanted
// kinds. Else `values` is empty and `error` says why: the file cannot be read, holds a field
// that is not a byte (not a whole number, or one outside 0 to 255), is of another kind or none
// (WrongKind, with the number of values and the kind found), or, for a kind read line by line,
// is laid out otherwise (OtherLayout); every error names the kinds wanted, and
// dataFileErrorText words it for the user. `values` holds the rows of the file, 16 values each:
// for a kind read line by line, the first 16 values of each line after the first line.
struct KindedRead {
    std::vector<Int16> values;
    FileKind kind = FileKind::Channel; // when taken
    std::optional<DataFileError> error;
};
KindedRead readFileOfKind(const std::string& path, FileKinds wanted);

// The message of a WrongKind error: what the file holds, what can be opened here, and that
// nothing was loaded.
std::string wrongKindText(const DataFileError& e, bool chinese);

// The message of an OtherLayout error: that the file is not of the kind wanted and how it is
// laid out, what can be opened here, and that nothing was loaded.
std::string otherLayoutText(const DataFileError& e, bool chinese);

// How every refusal of a file to load ends: what can be opened here (the kinds `wanted`, where
// there are any), that nothing was loaded, and the path.
std::string refusalEnd(const DataFileError& e, bool chinese);

} // namespace zepha
