#pragma once

#include "editors/fm/fm_block.h"
#include "link/data_file.h"
#include "link/link_profile.h"
#include "shell/program_state.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The FM editor's transfer and its file.

namespace zepha::fm {

// The second entry code and its identification (both bands take the radio's range; `bands` gets
// the panel text of it), five 64-byte blocks read from 0x3000 with the fifth at the limits,
// one byte every 10 ms after 15 ms, reply watch 2000 ms after a byte and 1000 ms after the
// last, three retries 1500 ms apart, the failure in status panel 2. The window adds its unpack.
link::LinkProfile fmLinkProfile(std::function<void(const std::string& bands)> bands);

// The radio address of a stage row or block offset from 0x3000, the limits standing in for
// the address right behind the channels.
std::uint16_t fmAddress(int offset);

// The 17 row frames of a write of the stage as it is now: channels 1-16, then the limits.
std::vector<link::WriteFrame> fmWritePlan(const FmStage& stage);

// What a read brings: the grid rows its replies fill (by the address each reply echoes) with
// the records they show, the four band-limit boxes, and the whole limit row as the radio sent it.
struct FmRead {
    std::array<std::optional<FmCells>, Channel_Count> rows;
    std::array<std::optional<StageRow>, Channel_Count> records;
    LimitTexts limits;
    StageRow limitRow{};
};
FmRead fmUnpack(const RxTable& replies);

// The FM file: a line holding 16, the 16 channel rows, then the limit row, each row line its
// 16 values and six 0. A file of the first 17 of those lines (no limit row) loads too, the
// channels alone.
std::string fmFileText(const FmStage& stage);
std::optional<DataFileError> saveFmFile(const FmStage& stage, const std::string& path);

// Reads the file as the FM editor's window opens it (file_kind.h): laid out in lines as an FM
// file, with 16 on its first line and six 0 after each row. A file laid out otherwise, or with
// another value there, is refused, saying how it is laid out or which value stands where
// (OtherLayout); dataFileErrorText words every refusal.
struct FmFileRead {
    FmStage stage; // the channel rows, and the limit row where the file has one
    bool withLimits = false;
    std::optional<DataFileError> error;
    bool ok() const { return !error; }
};
FmFileRead loadFmFile(const std::string& path);

} // namespace zepha::fm
