/*
 * Tells data files apart by how many numbers they hold, and words the refusal when a file is not
 * of a kind the caller can open. fileKindOf recognises the FM layout by its count and first value;
 * otherwise it maps whole rows of 16 to the kind with that row count. readFileOfKind reads a file,
 * classifies it, and keeps its values only when that kind is wanted. The text helpers build
 * English or Chinese messages: wrongKindText says what the file holds, and refusalEnd names the
 * wanted kinds, their layouts and the path.
 */
#include "link/file_kind.h"

#include "shell/bilingual.h"

#include <algorithm>

namespace zepha {

namespace {

// Values per row for every kind except FM, whose layout is fixed separately.
constexpr std::size_t Row_Values = 16;

struct KindText {
    FileKind kind;
    Bilingual name;
};
constexpr KindText Kind_Texts[] = {
    {FileKind::Channel, {.en = "a channel data file", .cn = "信道数据文件"}},
    {FileKind::Option, {.en = "an option data file", .cn = "可选功能数据文件"}},
    {FileKind::Calibration, {.en = "a calibration file", .cn = "校准文件"}},
    {FileKind::AltOption,
     {.en = "an option file of the alternative option editors", .cn = "另一种可选参数文件"}},
    {FileKind::TwoTone, {.en = "a two-tone signalling file", .cn = "两音信令文件"}},
    {FileKind::FiveTone, {.en = "a five-tone signalling file", .cn = "五音信令文件"}},
    {FileKind::OldSignal, {.en = "a signalling file of the old kind", .cn = "旧信令文件"}},
    {FileKind::Fm, {.en = "an FM radio channel file", .cn = "FM 收音机频道文件"}},
};
// The search order of fileKindOfRows: the first kind with a matching row count wins.
constexpr FileKind All_Kinds[] = {FileKind::Channel,   FileKind::Option,  FileKind::Calibration,
                                  FileKind::AltOption, FileKind::TwoTone, FileKind::FiveTone,
                                  FileKind::OldSignal, FileKind::Fm};

// How a file of the kind is laid out, for the message that names what was wanted.
std::string layoutText(FileKind kind, bool chinese) {
    // The FM layout is fixed text; it is not derived from a row count.
    if (kind == FileKind::Fm)
        return chinese ? "第一行为 16，其后 16 行、每行 22 个数值，可再有一行频段范围"
                       : "a line with 16, then 16 lines of 22 values and maybe a line of band "
                         "limits";
    // A kind of n rows reads "n rows of 16 values".
    const std::string rows = std::to_string(fileKindRows(kind));
    return chinese ? rows + " 行，每行 16 个数值" : rows + " rows of 16 values";
}

// A Chinese name as it follows Chinese text: with a blank before a Latin start ("FM").
std::string afterChinese(const std::string& name) {
    // UTF-8 Chinese text starts with a byte of 0x80 or more, so only an ASCII start such as "FM"
    // gets the blank.
    return !name.empty() && static_cast<unsigned char>(name[0]) < 0x80 ? " " + name : name;
}

// For example, {Channel, Option} in English gives "a channel data file (… rows of 16 values) or an
// option data file (…)"; an empty list gives an empty string.
std::string wantedText(const std::vector<FileKind>& wanted, bool chinese) {
    std::string t;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i > 0)
            t += chinese ? "或" : " or ";
        t += fileKindName(wanted[i], chinese) + (chinese ? "（" : " (") +
             layoutText(wanted[i], chinese) + (chinese ? "）" : ")");
    }
    return t;
}

} // namespace

std::optional<FileKind> fileKindOf(const std::vector<Int16>& values) {
    const std::size_t n = values.size();
    // FM is tested first, by count and first value; an FM-sized file with another first value
    // falls through to the row rule.
    if ((n == Fm_File_Values || n == Fm_File_Values_With_Limits) &&
        values.front() == Fm_File_First_Value)
        return FileKind::Fm;
    // A count such as 50, which is not a multiple of 16, is no kind at all.
    if (n % Row_Values != 0)
        return std::nullopt;
    return fileKindOfRows(static_cast<int>(n / Row_Values));
}

std::optional<FileKind> fileKindOfRows(int rows) {
    for (FileKind kind : All_Kinds)
        if (kind != FileKind::Fm && fileKindRows(kind) == rows)
            return kind;
    return std::nullopt;
}

std::string fileKindName(FileKind kind, bool chinese) {
    for (const KindText& k : Kind_Texts)
        if (k.kind == kind)
            return k.name.in(chinese);
    // A kind with no text gets an empty name.
    return {};
}

KindedRead readFileOfKind(const std::string& path, std::initializer_list<FileKind> wanted) {
    KindedRead out;
    // Every refusal drops any values read and records the wanted kinds, so the message can name
    // them.
    auto refuse = [&](DataFileError e) {
        e.wanted.assign(wanted.begin(), wanted.end());
        out.values.clear();
        out.error = std::move(e);
        return out;
    };
    std::string text;
    if (auto error = readWholeFile(path, text))
        return refuse(std::move(*error));
    // Every number of the file: a number takes a character and a separator, so there are no
    // more than that.
    DataFileRead read = readDataText(text, text.size() / 2 + 1, path);
    // Running out of numbers is not a failure here: the file is whatever it holds. Any other read
    // error refuses.
    if (read.error && read.error->kind != DataFileError::Kind::TooFewNumbers)
        return refuse(std::move(*read.error));
    const std::optional<FileKind> found = fileKindOf(read.values);
    if (found && std::find(wanted.begin(), wanted.end(), *found) != wanted.end()) {
        out.values = std::move(read.values);
        out.kind = *found;
        return out;
    }
    // The index carries the number of values found, which wrongKindText reports.
    DataFileError e{DataFileError::Kind::WrongKind, path, read.values.size(), {}};
    e.found = found;
    return refuse(std::move(e));
}

// With no wanted kinds, only "Nothing was loaded: " and the path remain.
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
    // An index of 0 means the file held no values.
    if (e.index == 0) {
        holds = chinese ? "该文件没有数值。" : "This file holds no values.";
    } else {
        holds = chinese ? "该文件有 " + n + " 个数值"
                        : "This file holds " + n + (e.index == 1 ? " value" : " values");
        // Rows are shown only for a count that is a multiple of 16 and not FM; for example, 48
        // values adds " (3 rows of 16)".
        if (e.index % Row_Values == 0 && e.found != FileKind::Fm) {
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
    const bool fiveToneTables = e.found == FileKind::OldSignal && e.wanted.size() == 1 &&
                                e.wanted.front() == FileKind::FiveTone;
    std::string why;
    // An explanation is added only when an old signalling file is offered where just the five-tone
    // kind is wanted.
    if (fiveToneTables)
        why = chinese ? "其 9 行只是五音编辑器自己的音调表，没有可以调入的数据。"
                      : " Its nine rows hold only the five-tone editor's own tone tables: "
                        "nothing in it can be loaded.";
    // The message runs in this order: what the file holds, the reason if any, then what may be
    // opened and the path.
    return holds + why + refusalEnd(e, chinese);
}

} // namespace zepha
