#pragma once

#include "shell/program_state.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zepha {

enum class FileKind : int; // file_kind.h

// Why a data file could not be read or written.
struct DataFileError {
    enum class Kind {
        Missing,       // no such file
        NotAFile,      // a folder or another non-regular file
        Unreadable,    // cannot be opened or read
        TooFewNumbers, // ends before every value was read
        NotANumber,    // a field that is not a whole number
        OutOfRange,    // a number outside 0..255
        WriteFailed,   // cannot be created or written
        WrongKind,     // holds the values of another kind of file, or of none (file_kind.h)
    };
    Kind kind;
    std::string path;
    std::size_t index = 0; // the value concerned (TooFewNumbers, WrongKind: how many there are)
    std::string field;     // the offending field, where there is one
    // WrongKind: the kind of file it is, if any, and the kinds that were wanted.
    std::optional<FileKind> found{};
    std::vector<FileKind> wanted{};
};

// One text line of a data file: each value as a blank (or "-" for a negative), its digits and a
// blank, nothing else between values, CR LF at the end.
std::string Row_Line(std::span<const Int16> values);

// Reads the first `count` numbers of a data file. Blanks, tabs, line ends and commas separate
// numbers, and line structure does not matter: a comma at the start or the end of a line (the
// first line too) only separates. Two commas on one line with only blanks between them hold an
// empty field, which is not a number. Numbers after the first `count` are not read. Every number
// must be a whole number from 0 to 255. On an error `values` is empty, except for
// TooFewNumbers, where it holds the numbers there were.
struct DataFileRead {
    std::vector<Int16> values;
    std::optional<DataFileError> error;
    bool more = false; // more text follows the numbers read
};
DataFileRead readDataFile(const std::string& path, std::size_t count);
// The same for a text already in memory; `path` only names it in an error.
DataFileRead readDataText(const std::string& text, std::size_t count, const std::string& path);

// The whole text of a file: Missing, NotAFile or Unreadable when it cannot be had.
std::optional<DataFileError> readWholeFile(const std::string& path, std::string& text);

// Writes text as the whole content of path; every file the program writes goes through here.
// A symbolic link stays a link and its target gets the text; an existing file keeps its mode.
// The text goes to a temporary file beside the target first, so a failed write leaves an
// existing file as it was. A file the user may not write is refused.
std::optional<DataFileError> writeDataFile(const std::string& path, const std::string& text);

// Texts of the image rows first..last (columns 0..15) and the reverse.
std::string imageRowsText(const ProgramState& s, int first, int last);
void putImageRows(ProgramState& s, int first, int last, const std::vector<Int16>& values);

// A message for the user, in Chinese or in English.
std::string dataFileErrorText(const DataFileError& e, bool chinese);

} // namespace zepha
