#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Files as the tests write and read them: byte for byte, line ends untouched.

namespace zepha::test {

// The file's whole content; empty when it cannot be read.
inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The file holds text and nothing else.
inline void writeAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace zepha::test
