#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Each child of its object is one of the rider's effects.
class PlayerEffectManager final : public Component {
public:
    /// Null if there is none of that name.
    SceneObject* Find(std::string_view name) const;

private:
    void OnCreate() override;

    std::map<std::string, Handle<SceneObject>, std::less<>> EffDic;
};

}  // namespace game
