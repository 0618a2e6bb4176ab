#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Makes its object a mover: the colliders on and below it are swept along the way that it goes, and it can fall.
/// Nothing stops it, and gravity is the only force.
class Rigidbody final : public Component {
public:
    static constexpr float kGravity = 9.81f;

    bool useGravity = false;

    /// Holds the height, and takes away the speed of a fall.
    bool freezeY = false;
    float verticalSpeed = 0;

    void Fields(FieldList& fields) override { fields("useGravity", useGravity)("freezeY", freezeY); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Call after putting a mover, or what it moves through, somewhere else at a stroke: nothing is swept in the next
/// contact test, so nothing on the way is hit. From a contact callback it also drops the contacts still to be reported.
void NoteTeleport();

}  // namespace engine
