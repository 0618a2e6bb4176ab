#pragma once

#include "framework/mono_singleton.hpp"

namespace game {

/// The stretch after the last note, where the rider runs out as far as the multiplier that the score has earned.
/// It is built for the first song and moved for each later one. A `bet` here is the `Id` of a multiplier's row.
class GameEndManager final : public MonoSingleton<GameEndManager> {
public:
    /// The length of one box.
    static inline float Scale = 2;

    /// The places before the first multiplier.
    static constexpr int AddCubeNumber = 10;

    Routine GeneratorByNote();
    void Show(bool isActive);

    /// For the final hop.
    void ShowChest();

    /// Arms the brake for that multiplier, and answers the point at which the rider will stop.
    Vec3 SetSlowdownBox(int bet);

    /// Sets off the fireworks (yanhua).
    void PlayYanhua();

    /// Throws ribbons over that multiplier.
    void SetEffect(int bet);

    bool GenerateComplete = false;
    Handle<SceneObject> GameEndRoad;

private:
    void CreateRoad();
    void MoveToSongEnd();
    void ResetRewards() const;
    void AddLeadInBox(int place) const;
    void AddMultiplierBox(int index) const;
    SceneObject& AddBox(int place) const;

    /// That many box lengths along the stretch, in the world.
    Vec3 PointAt(float place) const;

    Handle<SceneObject> m_box, m_label, m_slowdown, m_rewards, m_ribbons, m_chest, m_fireworks;
    int m_boxCount = 0;
};

}  // namespace game
