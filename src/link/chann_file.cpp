#include "link/chann_file.h"

#include "shell/memory_map.h"

namespace zepha {

namespace {
constexpr int Last_Row = memmap::Chann_File_Rows - 1;
}

std::optional<DataFileError> saveChannFile(const ProgramState& s, const std::string& path) {
    return writeDataFile(path, imageRowsText(s, 0, Last_Row));
}

std::optional<DataFileError> loadChannFile(ProgramState& s, const std::string& path) {
    DataFileRead read = readDataFile(path, memmap::Chann_File_Rows * memmap::Row_Bytes);
    if (read.error)
        return read.error;
    putImageRows(s, 0, Last_Row, read.values);
    return std::nullopt;
}

} // namespace zepha
