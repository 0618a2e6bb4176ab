/*
 * Spreads a theme number over the materials, particles, trails and fog of a stage. Each
 * `ModifyColor` registers with the manager on its first frame, and the manager's `SetColor` then
 * hands the theme to every entry that still exists. An entry writes most colours at once and
 * leaves gradual changes to routines that go on over the following frames. The manager also keeps
 * one handle for each special role, from which the fog and the obstacle materials get their
 * colours.
 */
#include "gameplay/effects/modify_color.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "framework/my_data_manager.hpp"

namespace engine {

/// A list of flags, which `std::vector<bool>` cannot hand out one by one.
static void Read(FieldSource source, std::vector<bool>& values) {
    // The list read replaces the old values instead of adding to them.
    values.clear();
    for (const DataNode& item : source.node.List()) {
        bool value = false;
        Read(source.At(item), value);
        values.push_back(value);
    }
}

}  // namespace engine

namespace game {

REGISTER_COMPONENT(ModifyColor);
REGISTER_COMPONENT(ModifyColorManager);

namespace {

// Both steps are added once a frame, so the pace of these changes follows the frame rate.
constexpr float kGraduleStep = 0.018f;
constexpr float kTextureBlendStep = 0.1f;

}  // namespace

Color ThemeColor(const Gradient& gradient, int index) {
    if (index < 0 || index >= static_cast<int>(gradient.colorKeys.size())) return Color{1, 1, 1, 1};
    return gradient.colorKeys[index].value;
}

void ModifyColor::Fields(FieldList& fields) {
    fields("IsForPlayer", IsForPlayer)("IsForFog", IsForFog)("IsForSoundPoint2", IsForSoundPoint2);
    fields("IsForObsBlock2", IsForObsBlock2)("IsForObsBlock3", IsForObsBlock3)("gradient", gradient);
    fields("materials", materials)("rendererColoPropertyName", rendererColoPropertyName)("alphas", alphas);
    fields("useAlphas", useAlphas)("graduleColor", graduleColor)("graduleDuration", graduleDuration);
    fields("graduleRangeName", graduleRangeName)("rendererColoPropertyOriName", rendererColoPropertyOriName);
    fields("particleSystems", particleSystems)("trailRenderers", trailRenderers);
    fields("notShareMaterials", notShareMaterials)("notShareMaterialsPropertyName", notShareMaterialsPropertyName);
    fields("textures", textures)("ChangeTexLerp", ChangeTexLerp);
}

void ModifyColor::OnFirstFrame() {
    // Without a manager by this frame the component stays unregistered, and themes set through the
    // manager do not reach it.
    if (ModifyColorManager::Instance) ModifyColorManager::Instance->Register(*this);
}

void ModifyColor::SetColor(int index) {
    if (index < 0 || index >= static_cast<int>(gradient.colorKeys.size())) return;
    const Color key = gradient.colorKeys[index].value;
    Color c = key;
    if (!materials.empty()) {
        // The shortest of the four required lists sets the limit: three materials with two alphas
        // means that two are coloured.
        const size_t count =
            std::min({materials.size(), rendererColoPropertyName.size(), alphas.size(), useAlphas.size()});
        for (size_t i = 0; i < count; ++i) {
            // Alphas are listed on a scale of 0 to 255, so 51 becomes 0.2.
            if (useAlphas[i]) c = Color{key.r, key.g, key.b, alphas[i] / 255};
            // The lists for gradual change may be shorter than the others; a material without an
            // entry in each of them just changes at once.
            const bool gradual = i < graduleColor.size() && graduleColor[i] && i < graduleDuration.size() &&
                                 i < graduleRangeName.size() && i < rendererColoPropertyOriName.size();
            if (gradual) {
                Start(GraduleChange(materials[i], graduleDuration[i], graduleRangeName[i],
                                    rendererColoPropertyOriName[i], c));
            }
            // A gradual change gets the new colour here too. Its routine moves the range
            // meanwhile, and writes the colour to the second property when its time is up.
            if (materials[i]) materials[i]->SetColor(rendererColoPropertyName[i], c);
        }
        if (!textures.empty()) {
            // This runs over all materials, including those beyond `count`, and the theme picks
            // the texture: every material gets the same one.
            for (const MaterialRef& material : materials) {
                if (!material || index >= static_cast<int>(textures.size())) continue;
                material->SetTexture(textures[index]);
                if (ChangeTexLerp) Start(BlendTexture(material, textures[index]));
            }
        }
    }
    for (size_t i = 0; i < std::min(notShareMaterials.size(), notShareMaterialsPropertyName.size()); ++i) {
        if (notShareMaterials[i]) notShareMaterials[i]->OwnMaterial()->SetColor(notShareMaterialsPropertyName[i], c);
    }
    for (const Handle<ParticleSystem>& particles : particleSystems) {
        if (!particles) continue;
        particles->startColor = c;
        Start(ChangeLifetimeColor(particles, c));
    }
    for (const Handle<TrailRenderer>& trail : trailRenderers) {
        // The trail keeps its colour along its length and fades to transparent at the end.
        if (trail) trail->SetColors(c, Color{c.r, c.g, c.b, 0});
    }
}

Routine ModifyColor::GraduleChange(MaterialRef material, float duration, std::string rangeName, std::string colorName,
                                   Color color) {
    if (!material) co_return;
    material->SetFloat(rangeName, 0);
    float elapsed = 0, range = 0;
    while (true) {
        elapsed += static_cast<float>(Time::Delta());
        // 55 steps bring the range to about 0.99, and the 56th would pass 1, so it is not written.
        // Only `duration` ends the loop, however far the range has come.
        range += kGraduleStep;
        if (range <= 1) material->SetFloat(rangeName, range);
        if (elapsed >= duration) break;
        co_await NextFrame{};
    }
    // Closes the gap when the time ran out before the range was full, as with a short duration or
    // a low frame rate.
    material->SetFloat(rangeName, 1);
    material->SetColor(colorName, color);
}

Routine ModifyColor::ChangeLifetimeColor(Handle<ParticleSystem> particles, Color color) {
    if (!particles || particles->colorOverLife.colorKeys.empty()) co_return;
    // A copy, because the loop replaces the gradient that these keys belong to.
    const std::vector<Stop<float>> alphaKeys = particles->colorOverLife.alpha.keys;
    for (const Stop<float>& key : alphaKeys) {
        // The particles are tested again because they may be destroyed during the wait for the
        // next frame.
        if (key.value > 0 && particles) {
            // One colour for the whole life, with an alpha that rises from 0 to 0.96 in the first
            // 14.5% and then falls back to 0.
            particles->colorOverLife = Gradient{{{0, color}, {1, color}}, Ramp{{{0, 0}, {0.145f, 0.96f}, {1, 0}}}};
        }
        co_await NextFrame{};
    }
}

Routine ModifyColor::BlendTexture(MaterialRef material, TextureRef texture) {
    float value = 0;
    while (true) {
        value += kTextureBlendStep;
        material->SetFloat("_ChangeValue", value);
        // Tested after the write, so the last `_ChangeValue` is slightly above 1. That takes about
        // ten frames, and only then does the new texture go into `_CacheTex`.
        if (value > 1) break;
        co_await NextFrame{};
    }
    material->SetTexture("_CacheTex", texture);
}

void ModifyColorManager::Fields(FieldList& fields) {
    fields("soundPointMat", m_soundPointMat)("obsBlock2Mat", m_ObsBlock2Mat)("obsBlock3Mat", m_ObsBlock3Mat);
}

void ModifyColorManager::OnCreate() { Instance = this; }

// For each role the last to register wins. Player and fog can be combined with another role, but
// of the sound point and the two obstacle roles an object takes just the first that is set.
// Registering applies no colour: a latecomer waits for the next `SetColor`.
void ModifyColorManager::Register(ModifyColor& modifyColor) {
    ModifyColorList.emplace_back(&modifyColor);
    if (modifyColor.IsForPlayer) PlayerModifyColor = &modifyColor;
    if (modifyColor.IsForFog) FogModifyColor = &modifyColor;
    if (modifyColor.IsForSoundPoint2) {
        SoundPoint2ModifyColor = &modifyColor;
    } else if (modifyColor.IsForObsBlock2) {
        ObsBlock2ModifyColor = &modifyColor;
    } else if (modifyColor.IsForObsBlock3) {
        ObsBlock3ModifyColor = &modifyColor;
    }
}

void ModifyColorManager::SetColor(int index) {
    // Remembered so that `SetPlayerColorLastIndex` can apply the same theme again later.
    m_lastColorIndex = index;
    // Entries stay listed after their objects are gone; those are passed over.
    for (const Handle<ModifyColor>& modifyColor : ModifyColorList) {
        if (modifyColor) modifyColor->SetColor(index);
    }
    RenderSettings& settings = RenderSettings::Current();
    // The scene's fog changes on this one channel only, and only if fog is on and a fog entry has
    // a key for the theme.
    if (MyDataManager::OtherChannel.Get() == "122_xinchangjing" && settings.fog && FogModifyColor &&
        index < static_cast<int>(FogModifyColor->gradient.colorKeys.size())) {
        settings.fogColor = FogModifyColor->gradient.colorKeys[index].value;
    }
}

// After 1 the candidates are 0 and 2. A `last` outside 0 to 2 rules nothing out, so all three
// remain.
int ModifyColorManager::CalColorNoUse(int last) {
    std::vector<int> candidates;
    for (int theme = 0; theme < 3; ++theme) {
        if (theme != last) candidates.push_back(theme);
    }
    return candidates[Random().Range(0, static_cast<int>(candidates.size()))];
}

// The theme drawn here is remembered apart from `m_lastColorIndex`, so drawing it recolours
// nothing by itself. Each call also replaces the three made materials with new ones.
void ModifyColorManager::CalculateNextColors() {
    LastColorIndexInChangeColorShow = CalColorNoUse(LastColorIndexInChangeColorShow);
    for (MaterialRef* made : {&SoundPointMat, &ObsBlock2Mat, &ObsBlock3Mat}) {
        *made = Material::Create("Toony Colors Free/Regular");
        if (m_soundPointMat) (*made)->CopyPropertiesFrom(*m_soundPointMat);
    }
}

// Needs the obstacle entries to have registered, since the gradients are theirs; a material whose
// entry is absent keeps its colour. A theme beyond the keys gives white.
void ModifyColorManager::InitObsBlockColor(int index) {
    if (m_ObsBlock2Mat && ObsBlock2ModifyColor)
        m_ObsBlock2Mat->SetColor(ThemeColor(ObsBlock2ModifyColor->gradient, index));
    if (m_ObsBlock3Mat && ObsBlock3ModifyColor)
        m_ObsBlock3Mat->SetColor(ThemeColor(ObsBlock3ModifyColor->gradient, index));
}

// Goes through the whole list and not `PlayerModifyColor`, which holds just the last one
// registered, so that several player entries are all recoloured.
void ModifyColorManager::SetPlayerColorLastIndex() {
    for (const Handle<ModifyColor>& modifyColor : ModifyColorList) {
        if (modifyColor && modifyColor->IsForPlayer) modifyColor->SetColor(m_lastColorIndex);
    }
}

}  // namespace game
