#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

class ObjItem;

/// The magnet (xitieshi), on the player's object: for a while, it draws in the items whose notes are near.
class PlayerXitieshi final : public Component {
public:
    /// Starts, or starts again, with the items that follow this magnet.
    void Init(ObjItem& magnet);

    /// Ends the magnet and removes this component.
    void Clear();

private:
    void Update(float dt) override;
    void Pull(ObjItem& item);

    /// Seconds before its note at which an item sets off.
    float offsetTime = 0;
    size_t currentItem = 0;
    double timeEnd = 0;
    double DelEnd = 0;
};

}  // namespace game
