/*
 * Swings a pointer back and forth, derives the multiplier zone from its angle, and on entering a
 * zone with another multiplier lights its label and raises `ZoneEntered`. Clearing `isRandom`
 * freezes angle and multiplier together.
 */
#include "screens/results/rotate_arrow.hpp"

#include <cmath>
#include <map>

#include "engine/core/random.hpp"

namespace game {
namespace {

constexpr float kSwingDegrees = 35;
constexpr float kTimesFiveUpTo = 10;
constexpr float kTimesTwoFrom = 30;
constexpr int kFramesBeforePointing = 3;

const std::map<int, float> kDegreesOfMultiplier{{2, 35}, {3, 10}, {5, 0}};

/// The labels read 2, 3, 5, 3, 2.
int LabelOf(int multiplier, bool positiveSide) {
    // Counts outwards from the middle label: a 3 is label 1 on the positive side and label 3 on
    // the negative.
    constexpr int kMiddle = 2;
    const int steps = multiplier == 5 ? 0 : multiplier == 3 ? 1 : 2;
    return positiveSide ? kMiddle - steps : kMiddle + steps;
}

}  // namespace

REGISTER_COMPONENT(RotateArrow);

void RotateArrow::Fields(FieldList& fields) { fields("DrawALotteryOrRaffle", DrawALotteryOrRaffle)("speed", speed); }

RotateArrow::Zone RotateArrow::ZoneAt(float degrees) {
    const float swing = std::abs(degrees);
    // Exactly 10 degrees still gives 5, and exactly 30 already gives 2.
    const int multiplier = swing <= kTimesFiveUpTo ? 5 : swing < kTimesTwoFrom ? 3 : 2;
    return {multiplier, LabelOf(multiplier, degrees >= 0)};
}

void RotateArrow::Update(float dt) {
    if (!isRandom) return;

    // The product is positive only on the way out. At 36 degrees with `dir` -1 it is -36, so an
    // overshoot swings back instead of turning again each frame.
    if (angle * dir >= kSwingDegrees) dir = -dir;
    angle += dt * dir * speed;
    Object().SetLocalEuler({0, 0, angle});

    const Zone zone = ZoneAt(angle);
    if (zone.magnification == magnification) return;
    magnification = zone.magnification;
    Highlight(zone.label);
    ZoneEntered(magnification);
}

Routine RotateArrow::SetArrowAngle(int multiplier) {
    for (int frame = 0; frame < kFramesBeforePointing; ++frame) co_await NextFrame{};

    const bool positiveSide = Random().Range(0, 2) == 1;
    Object().SetLocalEuler({0, 0, kDegreesOfMultiplier.at(multiplier) * (positiveSide ? 1 : -1)});
    Highlight(LabelOf(multiplier, positiveSide));
}

void RotateArrow::Highlight(int label) {
    for (SceneObject* each : DrawALotteryOrRaffle->Children()) each->Child(0).SetActive(each->SiblingIndex() == label);
}

}  // namespace game
