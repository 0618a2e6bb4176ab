#pragma once

#include <map>

#include "gameplay/pools/pool_group.hpp"

namespace game {

/// Named pools of reusable objects. A prototype is any object that came from a template.
class PoolManager final : public Component {
public:
    static PoolManager& I();

    /// From the group that has the prototype's name. Null without a prototype, or a group.
    SceneObject* Spawn(SceneObject* prototype, bool isAutoCreate = true, SceneObject* parent = nullptr);
    SceneObject* Spawn(const std::string& name);

    /// Spawns below `parent`, with this local placement.
    SceneObject* SpawnAndClone(SceneObject* prototype, SceneObject* parent, Vec3 position = {}, Vec3 scale = Vec3(1),
                               Vec3 eulerAngles = {});

    /// A name that is taken logs an error, and answers the group that has it.
    std::shared_ptr<PoolGroup> AddGroup(const std::string& name, PoolGroup::Factory factory,
                                        SceneObject* parent = nullptr);
    std::shared_ptr<PoolGroup> AddGroup(const std::string& name, SceneObject& prototype, SceneObject* parent = nullptr);

    bool IsHaveGroup(const std::string& name) const { return _pools.contains(name); }
    bool DestroyGroup(const std::string& name);
    void Clear();

    /// `DestroyPoolObject`, after that many seconds.
    void Destroy(SceneObject* obj, double time = 0);

    /// Returns a pooled copy to its group, and destroys any other object.
    static void DestroyPoolObject(SceneObject* obj);

private:
    std::map<std::string, std::shared_ptr<PoolGroup>> _pools;
};

}  // namespace game
