#pragma once

#include "gameplay/road/long_road.hpp"

namespace game {

/// A balance bar: the player tilts on it instead of steering, and leaves it without a hop.
class RoadDangang final : public LongRoad {
public:
    void Revive() override;
    void Fields(FieldList& fields) override;

private:
    void Init() override;

    Handle<SetTexture> setTexture;
};

}  // namespace game
