#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The HUD's gauge of the score against that of a perfect run.
class LevelBar final : public Component {
public:
    /// Where pick-ups fly to.
    Vec3 HandlePosition() const;

    /// A pick-up has arrived: sparks, and a move to this share.
    void Receive(float share);

    /// Empties the bar as the rider goes from one forward position to the other.
    void Drain(float fromZ, float toZ);

    void Fields(FieldList& fields) override;

private:
    Routine FollowRider(float fromZ, float toZ);
    Tween SlideTo(float share);
    void Burst();
    void Celebrate();
    void WritePercent();

    Handle<Slider> m_slider;
    Handle<Text> m_percent;
    Handle<SceneObject> m_sparks;
    Tween m_slide;
    RoutineHandle m_drain;
    double m_nextBurstTime = 0;
};

}  // namespace game
