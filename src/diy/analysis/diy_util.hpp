#pragma once

#include <span>
#include <vector>

/// The arithmetic of the analysis. It is in single precision and adds from left to right, so that a file has the same
/// onsets on every machine.
namespace game::DIYUtil {

/// From `start` up to, but without, `end`, as far as there are values.
float Sum(std::span<const float> values, int start, int end);

/// Replaces one value by the mean of a window around it. The very first value counts as 0.
void Smooth(std::span<float> values, int index, int windowSize);

/// `factor` times as many values, on straight lines between the given ones.
std::vector<float> StretchArray(std::span<const float> values, int factor);

}  // namespace game::DIYUtil
