#pragma once

// What the record targets share: the fuzzer's bytes as the cells of a table.

#include "fuzz_support.h"

#include "shell/program_state.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zepha::fuzz {

// The fuzzer's bytes as cell values: one byte a cell, or, when the first byte is odd, two bytes
// a cell as any 16-bit value (what a damaged table could hold).
// Round trips are checked for byte values, the only ones the radio or an accepted file can give;
// any value must decode without reading outside a table.
class Cells {
public:
    Cells(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
        if (size_ > 0) {
            wide_ = data_[0] & 1;
            pos_ = 1;
        }
    }
    Int16 next() {
        if (!wide_)
            return pos_ < size_ ? data_[pos_++] : 0xFF;
        std::uint16_t v = 0xFFFF;
        if (pos_ + 1 < size_)
            v = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
        return static_cast<Int16>(v);
    }
    bool wide() const { return wide_; }
    template <class T> void fillRows(T& table, int first, int last, int cols = 16) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < cols; ++c)
                table(r, c) = next();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool wide_ = false;
};

inline std::u32string wide(const std::string& utf8) {
    // The editors' texts here are ASCII; anything else stands for a character of its own.
    std::u32string out;
    for (unsigned char ch : utf8)
        out.push_back(ch);
    return out;
}

} // namespace zepha::fuzz
