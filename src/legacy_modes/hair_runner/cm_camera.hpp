#pragma once

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class VirtualCamera;
}

namespace game::hair {

/// The ball runner's point of view, which follows the anchor beside the ball.
class CMCamera final : public Component {
public:
    /// The ball runner's camera anchor, or null while no ball is shown. The ball runner answers it.
    static inline Callback<SceneObject*()> BallAnchor;

    /// The offset of its follow stage, or (1, 1, 1) without one.
    Vec3 GetFollowOffset() const;
    void SetAssociatedPlayer();
    void UnAssociatedPlayer();

    bool CanMoveOffset() const { return m_canMoveOffset; }
    void SetCanMoveOffset(bool can) { m_canMoveOffset = can; }

private:
    void OnCreate() override;

    Handle<VirtualCamera> m_camera;
    bool m_canMoveOffset = false;
};

/// Something of the scenery that the ball runner lines up along its road.
class Building final : public Component {
public:
    /// The ball runner's list of them, to which each adds itself.
    static inline Callback<void(SceneObject&)> AddToBuildingList;

private:
    void OnFirstFrame() override { AddToBuildingList(Object()); }
};

}  // namespace game::hair
