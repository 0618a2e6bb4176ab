#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed on any machine.
class RandomSource {
public:
    explicit constexpr RandomSource(uint64_t seed) : m_state(seed) {}

    uint64_t Next();

    /// From 0 up to, but without, 1.
    float Value();

    /// From `low` up to, but without, `high`. An empty range gives `low`.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    uint64_t m_state;
};

/// The source of every choice that affects play. What is only for show, such as particles, keeps a source of its own,
/// so that a seed replays the same game whatever is drawn.
RandomSource& Random();

}  // namespace engine
