/*
 * Maps progress from 0 to 1 onto eased progress. Most shapes are written once, as a slow start,
 * and Out and InOut derive the other forms from them by mirroring. Eased picks the shape and
 * settles the ends itself.
 */
#include "engine/animation/ease.hpp"

#include "engine/core/math.hpp"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Falls below 0 before it rises, to about -0.088 at 0.5, so callers must accept values outside
    // the range.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// The shape turned by half a turn: for Quad at 0.25 it is 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5. Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }

/// A fall, then three bounces, each half as long and so a quarter as high as the last.
float OutBounce(float t) {
    // Starts at the top of the first arch, which is 2 wide, so the fall is only its second half.
    // The widths 1, 1, 0.5 and 0.25 add up to 2.75.
    float x = t * 2.75f + 1;
    float halfWidth = 1;
    // Steps to the arch that holds x. At t = 0.5, x goes from 2.375 to 0.375 with a half width of
    // 0.5, and the result is about 0.766. The lower limit keeps rounding near the end from adding
    // a further arch.
    for (; x > 2 * halfWidth && halfWidth > 0.125f; halfWidth /= 2) x -= 2 * halfWidth;
    return 1 - x * (2 * halfWidth - x);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact for every shape; OutElastic alone would finish slightly off 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
