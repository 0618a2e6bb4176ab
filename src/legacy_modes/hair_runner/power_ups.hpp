#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// A pick-up that flies to her head while the magnet lasts.
class ItemMove final : public Component {
public:
    static constexpr float kFlightSpeed = 25;

    bool _isMove = false;

private:
    void OnEnable() override;
    void Update(float dt) override;
};

/// Marks a magnet pick-up.
class MagnetTrigger final : public Component {};

/// The runner's judgement of her contacts, and the ends of the power-ups, which countdowns call.
class ColliderDecide final : public Component {
public:
    static void EndAutoRunMagnet();
    static void EndMagnet();
    static void EndDoubleHair();

    std::vector<int> _attackArray;

private:
    void OnFirstFrame() override;
};

}  // namespace game::hair
