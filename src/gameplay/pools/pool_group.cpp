/*
 * Keeps returned copies in a list used as a stack, and calls the factory when none is left. Spawn
 * takes from the back, and OnDespawn hides a copy and puts it there. Two routines change the list
 * over time: Preload fills it, and TrimSurplus shortens it. Both hold the group by shared pointer,
 * so it outlives their waits.
 */
#include "gameplay/pools/pool_group.hpp"

#include <fmt/core.h>

#include "gameplay/pools/pool_memory.hpp"

namespace game {
namespace {

constexpr double kSecondsBetweenTrims = 60;

}  // namespace

PoolGroup::PoolGroup(Component& owner, const std::string& name, Factory factory, SceneObject* parent)
    : _owner(&owner),
      _funcCreate(std::move(factory)),
      _trans(parent ? parent : &SceneObject::Create(name, &owner.Object())) {}

SceneObject& PoolGroup::Spawn() {
    while (_owner && !_freeList.empty()) {
        PoolMemory* copy = _freeList.back();
        _freeList.pop_back();

        // A free copy dies with the scene of a parent that the caller gave.
        if (!copy) continue;
        copy->OnSpawn();
        copy->Object().SetActive(true);
        return copy->Object();
    }
    return New().Object();
}

PoolMemory& PoolGroup::New() {
    SceneObject& copy = _funcCreate();
    // The number counts all copies ever made, not those alive: the third one named Coin becomes
    // Coin003.
    copy.SetName(fmt::format("{}{:03}", copy.Name(), ++_totalCount));
    PoolMemory& memory = copy.Add<PoolMemory>();
    memory.OnPoolInit(weak_from_this());
    copy.SetActive(true);
    return memory;
}

void PoolGroup::PreloadInstances(size_t count, double time) {
    if (_owner) _owner->Start(Preload(shared_from_this(), count, time));
}

Routine PoolGroup::Preload(std::shared_ptr<PoolGroup> group, size_t count, double time) {
    co_await Seconds{time};
    while (*group && group->FreeCount() < count) {
        // A new copy goes through the ordinary return, which hides it, marks it free and lists it.
        group->New().OnPoolDestroy();
        co_await Seconds{time};
    }
}

void PoolGroup::OnDespawn(PoolMemory& memory) {
    SceneObject& copy = memory.Object();
    if (copy.Parent() != _trans) copy.SetParent(_trans);
    copy.SetActive(false);
    _freeList.emplace_back(&memory);
    if (autoDestroy && FreeCount() > freeAbove && !m_trimming.Running()) {
        m_trimming = _owner->Start(TrimSurplus(shared_from_this()));
    }
}

Routine PoolGroup::TrimSurplus(std::shared_ptr<PoolGroup> group) {
    co_await Seconds{kSecondsBetweenTrims};
    // With freeAbove at 20 and 23 free, three copies go, one per wait. Copies spawned meanwhile
    // count too, and an emptied list ends the loop.
    while (group->FreeCount() > group->freeAbove) {
        if (const PoolMemory* copy = group->_freeList.back()) Destroy(&copy->Object());
        group->_freeList.pop_back();
        co_await Seconds{kSecondsBetweenTrims};
    }
}

void PoolGroup::Clear() {
    for (const PoolMemory* copy : std::exchange(_freeList, {})) {
        if (copy) Destroy(&copy->Object());
    }
    Destroy(_trans.Get());
    _trans = nullptr;
    // From here on the group tests false, which ends Preload and makes PoolMemory destroy copies
    // that come back late.
    _owner = nullptr;
}

std::string PoolGroup::ToString() const {
    std::string names;
    for (const PoolMemory* copy : _freeList) {
        if (copy) names += (names.empty() ? "" : ", ") + copy->Object().Name();
    }
    return names;
}

}  // namespace game
