#pragma once

#include "shell/program_state.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zepha {

enum class FileKind : int; // file_kind.h

// How the lines of a file are filled: lines in a row that hold the same number of values.
struct LineRun {
    int lines = 0;
    std::size_t values = 0;
    bool operator==(const LineRun&) const = default;
};

// A value where a file of a kind holds another: its line and its place in the line, from 1.
struct OddValue {
    int line = 0;
    int place = 0;
    Int16 value = 0;
    bool operator==(const OddValue&) const = default;
};

// Why a data file could not be read or written.
struct DataFileError {
    enum class Kind {
        Missing,       // no such file
        Folder,        // a folder chosen as a file
        Pipe,          // a named pipe chosen as a file
        NotAFile,      // a device or another special file
        Unreadable,    // cannot be opened (`system` says why)
        ReadFailed,    // a read error part of the way (`system` says why)
        TooLarge,      // larger than any data file (Most_Data_File_Bytes)
        TooFewNumbers, // ends before every value was read
        NotANumber,    // a field that is not a whole number
        OutOfRange,    // a number outside 0..255
        WriteFailed,   // cannot be created or written (`save` says why)
        WrongKind,     // holds the values of another kind of file, or of none (file_kind.h)
        OtherLayout,   // not laid out in the lines of the kind wanted (file_kind.h)
    };
    // Why a save failed.
    enum class SaveFault {
        System,           // the system's own words for `system`
        FolderPermission, // the user may not make or replace files in the file's folder
        FilePermission,   // the user may not write the file, which others may
        ReadOnlyFile,     // nobody may write the file
        ReadOnlyDisk,     // the file system is mounted read-only
        NoSpace,          // the disk (or the user's quota) is full
        NoFolder,         // the file's folder does not exist
        Folder,           // a folder has the file's name
        NotAFile,         // a pipe or a device has the file's name
    };
    Kind kind;
    std::string path;
    std::size_t index = 0; // the value concerned (TooFewNumbers, WrongKind: how many there are)
    std::string field;     // the offending field as a message quotes it (a few characters)
    // WrongKind: the kind of file it is, if any. Every refusal of a file to load: the kinds the
    // window opens (none: the message names none).
    std::optional<FileKind> found{};
    std::vector<FileKind> wanted{};
    // OtherLayout: how the lines of the file are filled (none: it holds no values), or the value
    // that stands where the kind holds another.
    std::vector<LineRun> lines{};
    std::optional<OddValue> odd{};
    SaveFault save = SaveFault::System;
    int system = 0; // the system's error number, where one says why
};

// No data file of the program comes near this size; a larger file is refused unread.
constexpr std::size_t Most_Data_File_Bytes = 1'000'000;

// One text line of a data file: each value as a blank (or "-" for a negative), its digits and a
// blank, nothing else between values, CR LF at the end.
std::string Row_Line(std::span<const Int16> values);

// The first `rows` rows of a staged table as data file lines, one a row; a line of more values
// than the table has columns ends in zeros.
template <std::size_t LineValues = 0, std::size_t Rows, std::size_t Cols>
std::string Table_Lines(const Table<Int16, Rows, Cols>& table, int rows) {
    constexpr std::size_t Values = LineValues == 0 ? Cols : LineValues;
    static_assert(Values >= Cols);
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::array<Int16, Values> line{};
        for (int c = 0; c < static_cast<int>(Cols); ++c)
            line[static_cast<std::size_t>(c)] = table(r, c);
        text += Row_Line(line);
    }
    return text;
}

// Reads the first `count` numbers of a data text. Blanks, tabs, line ends and commas separate
// numbers, and line structure does not matter: a comma at the start or the end of a line (the
// first line too) only separates. Two commas on one line with only blanks between them hold an
// empty field, which is not a number. Numbers after the first `count` are not read. Every number
// must be a whole number from 0 to 255. On an error `values` is empty, except for
// TooFewNumbers, where it holds the numbers there were. Reading stops at the first field that
// cannot be a byte, and no more than a few characters of it are kept for the message.
struct DataFileRead {
    std::vector<Int16> values;
    std::optional<DataFileError> error;
    bool more = false; // more text follows the numbers read
};
// `path` only names the file in an error.
DataFileRead readDataText(std::string_view text, std::size_t count, const std::string& path);

// The whole text of a file, without a UTF-8 byte-order mark at its start and without one DOS
// end-of-file mark (0x1A) as its last byte. Anything but a plain
// file is refused without being opened for reading, so that a pipe never blocks, and a file
// larger than Most_Data_File_Bytes is refused without reading much more than that.
std::optional<DataFileError> readWholeFile(const std::string& path, std::string& text);

// Writes text as the whole content of path; every file the program writes goes through here.
// A symbolic link stays a link and its target gets the text; an existing file keeps its mode.
// The text goes to a temporary file beside the target first, so a failed write leaves an
// existing file as it was. A file the user may not write is refused. A failure says why (`save`).
std::optional<DataFileError> writeDataFile(const std::string& path, const std::string& text);

// Texts of the image rows first..last (columns 0..15) and the reverse.
std::string imageRowsText(const ProgramState& s, int first, int last);
void putImageRows(ProgramState& s, int first, int last, const std::vector<Int16>& values);

// A message for the user, in Chinese or in English: for a file that cannot be loaded, what is
// wrong, what the window opens (`wanted`) and that nothing was loaded; for a failed save, that
// nothing was saved and, on a line of its own, why.
std::string dataFileErrorText(const DataFileError& e, bool chinese);

} // namespace zepha
