/*
 * Loads one template for each effect type at creation, and plays the hit burst through the item
 * pool.
 */
#include "legacy_modes/hair_runner/effect_manager.hpp"

#include "legacy_modes/hair_runner/item_pool.hpp"

namespace game::hair {

REGISTER_COMPONENT(EffectManager);

void EffectManager::OnCreate() {
    Instance = this;
    for (const EffectType type : {EffectType::daji, EffectType::cichang}) {
        // The enumerator's name is also the resource's name, "Effect/daji" for instance, so
        // renaming one without the other leaves the template unfound.
        const std::string name(EnumName(type));
        _effectDic[name] = Template::Load("Effect/" + name);
    }
}

void EffectManager::PlayEffect(EffectType type, SceneObject* parent, Vec3 position) {
    if (type != EffectType::daji) return;
    const Template& burst = _effectDic[std::string(EnumName(type))];
    if (!burst) return;
    SceneObject& effect = ItemPool::Take(burst, parent, position);
    ItemPool::Return(effect);
}

}  // namespace game::hair
