#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace zepha {

// A fixed two-dimensional table indexed (row, column), both bounds inclusive in the
// declarations of the program state: Table<T, 601, 51> has rows 0..600 and columns 0..50.
template <typename T, std::size_t Rows, std::size_t Cols> class Table {
public:
    static constexpr int rows = static_cast<int>(Rows);
    static constexpr int cols = static_cast<int>(Cols);

    T& operator()(int r, int c) {
        assert(r >= 0 && r < rows && c >= 0 && c < cols);
        return cells_[static_cast<std::size_t>(r) * Cols + static_cast<std::size_t>(c)];
    }
    const T& operator()(int r, int c) const {
        assert(r >= 0 && r < rows && c >= 0 && c < cols);
        return cells_[static_cast<std::size_t>(r) * Cols + static_cast<std::size_t>(c)];
    }

    void fill(const T& v) { cells_.fill(v); }
    bool operator==(const Table&) const = default;

private:
    std::array<T, Rows * Cols> cells_{};
};

} // namespace zepha
