#pragma once

#include <vector>

#include "engine/animation/tween.hpp"
#include "gameplay/road/road_obj.hpp"

namespace game {

class LoopMove;

/// What the kinds of one note share: the rider must land on a disc, and hops straight off again.
class RoadPad : public RoadObj {
public:
    /// The rider has landed: the disc gives way and rings, and the piece can no longer kill.
    Tween Press(SceneObject& disc);
    void SpringBack() override;

    /// Takes the music back to the note, and puts the piece in the middle of the road and the rider on it.
    void Revive() override;

    /// The disc that was landed on.
    Handle<SceneObject> currentModel;

protected:
    void Place();

    /// Readies one disc, which has an effect "Particles" somewhere inside.
    void EquipDisc(SceneObject& disc, SceneObject& startBox);
};

class RoadDisc : public RoadPad {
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
    /// The rider goes on from the nearest solid disc.
    void Revive() override;
    void Fields(FieldList& fields) override { RoadObj::Fields(fields("modelList", modelList)); }

    /// The three, then the pair. Each has the children "Active", with a "StartBox", and "UnActive".
    std::vector<Handle<SceneObject>> modelList;

private:
    void Init() override;
    void ShowPattern(const std::string& pattern);
};

}  // namespace game
