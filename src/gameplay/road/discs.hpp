#pragma once

#include <vector>

#include "gameplay/road/road_obj.hpp"

namespace game {

class LoopMove;

/// What the kinds of one note share: the rider must land on a disc, and hops straight off again.
class RoadPad : public RoadObj {
public:
    /// Takes the music back to the note, and puts the piece and the rider in the middle of the road.
    void Revive() override;

protected:
    void Place();
};

class RoadDisc : public RoadPad {
public:
    void Revive() override;

protected:
    void Init() override;
};

/// A disc that slides from side to side.
class RoadDiscMove final : public RoadDisc {
public:
    void Revive() override;

    Handle<LoopMove> loopMove;

private:
    void Init() override;
};

/// A row of discs of which only some are solid: three side by side, or else a pair.
class RoadDiscArray final : public RoadPad {
public:
    void Revive() override;
    void SpringBack() override;
    void Fields(FieldList& fields) override { RoadObj::Fields(fields("modelList", modelList)); }

    /// The three, then the pair. Each has the children "Active", with a "StartBox", and "UnActive".
    std::vector<Handle<SceneObject>> modelList;

    /// The disc that was last landed on.
    Handle<SceneObject> currentModel;

private:
    void Init() override;
    void ShowPattern(const std::string& pattern);
};

}  // namespace game
