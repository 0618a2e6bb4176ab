/*
 * Sums, smooths and stretches runs of values for the analysis, cutting ranges off at the ends of
 * the data.
 */
#include "diy/analysis/diy_util.hpp"

#include <algorithm>

#include "engine/core/math.hpp"

namespace game::DIYUtil {

float Sum(std::span<const float> values, int start, int end) {
    end = std::min(end, static_cast<int>(values.size()));
    float sum = 0;
    for (int i = std::max(start, 0); i < end; ++i) sum += values[i];
    return sum;
}

void Smooth(std::span<float> values, int index, int windowSize) {
    const int half = windowSize / 2;
    // With a window of 4, index 10 takes the mean of 8 to 11. Near the ends fewer values are
    // summed but the divisor stays, which pulls the results there towards 0.
    values[index] = Sum(values, std::max(index - half, 1), index + half) / static_cast<float>(windowSize);
}

std::vector<float> StretchArray(std::span<const float> values, int factor) {
    std::vector<float> stretched;
    stretched.reserve(values.size() * factor);
    for (size_t i = 0; i < values.size(); ++i) {
        // The last value has no successor, so it is held level.
        const float next = values[std::min(i + 1, values.size() - 1)];
        for (int step = 0; step < factor; ++step) {
            stretched.push_back(engine::Lerp(values[i], next, static_cast<float>(step) / static_cast<float>(factor)));
        }
    }
    return stretched;
}

}  // namespace game::DIYUtil
