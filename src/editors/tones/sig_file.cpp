#include "editors/tones/sig_file.h"

#include "link/file_kind.h"

#include <span>

namespace zepha::tones {

namespace {

constexpr int Row_Bytes = 16;
static_assert(fileKindRows(FileKind::OldSignal) == Old_Sig_File_Rows);

// The signalling editors, each known by its own kind, the first it opens.
constexpr std::string_view Editors[] = {"frm_2tone", "frm_5tone"};

} // namespace

std::optional<DataFileError> saveSigFile(const std::string& path, const std::vector<Int16>& stage) {
    std::string text;
    const std::span<const Int16> values(stage);
    for (std::size_t at = 0; at + Row_Bytes <= values.size(); at += Row_Bytes)
        text += Row_Line(values.subspan(at, Row_Bytes));
    return writeDataFile(path, text);
}

SigFileRead loadSigFile(const std::string& path, int stageRows) {
    // The kinds of the editor whose own kind is laid out as its rows.
    FileKinds kinds;
    for (std::string_view editor : Editors)
        if (fileKindRows(kindsOpenedIn(editor).front()) == stageRows)
            kinds = kindsOpenedIn(editor);
    KindedRead read = readFileOfKind(path, kinds);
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
