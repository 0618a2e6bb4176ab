#pragma once

#include <vector>

#include "engine/core/fields.hpp"

namespace engine {

/// Values at moments, joined smoothly and without overshoot. In data: `{0: [0, 0, 0], 0.4: [30, 0, 0]}`.
class Curve {
public:
    bool Empty() const { return m_keys.empty(); }
    float EndTime() const { return Empty() ? 0 : m_keys.back().time; }

    /// Holds the first and last values beyond the ends.
    Vec3 At(float time, bool linear = false) const;

    friend void Read(FieldSource source, Curve& curve);

private:
    struct Key {
        float time;
        Vec3 value;
    };

    Vec3 SlopeAt(size_t index) const;

    std::vector<Key> m_keys;
};

}  // namespace engine
