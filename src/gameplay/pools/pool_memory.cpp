/*
 * A flag, set on return and reset by OnSpawn, keeps a copy from being listed as free twice.
 */
#include "gameplay/pools/pool_memory.hpp"

#include "gameplay/pools/pool_group.hpp"

namespace game {

void PoolMemory::OnPoolDestroy() {
    if (_isFree) return;
    const auto group = _group.lock();
    if (!group || !*group) return Destroy(&Object());
    _isFree = true;
    group->OnDespawn(*this);
}

}  // namespace game
