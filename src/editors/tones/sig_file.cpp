#include "editors/tones/sig_file.h"

#include <span>

namespace zepha::tones {

namespace {

constexpr int Row_Bytes = 16;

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
    DataFileRead read = readDataFile(path, static_cast<std::size_t>(stageRows) *
                                               static_cast<std::size_t>(Row_Bytes));
    if (!read.error) {
        out.values = std::move(read.values);
        out.rows = stageRows;
        return out;
    }
    constexpr std::size_t Old_Count = Old_Sig_File_Rows * Row_Bytes;
    if (read.error->kind == DataFileError::Kind::TooFewNumbers && read.values.size() == Old_Count) {
        out.values = std::move(read.values);
        out.rows = Old_Sig_File_Rows;
        return out;
    }
    out.error = std::move(read.error);
    return out;
}

} // namespace zepha::tones
