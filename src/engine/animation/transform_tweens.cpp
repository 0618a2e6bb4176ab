/*
 * Builds tweens that read and write one property of an object's transform through a pair of member
 * function pointers. The public functions only pick the pair, and the helpers wrap it in closures
 * for `TweenTo`, which calls the getter once, when the tween first applies, and the setter at
 * every step. The closures hold the object by reference, and the object is also the tween's owner.
 */
#include "engine/animation/tween.hpp"

namespace engine {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween TweenVector(SceneObject& object, Getter get, Setter set, Vec3 to, double seconds) {
    return TweenTo(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vec3 value) { (object.*set)(value); }, to,
        seconds);
}

Tween TweenAxis(SceneObject& object, Getter get, Setter set, Axis axis, float to, double seconds) {
    const int index = static_cast<int>(axis);
    // Reads the vector afresh at every step and changes one component, so that tweens on different
    // axes of one object can run together.
    const auto setAxis = [&object, get, set, index](float value) {
        Vec3 vector = (object.*get)();
        vector[index] = value;
        (object.*set)(vector);
    };
    return TweenTo(
        object, [&object, get, index] { return (object.*get)()[index]; }, setAxis, to, seconds);
}

Tween TweenAngles(SceneObject& object, Getter get, Setter set, Vec3 to, double seconds, Turn turn) {
    const auto start = [&object, get, to, turn] {
        Vec3 from = (object.*get)();
        // Shifts the start by whole turns and leaves the target alone, so the tween ends on
        // exactly `to`: from 350 to 10 degrees, the start becomes -10 and the angle rises by 20.
        for (int i = 0; i < 3 && turn == Turn::Shortest; ++i) from[i] = to[i] - SignedAngle(to[i] - from[i]);
        return from;
    };
    return TweenTo(
        object, start, [&object, set](Vec3 value) { (object.*set)(value); }, to, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, double seconds) {
    return TweenVector(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenPosition(SceneObject& object, Axis axis, float to, double seconds) {
    return TweenAxis(object, &Transform::Position, &Transform::SetPosition, axis, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, double seconds) {
    return TweenVector(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, double seconds) {
    return TweenAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, seconds);
}

// This is the local scale, though position and rotation have a separate local function.
Tween TweenScale(SceneObject& object, Vec3 to, double seconds) {
    return TweenVector(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenScale(SceneObject& object, Axis axis, float to, double seconds) {
    return TweenAxis(object, &Transform::LocalScale, &Transform::SetLocalScale, axis, to, seconds);
}

Tween TweenRotation(SceneObject& object, Vec3 toDegrees, double seconds, Turn turn) {
    return TweenAngles(object, &Transform::WorldEuler, &Transform::SetWorldEuler, toDegrees, seconds, turn);
}

Tween TweenLocalRotation(SceneObject& object, Vec3 toDegrees, double seconds, Turn turn) {
    return TweenAngles(object, &Transform::LocalEuler, &Transform::SetLocalEuler, toDegrees, seconds, turn);
}

}  // namespace engine
