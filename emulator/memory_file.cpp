#include "emulator/memory_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace zepha::emulator {

std::string memoryText(const Memory& memory) {
    std::string text;
    for (std::size_t i = 0; i < memory.size(); ++i) {
        text += ' ' + std::to_string(memory[i]) + ' ';
        if (i % 16 == 15)
            text += "\r\n";
    }
    return text;
}

bool parseMemoryText(const std::string& text, Memory& memory, std::string& error) {
    std::vector<std::uint8_t> values;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (c == '-')
            ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        const std::string token = text.substr(start, i - start);
        const bool number =
            !token.empty() && token != "-" &&
            (i == text.size() || std::string(" ,\r\n\t").find(text[i]) != std::string::npos);
        if (!number) {
            error = "value " + std::to_string(values.size() + 1) + " is not a number";
            return false;
        }
        long v = 0;
        for (char d : token.substr(token[0] == '-' ? 1 : 0))
            v = std::min(v * 10 + (d - '0'), 1000L); // capped: only "is it a byte" matters
        if (token[0] == '-')
            v = -v;
        if (v < 0 || v > 255) {
            error = "value " + std::to_string(values.size() + 1) + " (" + token + ") is not a byte";
            return false;
        }
        if (values.size() == memory.size()) {
            error = "more than " + std::to_string(memory.size()) + " values";
            return false;
        }
        values.push_back(static_cast<std::uint8_t>(v));
    }
    if (values.empty()) {
        error = "no values";
        return false;
    }
    std::copy(values.begin(), values.end(), memory.begin());
    return true;
}

bool loadMemoryFile(const std::string& path, Memory& memory, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parseMemoryText(text.str(), memory, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool saveMemoryFile(const std::string& path, const Memory& memory, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << memoryText(memory);
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace zepha::emulator
