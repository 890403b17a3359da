#pragma once

#include "link/file_kind.h"

#include <string>

namespace zepha::test {

// A file of the kind as the program writes it: lines of 16 values (value i of the file is
// i % 256), or the FM file's line with 16 and its lines of 22 values.
inline std::string fileOfKind(FileKind kind) {
    std::string t;
    if (kind == FileKind::Fm) {
        t = "16\r\n";
        for (int line = 0; line < 17; ++line) {
            for (int v = 0; v < 22; ++v)
                t += " " + std::to_string(v < 16 ? (line + v) % 10 : 0) + " ";
            t += "\r\n";
        }
        return t;
    }
    for (int r = 0; r < fileKindRows(kind); ++r) {
        for (int c = 0; c < 16; ++c)
            t += " " + std::to_string((r * 16 + c) % 256) + " ";
        t += "\r\n";
    }
    return t;
}

inline constexpr FileKind All_File_Kinds[] = {
    FileKind::Channel, FileKind::Option,   FileKind::Calibration, FileKind::AltOption,
    FileKind::TwoTone, FileKind::FiveTone, FileKind::OldSignal,   FileKind::Fm};

} // namespace zepha::test
