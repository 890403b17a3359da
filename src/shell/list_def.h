#pragma once

#include <span>
#include <string>
#include <vector>

namespace zepha {

// A list of choices of the option editors: its words in English and in Chinese (the same words
// twice where the list has one language), followed by a run of numbers. Item n of a list is what
// the radio means by value n.
struct ListDef {
    using Words = std::span<const char* const>;
    struct Numbers {
        int first = 0;
        int step = 1;
        int count = 0;
    };

    Words en{};
    Words cn{};
    Numbers numbers{};
    int defaultItem = 0; // the item a fresh window of the alternative option editors selects

    int count() const;
    // The items in the language asked for.
    std::vector<std::string> items(bool chinese) const;
};

} // namespace zepha
