#pragma once

#include "editors/options_alt/alt_layout.h"
#include "link/data_file.h"
#include "link/link_profile.h"
#include "shell/program_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The alternative option editors' transfer and their option file.

namespace zepha::alt {

// The second entry code and its identification (both bands and the typed-frequency range take
// the radio's range; `bands` gets the panel text of it), five 64-byte blocks read from 0x0E20,
// one byte every 10 ms after 15 ms, reply watch 2000 ms after a byte and 1000 ms after the
// last, three retries 1500 ms apart, the failure in status panel 2. A reply whose 0x06, letter,
// address or length is not the one asked for counts as no reply.
link::LinkProfile altLinkProfile(std::function<void(const std::string& bands)> bands);

// The ten frames of a write of the stage in its stored layout: rows 0-3 to 0x0E20-0x0E50, two
// rows of zeros to 0x0F00, then the two records, rows 6-9 to 0x0F00-0x0F30.
std::vector<link::WriteFrame> altWritePlan(const AltStage& stage);

// The stage a completed read leaves: the first, second, fourth and fifth block in rows 0-3,
// 4-7, 8-11 and 12-15; the third block (0x0EA0) is not kept.
AltStage altUnpack(const RxTable& replies);

// The option file: stage rows 0-11, one Row_Line each.
std::string altFileText(const AltStage& stage);
std::optional<DataFileError> saveAltFile(const AltStage& stage, const std::string& path);

// The file's 192 numbers, for stage rows 0-11; any other file (another kind of this program's
// files among them) is refused whole and `error` says why.
struct AltFileRead {
    std::vector<Int16> values;
    std::optional<DataFileError> error;
};
AltFileRead loadAltFile(const std::string& path);

} // namespace zepha::alt
