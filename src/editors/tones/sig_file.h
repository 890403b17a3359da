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

// Reads the file whole. It is taken only when it holds exactly the editor's own rows (48 for the
// two-tone editor, 144 for the five-tone editor), or, for the two-tone editor, the nine rows of
// an older file: another editor's file, a channel or option file, a cut or lengthened one is
// refused and gives no rows. An older file is no use to the five-tone editor, whose first nine
// rows are its own tone tables.
struct SigFileRead {
    std::vector<Int16> values; // rows x 16
    int rows = 0;
    std::optional<DataFileError> error; // worded by dataFileErrorText
};
SigFileRead loadSigFile(const std::string& path, int stageRows);

} // namespace zepha::tones
