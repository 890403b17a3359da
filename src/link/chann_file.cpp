#include "link/chann_file.h"

#include "link/file_kind.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

#include <algorithm>

namespace zepha {

namespace {

constexpr int Last_Row = memmap::Chann_File_Rows - 1;

// Every kind File > Open takes holds the image's rows 0..480 first.
static_assert(std::ranges::all_of(kindsOpenedIn("Form_open_chann"),
                                  [](FileKind k) { return fileKindRows(k) > Last_Row; }));

} // namespace

std::optional<DataFileError> saveChannFile(const ProgramState& s, const std::string& path) {
    return writeDataFile(path, imageRowsText(s, 0, Last_Row));
}

std::optional<DataFileError> loadChannFile(ProgramState& s, const std::string& path) {
    // The option data file starts with the same rows.
    KindedRead read = readFileOfKind(path, kindsOpenedIn("Form_open_chann"));
    if (read.error)
        return read.error;
    putImageRows(s, 0, Last_Row, read.values);
    Chann_Total_From_Image(s);
    return std::nullopt;
}

} // namespace zepha
