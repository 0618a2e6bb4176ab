#pragma once

#include <vector>

#include "engine/core/fields.hpp"

namespace engine {

template <class T>
struct Stop {
    float time = 0;
    T value{};
};

/// A number that changes over 0..1, in straight lines between stops. Without stops it is 1.
struct Ramp {
    std::vector<Stop<float>> keys;

    float Evaluate(float time) const;
};

/// A colour that changes over 0..1. Without keys it is white.
struct Gradient {
    std::vector<Stop<Color>> colorKeys;

    /// Multiplies the colours' own alpha.
    Ramp alpha;

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float time) const;
};

/// One value, a list of evenly spaced ones, or a map from times to values: `{0: 0, 0.2: 1, 1: 0}`.
void Read(FieldSource source, Ramp& ramp);

/// The same with colours, or `{colors: ..., alpha: ...}`.
void Read(FieldSource source, Gradient& gradient);

}  // namespace engine
