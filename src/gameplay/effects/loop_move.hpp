#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Moves its object back and forth between two distances from where it started.
class LoopMove final : public Component {
public:
    /// Starts it moving sideways, from a random place within the range.
    void Slide(float from, float to, float unitsPerSecond);

    void Fields(FieldList& fields) override;

    float dis1 = 0;
    float dis2 = 0;
    float speed = 0;

    /// Sideways rather than up and down.
    bool flag = false;
    float dir = 1;
    bool isStart = false;

private:
    void OnFirstFrame() override;
    void Update(float dt) override;

    float start_x = 0;
    float start_y = 0;
};

}  // namespace game
