#pragma once

#include "gameplay/items/obj_item.hpp"

namespace game {

/// Costs score, and lets the rider pass.
class ObjObstacle final : public ObjItem {};

/// A sludge pipe (wushuiguan): the same, from the wall.
class ObjWuShuiGuan final : public ObjItem {
    void Init() override;
};

/// A barrier (dangban), and the base of all that kills.
class ObjDangban : public ObjItem {
public:
    void Hit() override;

    /// Clears its whole row, and puts the rider in the middle of the road or, where that is a gap, in its own lane.
    void Revive() override;
};

/// A hammer (chuizi).
class ObjChuizi final : public ObjDangban {
public:
    void Fields(FieldList& fields) override { fields("Eff0", Eff0)("Eff180", Eff180); }

private:
    void Init() override;

    /// The effects for the left lane and for the others.
    Handle<SceneObject> Eff0, Eff180;
};

/// A spinning bar (xuanzhuangun). It stops for good once it has hit.
class ObjXuanzhuangun final : public ObjDangban {
public:
    void Hit() override;
    void Fields(FieldList& fields) override { fields("model", model)("m_rotateSpeed", m_rotateSpeed); }

private:
    void Init() override;
    void FixedUpdate(float dt) override;

    Handle<SceneObject> model;

    /// Degrees a second.
    Vec3 m_rotateSpeed{};
    bool isRotation = true;
};

/// A barrier that moves (yidong) between two lanes.
class ObjYidongDangban final : public ObjDangban {
    void Init() override;
};

}  // namespace game
