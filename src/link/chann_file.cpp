#include "link/chann_file.h"

#include "link/file_kind.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

namespace zepha {

namespace {
constexpr int Last_Row = memmap::Chann_File_Rows - 1;
static_assert(fileKindRows(FileKind::Channel) == memmap::Chann_File_Rows);
static_assert(fileKindRows(FileKind::Option) == memmap::Menu_File_Rows);
} // namespace

std::optional<DataFileError> saveChannFile(const ProgramState& s, const std::string& path) {
    return writeDataFile(path, imageRowsText(s, 0, Last_Row));
}

std::optional<DataFileError> loadChannFile(ProgramState& s, const std::string& path) {
    // The option data file starts with the same rows.
    KindedRead read = readFileOfKind(path, Chann_File_Kinds);
    if (read.error)
        return read.error;
    putImageRows(s, 0, Last_Row, read.values);
    Chann_Total_From_Image(s);
    return std::nullopt;
}

} // namespace zepha
