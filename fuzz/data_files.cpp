// The data-file readers: any text never crashes a reader; a file it accepts has exactly the
// numbers the file holds, in order; a file it refuses changes nothing.

#include "fuzz_support.h"

#include "editors/calibration/adj_link.h"
#include "editors/fm/fm_link.h"
#include "editors/options/option_link.h"
#include "editors/options_alt/alt_link.h"
#include "editors/tones/sig_file.h"
#include "link/chann_file.h"
#include "shell/memory_map.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zepha;
using namespace zepha::fuzz;

constexpr std::size_t Chann_Values = memmap::Chann_File_Rows * memmap::Row_Bytes;
constexpr std::size_t Menu_Values = memmap::Menu_File_Rows * memmap::Row_Bytes;

// The fields of a text as the file format separates them (blanks, tabs, line ends, commas),
// after a UTF-8 byte-order mark at its start and before one DOS end-of-file mark as its last byte.
std::vector<std::string_view> fields(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (text.ends_with('\x1A'))
        text.remove_suffix(1);
    std::vector<std::string_view> out;
    std::size_t i = 0;
    auto separator = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
    };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !separator(text[i]))
            ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// A field read as a whole number: an optional sign and decimal digits, nothing else.
std::optional<long> wholeNumber(std::string_view f) {
    std::size_t p = !f.empty() && (f[0] == '+' || f[0] == '-') ? 1 : 0;
    if (p == f.size())
        return std::nullopt;
    long v = 0;
    for (; p < f.size(); ++p) {
        if (f[p] < '0' || f[p] > '9')
            return std::nullopt;
        v = std::min(v * 10 + (f[p] - '0'), 100000L);
    }
    return f[0] == '-' ? -v : v;
}

// The first values.size() fields of the text are those values, and the text holds exactly one
// of the numbers of fields a file of the reader's kinds holds (none: any number, at least these).
void requireTheFilesNumbers(std::string_view text, const std::vector<Int16>& values,
                            std::initializer_list<std::size_t> counts = {}) {
    const std::vector<std::string_view> f = fields(text);
    require(f.size() >= values.size(), "accepted a file with fewer fields than values");
    if (counts.size() > 0)
        require(std::find(counts.begin(), counts.end(), f.size()) != counts.end(),
                "accepted a file that holds the values of another kind");
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<long> n = wholeNumber(f[i]);
        require(n.has_value(), "accepted a field that is not a number");
        require(*n == values[i], "a value differs from the file's number");
        require(values[i] >= 0 && values[i] <= 255, "accepted a value outside 0-255");
    }
}

std::vector<Int16> imageValues(const ProgramState& s, int rows) {
    std::vector<Int16> v;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            v.push_back(s.Mem_Image(r, c));
    return v;
}

// Files of image rows 0..rows-1: the image changes in those rows only, and only when the file
// is accepted.
template <class Load>
void imageFile(std::string_view text, int rows, std::initializer_list<std::size_t> counts,
               Load load) {
    static MemoryFile file;
    static ProgramState s = startState();
    // Something in every cell, so that a change shows.
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < MemImage::cols; ++c)
            s.Mem_Image(r, c) = static_cast<Int16>((r * 31 + c * 7) % 256);
    const MemImage before = s.Mem_Image;
    const bool accepted = !load(s, file.hold(text));
    if (!accepted) {
        require(s.Mem_Image == before, "a refused file changed the image");
        return;
    }
    requireTheFilesNumbers(text, imageValues(s, rows), counts);
    for (int r = 0; r < MemImage::rows; ++r)
        for (int c = 0; c < MemImage::cols; ++c)
            if (r >= rows || c >= memmap::Row_Bytes)
                require(s.Mem_Image(r, c) == before(r, c), "a file changed a row it does not hold");
}

