#include "editors/options/option_link.h"

#include "editors/options/vfo_rules.h"
#include "link/file_kind.h"
#include "link/image_link.h"
#include "shell/frequency.h"
#include "shell/memory_map.h"
#include "shell/option_defaults.h"

namespace zepha {

namespace {

using namespace link;

// Up to radio 0x0F3F (row 243) read; row 244 written too. Every row goes to its own address:
// the current-channel row to 0x0E70, so the VFO record at 0x0F00 is written once, from its own
// row.
constexpr ImageArea Area{0x0E00, 5, 244};

// The options editor's file holds the image's rows from row 0.
static_assert(fileKindRows(kindsOpenedIn("frm_option").front()) == memmap::Menu_File_Rows);

// A band limit in the identification frame: hundreds digit, then tens * 16 + units.
int bcdLimit(Byte hundreds, Byte tensUnits) {
    return hundreds * 100 + tensUnits / 16 * 10 + tensUnits % 16;
}

} // namespace

LinkProfile optionLinkProfile() {
    LinkProfile p = imageLinkProfile(Area);
    p.unpack = unpackOptionRead;
    return p;
}

std::vector<WriteFrame> optionWritePlan(const MemImage& image) {
    return imageWritePlan(Area, image);
}

void unpackOptionRead(const RxTable& replies, ProgramState& s) {
    unpackImageRead(Area, replies, s.Mem_Image);
}

std::string optionIdentified(std::span<const Byte> ident, ProgramState& s) {
    const int low = bcdLimit(ident[1], ident[2]);
    const int high = bcdLimit(ident[3], ident[4]);
    // The frame reports band A alone; side A's frequency is checked against it from now on.
    const MhzRange bandA{static_cast<double>(low), static_cast<double>(high + 1)};
    setIdentifiedBands(s, bandA, std::nullopt);
    setVfoBand(s, VfoSide::A, bandA);
    return " " + std::to_string(low) + "-- " + std::to_string(high) + " MHZ";
}

std::optional<DataFileError> saveMenuFile(const ProgramState& s, const std::string& path) {
    return writeDataFile(path, imageRowsText(s, 0, memmap::Menu_File_Rows - 1));
}

std::optional<DataFileError> loadMenuFile(ProgramState& s, const std::string& path) {
    KindedRead read = readFileOfKind(path, kindsOpenedIn("frm_option"));
    if (read.error)
        return read.error;
    putImageRows(s, 0, memmap::Menu_File_Rows - 1, read.values);
    Chann_Total_From_Image(s);
    return std::nullopt;
}

} // namespace zepha
