#pragma once

#include "gameplay/items/obj_item.hpp"

namespace game {

/// A heart. Its worth counts as score and as diamonds.
class ObjLoveHeather : public ObjItem {
public:
    void Hit() override;
};

/// In a chart, the same as a heart. At the level end it pays diamonds only.
class ObjDiamond final : public ObjLoveHeather {
public:
    void Hit() override;

private:
    void PayReward();

    /// The game time before which it plays no further effect.
    double timeEnd = 0;
};

/// A magnet (xitieshi).
class ObjXitieshi final : public ObjItem {
public:
    void Hit() override;
};

}  // namespace game
