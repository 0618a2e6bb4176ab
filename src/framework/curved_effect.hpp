#pragma once

#include "engine/render/camera.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A full-screen pass on the camera of its object.
class PostEffectBase : public Component, public ImageEffect {
protected:
    /// `material` if it is of that shader, else a new one. Null for a missing or unsupported shader.
    static MaterialRef CheckShaderAndCreateMaterial(const Shader* shader, MaterialRef material);
};

/// Runs a shader, which may read the depth, over the camera's picture. What that does is up to the shader.
class CurvedEffect final : public PostEffectBase {
public:
    MaterialRef EffectMaterial() override;
    void Fields(FieldList& fields) override { fields("motionBlurShader", motionBlurShader); }

    const Shader* motionBlurShader = nullptr;

private:
    void OnEnable() override;

    MaterialRef m_motionBlurMaterial;
};

}  // namespace game
