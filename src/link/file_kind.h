#pragma once

#include "link/data_file.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace zepha {

// The data files this program writes, each known by how many values it holds: every kind but
// the FM file is lines of 16 values, and no two kinds hold the same number of them.
enum class FileKind : int {
    Channel,     // rows 0-480 of the image (File > Save)
    Option,      // rows 0-495 of the image (the options editor)
    Calibration, // the calibration block (.adj)
    AltOption,   // the alternative option editors' file
    TwoTone,     // the two-tone editor's signalling file
    FiveTone,    // the five-tone editor's signalling file
    OldSignal,   // the older signalling file: its first nine rows only
    Fm,          // a line with 16, then 16 lines of 22 values, and maybe one line of band limits
};

// Rows of 16 values a file of the kind holds (0 for the FM file, which is laid out otherwise).
constexpr int fileKindRows(FileKind kind) {
    switch (kind) {
    case FileKind::Channel:
        return 481;
    case FileKind::Option:
        return 496;
    case FileKind::Calibration:
        return 16;
    case FileKind::AltOption:
        return 12;
    case FileKind::TwoTone:
        return 48;
    case FileKind::FiveTone:
        return 144;
    case FileKind::OldSignal:
        return 9;
    case FileKind::Fm:
        break;
    }
    return 0;
}

// The FM file: its first value, and how many values it holds without and with its limit line.
constexpr int Fm_File_First_Value = 16;
constexpr std::size_t Fm_File_Values = 1 + 16 * 22;
constexpr std::size_t Fm_File_Values_With_Limits = Fm_File_Values + 22;

// The kind whose number of values (and, for the FM file, first value) these are, if any.
std::optional<FileKind> fileKindOf(const std::vector<Int16>& values);

// The kind that is laid out as this many rows of 16 values, if any.
std::optional<FileKind> fileKindOfRows(int rows);

// "a calibration file" / "校准文件".
std::string fileKindName(FileKind kind, bool chinese);

// Reads every number of a data file and takes the file only when it is of one of the wanted
// kinds. Else `values` is empty and `error` says why: the file cannot be read, holds a field
// that is not a byte (R5), or is of another kind or none (WrongKind, with the number of values
// and the kind found); every error names the kinds wanted, and dataFileErrorText words it for
// the user.
struct KindedRead {
    std::vector<Int16> values;
    FileKind kind = FileKind::Channel; // when taken
    std::optional<DataFileError> error;
};
KindedRead readFileOfKind(const std::string& path, std::initializer_list<FileKind> wanted);

// The message of a WrongKind error: what the file holds, what can be opened here, and that
// nothing was loaded.
std::string wrongKindText(const DataFileError& e, bool chinese);

// How every refusal of a file to load ends: what can be opened here (the kinds `wanted`, where
// there are any), that nothing was loaded, and the path.
std::string refusalEnd(const DataFileError& e, bool chinese);

} // namespace zepha
