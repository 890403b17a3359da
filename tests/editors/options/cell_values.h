#pragma once

#include <vector>

namespace zepha {

// Every value a cell can bring: all bytes, and what only a damaged file or a bug puts there.
inline std::vector<int> cellValues() {
    std::vector<int> v{-32768, -256, -1, 256, 1000, 32767};
    for (int b = 0; b <= 255; ++b)
        v.push_back(b);
    return v;
}

} // namespace zepha
