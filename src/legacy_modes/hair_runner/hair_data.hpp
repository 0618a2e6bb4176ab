#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace game::hair {

/// Hair lying on the road, in one of the colours, which glows while double hair lasts and goes after ten seconds of
/// play.
class HairData final : public Component {
public:
    static constexpr float kLifeSeconds = 10;
    static constexpr int kOutlineWidth = 16;

    void SwitchDoubleHairFunc(bool on);

    /// Every strand back to where it hangs.
    void ResetTransform();

    void Fields(FieldList& fields) override;

    int HairColorId = 1;
    std::vector<Handle<MeshRenderer>> HairRender;
    std::vector<Handle<SceneObject>> Hairs;
    float timeLeft = kLifeSeconds;
    Handle<Animator> animator;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void Update(float dt) override;
    void SetOutline(int width);
};

}  // namespace game::hair
