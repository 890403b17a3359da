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

// Why a file was not taken: it could not be read or holds a value that is not a byte, or else
// it holds a number of values that is not the editor's.
struct SigFileError {
    std::string path;
    std::optional<DataFileError> file;
    std::size_t values = 0; // how many the file holds, when that was the fault
};

// Reads the file whole. It is taken only when it holds exactly the editor's stageRows x 16
// values, or exactly the nine rows of an older file: another editor's file, a channel or option
// file, a cut or lengthened one is refused and gives no rows.
struct SigFileRead {
    std::vector<Int16> values; // rows x 16
    int rows = 0;
    std::optional<SigFileError> error;
};
SigFileRead loadSigFile(const std::string& path, int stageRows);

// A message for the user of the editor that has stageRows staged rows, in Chinese or English.
std::string sigFileErrorText(const SigFileError& e, int stageRows, bool chinese);

} // namespace zepha::tones
