#pragma once

#include "link/data_file.h"

#include <optional>
#include <string>
#include <vector>

// The signalling data file of the two-tone and five-tone editors: every staged row of the
// editor, one line of 16 values each. Files of the older kind hold only the first nine rows.

namespace zepha::tones {

constexpr int Old_Sig_File_Rows = 9;

// Writes the staged rows (16 values a row); an existing file is replaced only when the whole
// text could be written.
std::optional<DataFileError> saveSigFile(const std::string& path, const std::vector<Int16>& stage);

// Reads the file whole. A file of at least stageRows x 16 numbers gives all rows (numbers after
// them are not read); a file of exactly nine rows' numbers gives those nine rows. Anything else,
// or a value that is not a byte, is an error and gives no rows.
struct SigFileRead {
    std::vector<Int16> values; // rows x 16
    int rows = 0;
    std::optional<DataFileError> error;
};
SigFileRead loadSigFile(const std::string& path, int stageRows);

} // namespace zepha::tones
