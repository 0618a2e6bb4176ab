/*
 * Evaluates a curve through its keys, either in straight lines or with slopes chosen from the
 * neighbouring keys. Read guarantees the strictly rising times on which the search and the
 * divisions depend.
 */
#include "engine/animation/curve.hpp"

#include <algorithm>

#include "engine/animation/hermite.hpp"

namespace engine {

Vec3 Curve::At(float time, bool linear) const {
    // The first key later than `time`, so a moment exactly on a key belongs to the stretch that
    // starts there. The curve must have a key; Animator asks Empty first.
    const size_t next = std::ranges::upper_bound(m_keys, time, {}, &Key::time) - m_keys.begin();
    if (next == 0) return m_keys.front().value;
    if (next == m_keys.size()) return m_keys.back().value;

    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (linear) return Lerp(from.value, to.value, t);
    // The slopes are per unit of time, while `t` covers the whole stretch, hence the factor
    // `span`.
    return Hermite(from.value, SlopeAt(next - 1) * span, to.value, SlopeAt(next) * span, t);
}

// The harmonic mean of the slopes on either side, and flat at a turning point: that is what rules out overshoot.
Vec3 Curve::SlopeAt(size_t index) const {
    Vec3 slope{};
    if (index == 0 || index + 1 == m_keys.size()) return slope;
    const auto secant = [&](size_t i) {
        return (m_keys[i + 1].value - m_keys[i].value) / (m_keys[i + 1].time - m_keys[i].time);
    };
    const Vec3 before = secant(index - 1);
    const Vec3 after = secant(index);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 10 and 30 give 15, while 10 and -5 give 0. A positive product also keeps the
        // divisor from being zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

void Read(FieldSource source, Curve& curve) {
    curve.m_keys.clear();
    // A bare value becomes a single key, which At returns for every time.
    if (!source.node.IsMap()) return curve.m_keys.push_back({0, ReadAs<Vec3>(source)});
    for (const DataNode& key : source.node.items) {
        // The time is the text of the map's key. It is wrapped as a scalar with its file and line
        // so that it can be read like any value.
        const auto time =
            ReadAs<float>({{.kind = DataNode::Kind::Scalar, .text = key.key, .file = key.file, .line = key.line}});
        // Equal times would make a stretch of zero length and a division by zero.
        if (!curve.Empty() && time <= curve.EndTime()) key.Fail("the times of keys must rise");
        curve.m_keys.push_back({time, ReadAs<Vec3>({key})});
    }
}

}  // namespace engine
