/*
 * Keeps one object pool per template and tags each object handed out with its pool's index, so
 * that Return needs nothing but the object.
 */
#include "legacy_modes/hair_runner/item_pool.hpp"

#include <utility>
#include <vector>

#include "engine/core/immortal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object_pool.hpp"

namespace game::hair {
namespace {

/// Marks an object with the pool that made it.
class Pooled final : public Component {
public:
    // An index, not a pointer, since the vector may move its pools as it grows; no pool is
    // removed, so it stays valid.
    size_t pool = 0;
};

std::vector<std::pair<Template, ObjectPool>>& Pools() {
    return Immortal<std::vector<std::pair<Template, ObjectPool>>>();
}

}  // namespace

SceneObject& ItemPool::Take(const Template& source, SceneObject* parent, Vec3 localPosition) {
    auto& pools = Pools();
    size_t index = 0;
    while (index < pools.size() && !(pools[index].first == source)) ++index;
    if (index == pools.size()) pools.emplace_back(source, ObjectPool(source));

    SceneObject& object = pools[index].second.Take(parent);
    object.GetOrAdd<Pooled>().pool = index;
    // A reused object still has the transform of its last use, so place, turn and scale are all
    // reset.
    object.SetLocalPosition(localPosition);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale({1, 1, 1});
    return object;
}

void ItemPool::Return(SceneObject& object) {
    const Pooled* pooled = object.Get<Pooled>();
    if (!pooled || pooled->pool >= Pools().size()) return Destroy(&object);
    Pools()[pooled->pool].second.Return(object);
}

}  // namespace game::hair
