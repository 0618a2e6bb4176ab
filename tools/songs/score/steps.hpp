#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace songs {

inline constexpr int kTicksPerBeat = 48;
inline constexpr int kTicksPerBar = 4 * kTicksPerBeat;

struct Step {
    int tick = 0;
    int length = 0;
    std::string sign;
};

enum class Signs { Words, Letters };

/// Reads a line of a score, repeating it until it fills `bars`. Bars end at "|" or a line's end, and the signs of a bar
/// share it evenly. "." is a rest, "-" holds the sign before it, and a bar of "%" repeats the bar before it.
std::vector<Step> ReadSteps(std::string_view line, int bars, Signs signs = Signs::Words);

}  // namespace songs
