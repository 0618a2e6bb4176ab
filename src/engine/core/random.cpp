/*
 * Steps a 64-bit state by a fixed odd number and scrambles it into each draw, so the order of
 * calls decides every result.
 */
#include "engine/core/random.hpp"

#include "engine/core/fresh_start.hpp"

namespace engine {

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// Keeps the top 24 bits, which a float holds exactly, so rounding can never reach 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since `high - low` can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

RandomSource& Random() {
    static RandomSource source(1);
    return source;
}

namespace {
const bool kFresh = FreshStart::Add([] { Random() = RandomSource(1); });
}

}  // namespace engine
