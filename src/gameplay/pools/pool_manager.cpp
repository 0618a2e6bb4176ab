/*
 * Finds groups by name and passes requests on to them. A prototype's own name is the key, so
 * prototypes with the same name share the group that was made first. The way back does not use the
 * map: each copy's PoolMemory knows its group, which lets DestroyPoolObject be static.
 */
#include "gameplay/pools/pool_manager.hpp"

#include "engine/scene/delay.hpp"
#include "engine/scene/template.hpp"
#include "framework/game_log.hpp"
#include "framework/scene_singleton.hpp"
#include "gameplay/pools/pool_memory.hpp"

namespace game {

REGISTER_COMPONENT(PoolManager);

PoolManager& PoolManager::I() { return *QV::SceneSingleton<PoolManager>::Instance(); }

SceneObject* PoolManager::Spawn(SceneObject* prototype, bool isAutoCreate, SceneObject* parent) {
    if (!prototype) return nullptr;
    // The parent matters only when this call makes the group; for a group that exists it is
    // ignored.
    if (isAutoCreate && !IsHaveGroup(prototype->Name())) AddGroup(prototype->Name(), *prototype, parent);
    return Spawn(prototype->Name());
}

SceneObject* PoolManager::Spawn(const std::string& name) {
    const auto group = _pools.find(name);
    return group == _pools.end() ? nullptr : &group->second->Spawn();
}

SceneObject* PoolManager::SpawnAndClone(SceneObject* prototype, SceneObject* parent, Vec3 position, Vec3 scale,
                                        Vec3 eulerAngles) {
    SceneObject* copy = Spawn(prototype);
    if (!copy) return nullptr;
    // The parent is set before the placement, because the local values are relative to it. Without
    // one, the copy stays where its group left it.
    if (parent) copy->SetParent(parent);
    copy->SetLocalPosition(position);
    copy->SetLocalScale(scale);
    copy->SetLocalEuler(eulerAngles);
    return copy;
}

std::shared_ptr<PoolGroup> PoolManager::AddGroup(const std::string& name, PoolGroup::Factory factory,
                                                 SceneObject* parent) {
    if (IsHaveGroup(name)) {
        GameLog::Error("PoolManager.AddGroup({0}) 名称重复", name);
        return _pools[name];
    }
    return _pools[name] = std::make_shared<PoolGroup>(*this, name, std::move(factory), parent);
}

std::shared_ptr<PoolGroup> PoolManager::AddGroup(const std::string& name, SceneObject& prototype, SceneObject* parent) {
    // New copies are cloned from the prototype itself, so it must still exist whenever the group
    // grows.
    const auto clone = [original = Handle(&prototype)]() -> SceneObject& { return Clone(*original); };
    return AddGroup(name, clone, parent);
}

bool PoolManager::DestroyGroup(const std::string& name) {
    const auto group = _pools.extract(name);
    if (group) group.mapped()->Clear();
    return !group.empty();
}

void PoolManager::Clear() {
    for (const auto& [name, group] : std::exchange(_pools, {})) group->Clear();
}

void PoolManager::Destroy(SceneObject* obj, double time) {
    if (time <= 0) return DestroyPoolObject(obj);
    // The handle does not keep the object alive during the delay, and the timer runs on this
    // manager.
    After(time, *this, [target = Handle(obj)] { DestroyPoolObject(target); });
}

void PoolManager::DestroyPoolObject(SceneObject* obj) {
    if (PoolMemory* memory = obj ? obj->Get<PoolMemory>() : nullptr) return memory->OnPoolDestroy();
    engine::Destroy(obj);
}

}  // namespace game
