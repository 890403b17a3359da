#include "editors/tones/sig_file.h"

#include "editors/five_tone/five_tone_block.h"
#include "editors/two_tone/two_tone_block.h"
#include "link/file_kind.h"

#include <span>

namespace zepha::tones {

namespace {

constexpr int Row_Bytes = 16;
static_assert(fileKindRows(FileKind::TwoTone) == two_tone::Stage_Rows);
static_assert(fileKindRows(FileKind::FiveTone) == five_tone::Stage_Rows);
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
    KindedRead read = stageRows == two_tone::Stage_Rows
                          ? readFileOfKind(path, {FileKind::TwoTone, FileKind::OldSignal})
                          : readFileOfKind(path, {FileKind::FiveTone});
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
