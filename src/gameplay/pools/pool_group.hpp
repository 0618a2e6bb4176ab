#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

class PoolMemory;

/// Reusable copies of one thing. The copy that came back last goes out first.
class PoolGroup final : public std::enable_shared_from_this<PoolGroup> {
public:
    using Factory = std::function<SceneObject&()>;

    /// Free copies wait below `parent`, or else below a new child of the owner. The group's routines run on the owner.
    PoolGroup(Component& owner, const std::string& name, Factory factory, SceneObject* parent);

    /// False once it has been cleared, or its owner is gone.
    explicit operator bool() const { return _owner != nullptr; }

    SceneObject& Spawn();

    /// Makes one free copy every `time` seconds until there are `count`.
    void PreloadInstances(size_t count, double time);
    void OnDespawn(PoolMemory& memory);

    /// Destroys the free copies and their parent. Those in use are destroyed when they come back.
    void Clear();

    size_t FreeCount() const { return _freeList.size(); }

    /// The names of the free copies.
    std::string ToString() const;

    /// Whether free copies beyond `freeAbove` are destroyed, one a minute.
    bool autoDestroy = false;
    size_t freeAbove = 20;

private:
    PoolMemory& New();
    static Routine Preload(std::shared_ptr<PoolGroup> group, size_t count, double time);
    static Routine TrimSurplus(std::shared_ptr<PoolGroup> group);

    Handle<Component> _owner;
    Factory _funcCreate;
    Handle<SceneObject> _trans;
    std::vector<Handle<PoolMemory>> _freeList;
    int _totalCount = 0;
    RoutineHandle m_trimming;
};

}  // namespace game
