#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// Rises by two along its own up each time a road comes through it, after the first.
class Glow final : public Component {
public:
    bool m_isFirstEnterRoad = true;
    float m_offsetY = 0;

    void Fields(FieldList& fields) override { fields("m_offsetY", m_offsetY); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Keeps its object within 1.5 of the middle, across.
class CameraPosXBound final : public Component {
    void LateUpdate(float dt) override;
};

}  // namespace game::hair
