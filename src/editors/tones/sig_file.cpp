#include "editors/tones/sig_file.h"

#include "link/file_kind.h"

#include <span>

namespace zepha::tones {

namespace {

constexpr int Row_Bytes = 16;
static_assert(fileKindRows(FileKind::OldSignal) == Old_Sig_File_Rows);

} // namespace

std::optional<DataFileError> saveSigFile(const std::string& path, const std::vector<Int16>& stage) {
    std::string text;
    const std::span<const Int16> values(stage);
    for (std::size_t at = 0; at + Row_Bytes <= values.size(); at += Row_Bytes)
        text += Row_Line(values.subspan(at, Row_Bytes));
    return writeDataFile(path, text);
}

SigFileRead loadSigFile(const std::string& path, int stageRows) {
    // The editor's own kind is the one laid out as its rows; the two-tone editor also takes the
    // older file.
    const std::optional<FileKind> own = fileKindOfRows(stageRows);
    KindedRead read = own == FileKind::TwoTone
                          ? readFileOfKind(path, {FileKind::TwoTone, FileKind::OldSignal})
                          : readFileOfKind(path, {own.value_or(FileKind::FiveTone)});
    SigFileRead out;
    if (read.error) {
        out.error = std::move(read.error);
        return out;
    }
    out.rows = fileKindRows(read.kind);
    out.values = std::move(read.values);
    return out;
}

} // namespace zepha::tones
