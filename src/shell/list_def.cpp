/*
 * Builds a choice list: the asked language's words, then numbers first, first + step, and so on;
 * first 10, step 5, count 3 appends 10, 15, 20.
 */
#include "shell/list_def.h"

namespace zepha {

int ListDef::count() const {
    return static_cast<int>(en.size()) + numbers.count;
}

std::vector<std::string> ListDef::items(bool chinese) const {
    std::vector<std::string> out;
    for (const char* w : chinese ? cn : en)
        out.emplace_back(w);
    for (int k = 0; k < numbers.count; ++k)
        out.push_back(std::to_string(numbers.first + k * numbers.step));
    return out;
}

} // namespace zepha
