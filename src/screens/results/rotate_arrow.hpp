#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The pointer that swings over the results' dial of ×2, ×3, ×5, ×3, ×2, and lights the label that it is under.
class RotateArrow final : public Component {
public:
    struct Zone {
        int magnification;

        /// From 0, on the side of the positive angles, to 4.
        int label;
    };

    static Zone ZoneAt(float degrees);

    /// 0 until the first frame.
    int Magnification() const { return magnification; }

    /// After three frames, points at that multiplier, on either side.
    Routine SetArrowAngle(int multiplier);

    void Fields(FieldList& fields) override;

    /// With the new multiplier, as the pointer swings into its zone.
    Signal<int> ZoneEntered;

    /// It swings while this is set.
    bool isRandom = true;

private:
    void Update(float dt) override;
    void Highlight(int label);

    /// The five labels. The first child of each is its highlight.
    Handle<SceneObject> DrawALotteryOrRaffle;

    /// Degrees a second.
    float speed = 90;
    float angle = 0;
    float dir = 1;
    int magnification = 0;
};

}  // namespace game
