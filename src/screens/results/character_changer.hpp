#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The results' stage. It belongs to the window but stands in the level, where the rider came to rest, so that the
/// camera on it shows the rider in the real scene.
class CharacterChanger final : public Component {
public:
    /// From now on the rider goes with the window.
    void Present(SceneObject& rider);

private:
    void Update(float) override { HoldStill(); }

    /// The window moves whenever the screen changes its shape.
    void HoldStill() { Object().SetPosition(m_place); }

    Vec3 m_place{};
};

}  // namespace game
