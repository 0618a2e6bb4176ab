#pragma once

#include <string>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class ParticleSystem;
class TrailRenderer;
class Renderer;
}  // namespace engine

namespace game {

/// Recolours what it lists to one of three themes: colour key i of its gradient is theme i.
class ModifyColor final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A theme beyond the gradient's keys leaves everything as it is.
    void SetColor(int index);

    bool IsForPlayer = false, IsForFog = false, IsForSoundPoint2 = false, IsForObsBlock2 = false,
         IsForObsBlock3 = false;
    Gradient gradient;

    /// Read side by side: entry i of each list belongs to material i.
    std::vector<MaterialRef> materials;
    std::vector<std::string> rendererColoPropertyName;
    std::vector<float> alphas;
    std::vector<bool> useAlphas;
    std::vector<bool> graduleColor;
    std::vector<float> graduleDuration;
    std::vector<std::string> graduleRangeName;
    std::vector<std::string> rendererColoPropertyOriName;

    std::vector<Handle<ParticleSystem>> particleSystems;
    std::vector<Handle<TrailRenderer>> trailRenderers;
    std::vector<Handle<Renderer>> notShareMaterials;
    std::vector<std::string> notShareMaterialsPropertyName;
    std::vector<TextureRef> textures;
    bool ChangeTexLerp = false;

private:
    void OnFirstFrame() override;

    Routine GraduleChange(MaterialRef material, float duration, std::string rangeName, std::string colorName,
                          Color color);
    Routine ChangeLifetimeColor(Handle<ParticleSystem> particles, Color color);
    Routine BlendTexture(MaterialRef material, TextureRef texture);
};

/// Keeps every `ModifyColor` of the stage and applies one theme to all of them.
class ModifyColorManager final : public Component {
public:
    static inline Handle<ModifyColorManager> Instance;

    void Fields(FieldList& fields) override;

    void SetColor(int index);
    void CalculateNextColors();

    /// 0, 1 or 2, at random, but not `last`.
    static int CalColorNoUse(int last);

    void InitObsBlockColor(int index);
    void SetPlayerColorLastIndex();
    void Register(ModifyColor& modifyColor);

    int LastColorIndex() const { return m_lastColorIndex; }

    MaterialRef m_soundPointMat, m_ObsBlock2Mat, m_ObsBlock3Mat;
    int LastColorIndexInChangeColorShow = 0;
    bool ChangeColorByChangeColorShow = false;
    std::vector<Handle<ModifyColor>> ModifyColorList;
    Handle<ModifyColor> PlayerModifyColor, FogModifyColor, SoundPoint2ModifyColor, ObsBlock2ModifyColor,
        ObsBlock3ModifyColor;
    MaterialRef SoundPointMat, ObsBlock2Mat, ObsBlock3Mat;

private:
    void OnCreate() override;

    int m_lastColorIndex = 0;
};

/// Colour key `index` of the gradient, or white when it has none there.
Color ThemeColor(const Gradient& gradient, int index);

}  // namespace game
