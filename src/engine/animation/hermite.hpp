#pragma once

namespace engine {

/// The cubic from `from` to `to` that leaves and arrives with the given slopes, each per unit of `t`.
template <class T>
T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const float rest = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + fromSlope * (t * rest * rest) - toSlope * (t * t * rest);
}

}  // namespace engine
