#pragma once

#include "link/data_file.h"
#include "link/file_kind.h"

#include <initializer_list>

namespace zepha {

// The whole-image data file: image rows 0..480, one line of 16 values each.
std::optional<DataFileError> saveChannFile(const ProgramState& s, const std::string& path);

// The kinds File > Open takes: the channel data file and the option data file (whose first 481
// rows are the same image).
inline constexpr std::initializer_list<FileKind> Chann_File_Kinds = {FileKind::Channel,
                                                                     FileKind::Option};

// Reads the file whole first; the image changes only when every value is good and the file is a
// channel data file or an option data file. The channel count follows the option block loaded.
std::optional<DataFileError> loadChannFile(ProgramState& s, const std::string& path);

} // namespace zepha