void sigFile(std::string_view text) {
    static MemoryFile file;
    const std::string& path = file.hold(text);
    for (const int stageRows : {48, 144}) { // two-tone, five-tone
        const tones::SigFileRead read = tones::loadSigFile(path, stageRows);
        if (read.error) {
            require(read.values.empty() && read.rows == 0, "a refused file gave rows");
            continue;
        }
        // An older file's nine rows are the five-tone editor's own tone tables.
        require(read.rows == stageRows ||
                    (stageRows == 48 && read.rows == tones::Old_Sig_File_Rows),
                "a file gave a number of rows the editor does not take");
        require(read.values.size() == static_cast<std::size_t>(read.rows) * 16,
                "rows and values disagree");
        requireTheFilesNumbers(text, read.values, {read.values.size()});
    }
}

void fmFile(std::string_view text) {
    static MemoryFile file;
    const fm::FmFileRead read = fm::loadFmFile(file.hold(text));
    if (!read.ok()) {
        require(read.stage == fm::emptyStage(), "a refused FM file gave rows");
        return;
    }
    // As written: 16, then per row its 16 values and six 0; a file of the channels alone has no
    // band-limit row, and leaves that row as it was.
    const int rows = read.withLimits ? fm::FmStage::rows : fm::Channel_Count;
    for (int c = 0; c < fm::Row_Bytes && !read.withLimits; ++c)
        require(read.stage(fm::Limit_Row, c) == fm::emptyStage()(fm::Limit_Row, c),
                "a file of the channels alone gave band limits");
    std::vector<Int16> values{fm::Channel_Count};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < fm::Row_Bytes; ++c)
            values.push_back(read.stage(r, c));
        values.insert(values.end(), 6, 0);
    }
    requireTheFilesNumbers(text, values);
}

// The calibration file: Adj_Data rows 0..15 change only when the file is accepted.
void adjFile(std::string_view text) {
    static MemoryFile file;
    static ProgramState s = startState();
    for (int r = 0; r < AdjTable::rows; ++r)
        for (int c = 0; c < AdjTable::cols; ++c)
            s.Adj_Data(r, c) = static_cast<Int16>((r * 31 + c * 7) % 256);
    const AdjTable before = s.Adj_Data;
    if (adj::loadAdjFile(s, file.hold(text))) {
        require(s.Adj_Data == before, "a refused calibration file changed the block");
        return;
    }
    std::vector<Int16> values;
    for (int r = 0; r < memmap::Adj_Rows; ++r)
        for (int c = 0; c < memmap::Row_Bytes; ++c)
            values.push_back(s.Adj_Data(r, c));
    requireTheFilesNumbers(text, values, {values.size()});
    for (int r = 0; r < AdjTable::rows; ++r)
        for (int c = 0; c < AdjTable::cols; ++c)
            if (r >= memmap::Adj_Rows || c >= memmap::Row_Bytes)
                require(s.Adj_Data(r, c) == before(r, c), "a file changed a cell it does not hold");
}

// The alternative editors' option file: the first 192 numbers, or nothing.
void altFile(std::string_view text) {
    static MemoryFile file;
    const alt::AltFileRead read = alt::loadAltFile(file.hold(text));
    if (read.error) {
        require(read.values.empty(), "a refused option file gave values");
        return;
    }
    require(read.values.size() == 12 * 16, "an option file gave other than twelve rows");
    requireTheFilesNumbers(text, read.values, {read.values.size()});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view kind = ZEPHA_FUZZ_KIND;
    if (kind == "chann")
        imageFile(text, memmap::Chann_File_Rows, {Chann_Values, Menu_Values}, loadChannFile);
    else if (kind == "menu")
        imageFile(text, memmap::Menu_File_Rows, {Menu_Values}, loadMenuFile);
    else if (kind == "sig")
        sigFile(text);
    else if (kind == "fm")
        fmFile(text);
    else if (kind == "adj")
        adjFile(text);
    else if (kind == "alt")
        altFile(text);
    else
        fail("unknown kind");
    return 0;
}
