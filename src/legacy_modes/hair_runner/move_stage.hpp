#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class MeshRenderer;
}

namespace game::hair {

/// A stage that slides from side to side within the road, and pauses at each end.
class MoveStageController final : public Component {
public:
    void Init(int width) { Width = width; }
    void Fields(FieldList& fields) override { fields("_speed", _speed)("MoveStageDelayTime", MoveStageDelayTime); }

    int Width = 1;
    float _speed = 1.5f;
    bool _moveRight = true;
    bool isCanMove = true;
    float MoveStageDelayTime = 0.2f;

private:
    void Update(float dt) override;

    bool m_turning = false;
};

/// One block of a moving stage. Its edges fade in on the side that the stage heads to.
class MoveStageItem final : public Component {
public:
    MoveStageItem& Init(int index, float startTime, bool edge, bool right, int width);
    void SwitchMaterial(bool headingRight);

    int Index = 0;
    int Width = 1;
    float StartTime = 0;
    bool isEdge = false;
    bool isRight = false;
    Handle<MeshRenderer> _meshRender;
    Tween _fadeTween;
    std::vector<MaterialRef> materials;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace game::hair
