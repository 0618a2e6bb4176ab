/*
 * Advances a texture offset by a rate times the frame's time in each LateUpdate and writes it to
 * one material of the renderer.
 */
#include "engine/render/renderer.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Slides a texture over its object's renderer.
class uvAnimation final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields("materialIndex", materialIndex)("textureName", textureName);
        fields("uvAnimationRate", uvAnimationRate)("uvOffset", uvOffset);
    }

private:
    void LateUpdate(float dt) override {
        // Runs even while the renderer is disabled, so the texture does not resume from where it
        // was hidden.
        uvOffset += uvAnimationRate * dt;
        auto& renderer = Object().Require<Renderer>();
        if (renderer.Enabled()) renderer.OwnMaterial(materialIndex)->SetTextureOffset(textureName, uvOffset);
    }

    int materialIndex = 0;
    std::string textureName{kMainTexture};

    /// Repeats a second.
    Vec2 uvAnimationRate{1, 0};
    Vec2 uvOffset{};
};

REGISTER_COMPONENT(uvAnimation);

}  // namespace game
