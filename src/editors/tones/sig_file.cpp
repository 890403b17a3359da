#include "editors/tones/sig_file.h"

#include "editors/five_tone/five_tone_block.h"
#include "editors/two_tone/two_tone_block.h"
#include "shell/memory_map.h"

#include <span>

namespace zepha::tones {

namespace {

constexpr int Row_Bytes = 16;

// The data files a user may hand an editor, known by their number of rows.
struct FileKind {
    int rows;
    const char* en;
    const char* cn;
};
constexpr FileKind File_Kinds[] = {
    {two_tone::Stage_Rows, "a two-tone signalling file", "两音信令文件"},
    {five_tone::Stage_Rows, "a five-tone signalling file", "五音信令文件"},
    {memmap::Chann_File_Rows, "a channel data file", "信道数据文件"},
    {memmap::Menu_File_Rows, "an option data file", "功能选项数据文件"},
};

} // namespace

std::optional<DataFileError> saveSigFile(const std::string& path, const std::vector<Int16>& stage) {
    std::string text;
    const std::span<const Int16> values(stage);
    for (std::size_t at = 0; at + Row_Bytes <= values.size(); at += Row_Bytes)
        text += Row_Line(values.subspan(at, Row_Bytes));
    return writeDataFile(path, text);
}

SigFileRead loadSigFile(const std::string& path, int stageRows) {
    SigFileRead out;
    auto refuse = [&](SigFileError e) {
        e.path = path;
        out.error = std::move(e);
        return out;
    };
    std::string text;
    if (auto error = readWholeFile(path, text))
        return refuse({{}, std::move(error), 0});
    // Every number of the file, to know its shape: a number takes a character and a separator,
    // so there are no more than that.
    DataFileRead read = readDataText(text, text.size() / 2 + 1, path);
    if (read.error && read.error->kind != DataFileError::Kind::TooFewNumbers)
        return refuse({{}, std::move(read.error), 0});
    const std::size_t count = read.values.size();
    for (const int rows : {stageRows, Old_Sig_File_Rows}) {
        if (count == static_cast<std::size_t>(rows) * Row_Bytes) {
            out.values = std::move(read.values);
            out.rows = rows;
            return out;
        }
    }
    return refuse({{}, {}, count});
}

std::string sigFileErrorText(const SigFileError& e, int stageRows, bool chinese) {
    if (e.file)
        return dataFileErrorText(*e.file, chinese);
    const std::string n = std::to_string(e.values);
    std::string holds;
    if (e.values == 0) {
        holds = chinese ? "该文件没有数值。" : "This file holds no values.";
    } else if (e.values % Row_Bytes != 0) {
        holds = chinese ? "该文件有 " + n + " 个数值。" : "This file holds " + n + " values.";
    } else {
        const int rows = static_cast<int>(e.values / Row_Bytes);
        const std::string r = std::to_string(rows);
        holds = chinese ? "该文件有 " + n + " 个数值（" + r + " 行，每行 16 个）"
                        : "This file holds " + n + " values (" + r + " rows of 16)";
        std::string kind;
        for (const FileKind& k : File_Kinds)
            if (k.rows == rows)
                kind = chinese ? k.cn : k.en;
        if (kind.empty())
            holds += chinese ? "。" : ".";
        else
            holds += chinese ? "，是" + kind + "。" : ": " + kind + ".";
    }
    const bool two = stageRows == two_tone::Stage_Rows;
    const std::string rows = std::to_string(stageRows);
    const std::string old = std::to_string(Old_Sig_File_Rows);
    if (chinese)
        return holds + (two ? "两音信令编辑器" : "五音信令编辑器") + "只能打开自己的信令文件：" +
               rows + " 行，每行 16 个数值，或旧信令文件的 " + old + " 行。未调入任何数据：" +
               e.path;
    return holds + " The " + (two ? "two-tone" : "five-tone") +
           " editor opens only its own signalling file: " + rows + " rows of 16 values, or the " +
           old + " rows of an older one. Nothing was loaded: " + e.path;
}

} // namespace zepha::tones
