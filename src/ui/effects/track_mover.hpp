#pragma once

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A piece of the UI, or the origin of the world.
enum class EndType { UI_TF, Scene_TF };

/// Steers a flying icon: it turns towards its target at a fixed rate, grows while it turns, and speeds up and shrinks
/// as it closes in. Speeds are in logical pixels.
class TrackMover final : public Component {
public:
    /// Sets out along the object's forward direction. Without a UI target it has arrived at once.
    void StartMove(SceneObject* target, EndType type, Callback<> destroyEvent);

    Vec3 EndPos() const { return endPos; }

    void Fields(FieldList& fields) override;

    /// Flying things keep this far in front of the canvases.
    static constexpr float kDepth = -10;

private:
    void Update(float dt) override;

    void Turn(float degrees, Vec3 towards);
    void SetParticleSize(float share);
    void Finish();

    float moveVelocity = 0;
    float minVelocity = 0;
    float maxVelocity = 0;
    float acceleration = 0;

    /// Degrees a second.
    float rotateVelocity = 0;

    /// As a fraction of the screen's height.
    float maxSize = 0.2f;

    bool isStart = false;
    Callback<> m_destroyEvent;
    Vec3 endPos{};
    float currentVelocity = 0;
    float currentDistance = 0;
    float changePointSizeDis = 0;
    float startAngle = 0;
};

}  // namespace game
