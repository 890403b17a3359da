#pragma once

#include "link/data_file.h"

namespace zepha {

// The whole-image data file: image rows 0..480, one line of 16 values each.
std::optional<DataFileError> saveChannFile(const ProgramState& s, const std::string& path);

// File > Open: reads the file whole first; the image changes only when every value is good and
// the file is of a kind File > Open takes (file_kind.h). The channel count follows the option
// block loaded.
std::optional<DataFileError> loadChannFile(ProgramState& s, const std::string& path);

} // namespace zepha
