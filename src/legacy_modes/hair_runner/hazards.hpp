#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "legacy_modes/hair_runner/spawn_item_types.hpp"

namespace engine {
class HangingChain;
}

namespace game::hair {

/// A saw that spins by a fixed turn every frame, and may slide to and fro.
class SawAni final : public Component {
public:
    enum class ERotateType { X, Y, Z };

    void Fields(FieldList& fields) override;

    Handle<SceneObject> _saw;
    Handle<SceneObject> _rotateSaw;
    bool _needMoveSaw = false;
    float _targetDistance = 0;
    float _duration = 1;
    float _ratateRate = 0;
    ERotateType _rotateType = ERotateType::Z;
    ERotateType _moveType = ERotateType::X;

private:
    void OnFirstFrame() override;
    void Update(float dt) override;
};

ENUM_NAMES(SawAni::ERotateType, X, Y, Z)

/// The blade's contact: it cuts the hair back to the segment that it meets, or all of it when it meets her body.
class SawColldierDecide final : public Component {
public:
    static constexpr int kVibrationMs = 80;

    /// A saw met her body when she had no hair to lose.
    static inline Signal<> MetBareHead;

    /// Switches off the segment and each first child below it.
    static void HideAllChild(SceneObject& segment);

    /// Folds the segment and each first child below it.
    static void CutAllChildHair(SceneObject& segment);

private:
    void OnTriggerEnter(Collider& other) override;
    void Burst(Vec3 position);
};

/// Keeps the hair physics on its object still.
class TempSawCollider final : public Component {
    void OnFirstFrame() override;
};

/// Scissors that sweep across the lanes, turn about at the far side and come back.
class ScissorControl final : public Component {
public:
    void Init();
    void Fields(FieldList& fields) override;

    EItemType ScissorType = EItemType::SingleTrackScissor;
    bool _isCanMove = false;
    float _currentPosx = 0;
    float _targetPosx = 0;
    float _moveSpeed = 1;
    bool _scissorIsLeft = true;
    float _dealyTime = 0.5f;
    float _timer = 0;

private:
    void OnEnable() override;
    void Update(float dt) override;
};

/// A swing: each time it is shown, its seat hangs at rest.
class SwingManager final : public Component {
public:
    void Fields(FieldList& fields) override { fields("seatTrs", seatTrs); }

    Handle<SceneObject> seatTrs;

private:
    void OnEnable() override;
};

}  // namespace game::hair
