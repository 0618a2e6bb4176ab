/*
 * Switches on the camera's depth texture when enabled and hands out the material for its
 * full-screen pass.
 */
#include "framework/curved_effect.hpp"

namespace game {

REGISTER_COMPONENT(CurvedEffect);

MaterialRef PostEffectBase::CheckShaderAndCreateMaterial(const Shader* shader, MaterialRef material) {
    if (!shader || !shader->IsSupported()) return nullptr;
    // Shaders are compared by address, so an unchanged shader keeps its material instead of
    // getting a new one.
    return material && &material->GetShader() == shader ? material : std::make_shared<Material>(*shader);
}

MaterialRef CurvedEffect::EffectMaterial() {
    m_motionBlurMaterial = CheckShaderAndCreateMaterial(motionBlurShader, m_motionBlurMaterial);
    return m_motionBlurMaterial;
}

void CurvedEffect::OnEnable() { Object().Require<Camera>().depthTextureMode |= kDepthTexture; }

}  // namespace game
