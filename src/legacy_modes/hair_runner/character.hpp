#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Animator;
}

namespace game::hair {

class DynamicHair;

/// The hair runner's model: it grows and cuts all its chains of hair together.
class Character final : public Component {
public:
    enum class EPlyaerScene { Ingame, UI, Other };

    /// Twice as much while double hair lasts.
    void ExecuteAddHair(int count);
    void ExecuteCutHair(int count);

    /// Cuts every chain right back.
    void InitializeHair();
    void PlayAnim(std::string_view trigger);

    /// The length of the longest chain.
    int HairLength();

    void Fields(FieldList& fields) override;

    EPlyaerScene CurrentPlayerScene = EPlyaerScene::Ingame;
    Handle<Animator> animator;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update(float dt) override;
    Routine GrowForShow();
    std::vector<DynamicHair*> LookUpHairs();
};

ENUM_NAMES(Character::EPlyaerScene, Ingame, UI, Other)

}  // namespace game::hair
