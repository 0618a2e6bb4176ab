#pragma once

#include "engine/gui/image.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A star that is earned with a pop and a burst of sparks.
class ComStar final : public Component {
public:
    void ActiveStar(bool lit);
    bool IsActive() const { return m_lit; }

    void Fields(FieldList& fields) override;

    /// For its owner: the share of the full score that earns it.
    float Threshold = 0;

private:
    void Pop();
    void Burst();

    Handle<Image> starBg;
    Handle<Image> star;
    Handle<SceneObject> activeEffect;
    float timeScale = 0.75f;
    bool m_lit = false;
    Owner m_pop;
};

}  // namespace game
