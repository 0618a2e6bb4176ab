#pragma once

#include <memory>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

class PoolGroup;

/// On every pooled copy: the group that it goes back to.
class PoolMemory final : public Component {
public:
    void OnPoolInit(std::weak_ptr<PoolGroup> group) { _group = std::move(group); }
    void OnSpawn() { _isFree = false; }

    /// Returns the copy to its group, once. If the group is gone, destroys it.
    void OnPoolDestroy();

private:
    bool _isFree = false;
    std::weak_ptr<PoolGroup> _group;
};

}  // namespace game
