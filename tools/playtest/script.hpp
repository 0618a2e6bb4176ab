#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One line of a script. The accessors throw when a word is missing or is no number.
struct Step {
    int line = 0;
    std::vector<std::string> words;

    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < words.size() ? Number(index) : fallback; }

    /// The words from this one on, with a blank between each two.
    std::string Rest(size_t index) const;
};

using Script = std::vector<Step>;

/// `#` starts a comment. Quotes and square brackets keep blanks together.
Script ParseScript(std::string_view text);

}  // namespace playtest
