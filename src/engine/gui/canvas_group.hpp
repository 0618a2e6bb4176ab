#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Fades or shuts off its object and everything below it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    /// When off, graphics still stop the pointer, but no listener or control hears of it.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// When off, the pointer goes through to what lies behind.
    bool BlocksHits() const { return m_blocksHits; }
    void SetBlocksHits(bool blocks) { m_blocksHits = blocks; }

    /// False if a group on the object or above it is not interactable.
    static bool AllowsInput(const SceneObject& object);

    void Fields(FieldList& fields) override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksHits = true;
};

}  // namespace engine
