/*
 * Turns the emulator's memory into data-file text and back. memoryText writes it sixteen values a
 * row through Row_Line, and parseMemoryText reads the numbers with readDataText and checks them.
 * The load and save functions wrap these two with whole-file reading and writing, turning
 * data-file errors into text.
 */
#include "emulator/memory_file.h"

#include "link/data_file.h"

#include <algorithm>

namespace zepha::emulator {

namespace {
constexpr std::size_t Row = 16;
}

std::string memoryText(const Memory& memory) {
    std::string text;
    Int16 row[Row];
    // Memory size 0x4000 is a multiple of 16, so a + Row never passes the end: 1024 rows.
    for (std::size_t a = 0; a < memory.size(); a += Row) {
        std::copy(memory.begin() + static_cast<std::ptrdiff_t>(a),
                  memory.begin() + static_cast<std::ptrdiff_t>(a + Row), row);
        text += Row_Line(row);
    }
    return text;
}

bool parseMemoryText(const std::string& text, Memory& memory, std::string& error) {
    const DataFileRead read = readDataText(text, memory.size(), "the memory text");
    // Too few numbers is accepted, so a shorter file fills from address 0 and leaves the rest.
    if (read.error && read.error->kind != DataFileError::Kind::TooFewNumbers) {
        error = dataFileErrorText(*read.error, false);
        return false;
    }
    if (read.more) {
        error = "more than " + std::to_string(memory.size()) + " values";
        return false;
    }
    if (read.values.empty()) {
        error = "no values";
        return false;
    }
    // The copy comes only after every check, so a failed parse leaves memory untouched.
    std::copy(read.values.begin(), read.values.end(), memory.begin());
    return true;
}

bool loadMemoryFile(const std::string& path, Memory& memory, std::string& error) {
    std::string text;
    if (const auto e = readWholeFile(path, text)) {
        error = dataFileErrorText(*e, false);
        return false;
    }
    if (!parseMemoryText(text, memory, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool saveMemoryFile(const std::string& path, const Memory& memory, std::string& error) {
    if (const auto e = writeDataFile(path, memoryText(memory))) {
        error = dataFileErrorText(*e, false);
        return false;
    }
    return true;
}

} // namespace zepha::emulator
