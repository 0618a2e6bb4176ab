#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class ParticleSystem;
}

namespace game::hair {

/// A tile of a piece of road, named by its number 1..20: over a stair step it makes way for a hole.
class RoadItem final : public Component {
public:
    /// The tile's offset along the road from its piece, by its number; 0 for a number that is no tile.
    static float OffsetOf(int number);

private:
    void OnFirstFrame() override;
};

/// The finish road, which sets off its effects.
class RoadFinish final : public Component {
public:
    void PlayFinishEffect();
    void Fields(FieldList& fields) override;

    std::vector<Handle<ParticleSystem>> FinishEffect;
};

/// Draws its object and everything below it as one mesh.
class CombineMeshes final : public Component {
public:
    void CombineMeshe();
};

}  // namespace game::hair
