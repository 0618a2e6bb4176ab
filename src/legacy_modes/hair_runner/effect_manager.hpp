#pragma once

#include <map>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// Loads the hair runner's effects and plays their bursts.
class EffectManager final : public Component {
public:
    enum class EffectType { daji, cichang };

    static inline Handle<EffectManager> Instance;

    /// Only the hit burst plays: it is taken from the pool there and handed straight back.
    void PlayEffect(EffectType type, SceneObject* parent, Vec3 position);

private:
    void OnCreate() override;

    std::map<std::string, Template> _effectDic;
};

ENUM_NAMES(EffectManager::EffectType, daji, cichang)

}  // namespace game::hair
