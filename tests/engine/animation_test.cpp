#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/spline.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/handlers.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;

TEST(Tween, EasesOutFromWhereItsTargetIsAfterTheDelayEvenWhenInactive) {
    SceneObject& object = Build("active: false");
    int completions = 0;
    TweenLocalPosition(object, Axis::X, 10, 1).SetDelay(0.5).OnComplete(object, [&] { ++completions; });
    object.SetLocalPosition({2, 7, 0});

    RunSeconds(1);
    EXPECT_NEAR(object.LocalPosition().x, 2 + 8 * 0.75, 1e-4);
    RunSeconds(1);
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 7, 0));
    EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    SceneObject& killed = SceneObject::Create("killed");
    SceneObject& destroyed = SceneObject::Create("destroyed");
    for (SceneObject* object : {&killed, &destroyed}) {
        TweenScale(*object, Vec3(3), 1).OnComplete(Owner::Process(), [] { ADD_FAILURE(); });
    }
    KillTweens(killed);
    Destroy(&destroyed);
    RunSeconds(2);
    EXPECT_EQ(killed.LocalScale(), Vec3(1));
}

TEST(Tween, TurnsTheShortWayAndComesBackOnAYoyo) {
    SceneObject& object = Build("rotation: [0, 350, 0]");
    TweenLocalRotation(object, {0, 30, 0}, 1).SetEase(Ease::Linear).SetLoops(2, Loop::Yoyo);
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalEuler().y, 10, 1e-2);
    RunSeconds(2);
    EXPECT_NEAR(object.LocalEuler().y, 350, 1e-2);
}

TEST(Tween, ASequencePlaysItsMembersInTurnOnEveryRound) {
    SceneObject& object = SceneObject::Create("object");
    std::vector<Vec3> seen;
    Sequence(object)
        .Append(TweenLocalPosition(object, Axis::X, 4, 1))
        .Join(TweenLocalPosition(object, Axis::Y, 2, 0.5))
        .AppendCallback([&] { seen.push_back(object.LocalPosition()); })
        .AppendInterval(1)
        .Append(TweenLocalPosition(object, Axis::X, 0, 1))
        .SetLoops(2);

    RunSeconds(2.5);
    EXPECT_NEAR(object.LocalPosition().x, 1, 1e-3);
    RunSeconds(5);
    EXPECT_EQ(seen, std::vector(2, Vec3(4, 2, 0)));
    EXPECT_EQ(object.LocalPosition().x, 0);
}

class EventCounter final : public Component {
public:
    int total = 0;
    void Count(int amount) { total += amount; }
    void Handlers(HandlerList& handlers) override { handlers("Count", this, &EventCounter::Count); }
};

TEST(Animator, FollowsTriggersAndFlagsAndPosesRelativeToRest) {
    SceneObject& rider = Build(R"(
        Animator:
          animations:
            states:
              Idle: {}
              Hop:
                next: Idle
                tracks: {Hips: {position: {0: 0, 0.5: [0, 2, 0], 1: 0}}}
                events: [{time: 0.25, call: Count, argument: 3}]
              Swing: {}
            transitions:
              - {from: [Idle], to: Hop, trigger: Jump}
              - {to: Swing, flag: Hanging}
        children: [{name: Hips, position: [0, 1, 0]}])");
    const auto& counter = rider.Add<EventCounter>();
    auto& animator = rider.Require<Animator>();

    animator.SetTrigger("Jump");
    RunSeconds(0.5);
    EXPECT_NEAR(rider.Child(0).LocalPosition().y, 3, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(rider.Child(0).LocalPosition().y, 1);
    EXPECT_EQ(counter.total, 3);

    animator.SetBool("Hanging", true);
    RunFrames();
    animator.SetTrigger("Jump");
    EXPECT_EQ(animator.State(), "Swing");
}

TEST(Spline, IsLinearAlongEvenlySpacedPoints) {
    const auto& spline =
        Build("{position: [0, 0, 5], Spline: {points: [[0, 0, 0], [1, 0, 10], [0, 0, 20]]}}").Require<Spline>();
    EXPECT_NEAR(spline.PositionAt(0.1f).z, 7, 1e-4);
    EXPECT_EQ(spline.PositionAt(0.5f), Vec3(1, 0, 15));
}

}  // namespace
}  // namespace engine
