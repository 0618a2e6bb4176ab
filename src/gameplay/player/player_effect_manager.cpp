/*
 * Indexes the object's children by name once, at creation, so that effects can be found without
 * walking the scene. A child added afterwards is not found.
 */
#include "gameplay/player/player_effect_manager.hpp"

#include "framework/my_data_manager.hpp"

namespace game {

REGISTER_COMPONENT(PlayerEffectManager);

void PlayerEffectManager::OnCreate() {
    const bool warmUp = MyDataManager::IsFirstStart.Get();
    for (SceneObject* effect : Object().Children()) {
        // Of two children with the same name, the first is kept.
        EffDic.emplace(effect->Name(), effect);
        if (warmUp) effect->SetActive(true);
    }
}

SceneObject* PlayerEffectManager::Find(std::string_view name) const {
    const auto entry = EffDic.find(name);
    return entry == EffDic.end() ? nullptr : entry->second.Get();
}

}  // namespace game
