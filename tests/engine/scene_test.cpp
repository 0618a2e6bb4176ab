/*
 * Runs small scenes frame by frame and checks the order of component hooks, the lifetime of
 * objects and routines, and the building of templates. Probe is the instrument: its hooks append
 * "object.hook " to one shared string, which the tests take and compare as a whole. Most changes,
 * such as a destruction or a scene load, take effect during a later RunFrames, so the checks
 * before and after that call differ on purpose.
 */
#include "engine/scene/scene.hpp"

#include <gmock/gmock.h>

#include "engine/core/time.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/scene/delay.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/message_bus.hpp"
#include "engine/scene/object_pool.hpp"
#include "support/engine.hpp"

namespace engine {
namespace {

using namespace support;
using namespace testing;

std::string events;
// Tests compare this log exactly and some leave entries in it, so it has to be empty again for the
// next test; FreshStart is given it for that.
const bool kFresh = FreshStart::Keep(events);

// Taking also empties the log, so the next comparison covers just what happened since.
std::string TakeEvents() { return std::exchange(events, {}); }

class Probe final : public Component {
public:
    // These names are the keys a template may set under Probe. The step counters are left out, so
    // they are reached from code alone.
    void Fields(FieldList& fields) override { fields("color", color)("size", size)("other", other)("onUse", onUse); }
    void Handlers(HandlerList& handlers) override { handlers("Resize", this, &Probe::Resize); }
    void Resize(int to) { size = to; }

    // Has no end of its own: it counts frames in size until something outside stops it, which is
    // what the destruction test needs.
    Routine Count() {
        for (;; ++size) co_await NextFrame{};
    }

    Color color;
    int size = 0;
    Handle<Probe> other;
    Bindings onUse;
    int fixedSteps = 0;
    float longestStep = 0;

private:
    void Note(const std::string& hook) { events += Object().Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void FixedUpdate(float) override { ++fixedSteps; }

    void OnFirstFrame() override {
        // Noted before the throw, so the log shows the hook even when it fails. A negative size is
        // the switch that makes it fail.
        Note("first");
        if (size < 0) throw std::runtime_error("negative");
    }

    void Update(float dt) override {
        Note("update");
        longestStep = std::max(longestStep, dt);
    }
};
// Makes the name Probe known to templates, which report an unregistered one as an unknown
// component.
REGISTER_COMPONENT(Probe);

Probe& MakeProbe(const std::string& name) { return SceneObject::Create(name).Add<Probe>(); }

TEST(Scene, HooksRunInCreationOrderAndWaitForActivation) {
    SceneObject& a = Build("{name: a, Probe: , children: [{name: b, active: false, Probe: }, {name: c, Probe: }]}");
    // The inactive b gets no hook at all, not even create, until it is first activated.
    EXPECT_EQ(TakeEvents(), "a.create a.enable c.create c.enable ");
    RunFrames();
    // Every first-frame hook runs before the first update, so an update can rely on its neighbours
    // having started.
    EXPECT_EQ(TakeEvents(), "a.first c.first a.update c.update ");

    a.Require("b").SetActive(true);
    RunFrames();
    // The newcomer catches up on create, enable and first before anyone updates, then updates in
    // its place between a and c.
    EXPECT_EQ(TakeEvents(), "b.create b.enable b.first a.update b.update c.update ");

    a.Require<Probe>().SetEnabled(false);
    Destroy(a.Find("c"));
    RunFrames();
    // Disabling takes effect at once and a misses this update, while the destroyed c still updates
    // and goes at the end of the frame.
    EXPECT_EQ(TakeEvents(), "a.disable b.update c.update c.disable c.destroy ");
}

TEST(Scene, WhatBelongsToADestroyedComponentEndsWithIt) {
    const Handle<Probe> probe = &MakeProbe("a");
    int calls = 0;
    After(0.5, *probe, [&] { ++calls; });
    MessageBus::AddListener("Ring", *probe, [&](const std::any&) { ++calls; });
    const RoutineHandle routine = probe->Start(probe->Count());

    Destroy(&probe->Object());
    // The handle is still good here because the object lives until the end of the frame. After
    // that it turns false, and using it throws instead of touching freed memory.
    EXPECT_TRUE(probe);
    RunSeconds(1);
    MessageBus::Send("Ring");

    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Resize(1), std::logic_error);
    EXPECT_FALSE(routine.Running());
    EXPECT_EQ(calls, 0);
}

TEST(Scene, AnExceptionEndsOnlyTheHookThatThrew) {
    LogCapture log;
    MakeProbe("a").size = -1;
    RunFrames();
    EXPECT_THAT(log.faults, ElementsAre("Probe on a: negative"));
    // The update after the failed first-frame hook still ran, in the same frame.
    EXPECT_THAT(events, EndsWith("a.update "));
}

TEST(Scene, ALongFrameRunsAsShortStepsAndFixedStepsCatchUp) {
    const Probe& probe = MakeProbe("a");
    RunFrame(0.41);
    EXPECT_NEAR(Time::Now(), 0.41, 1e-9);
    // Steps of at most 1/60 s split 0.41 s into at least 25 updates, since 0.41 * 60 = 24.6.
    EXPECT_LE(probe.longestStep, 1.0f / 60);
    // Only whole fixed steps run: at 0.02 s each, 0.41 s holds 20 and the remainder waits.
    EXPECT_EQ(probe.fixedSteps, 20);
}

TEST(Scene, LoadsAtTheEndOfTheFrameAndSparesSurvivors) {
    UseFixtures("scene");
    const Handle<Probe> lost = &MakeProbe("lost");
    const Handle<Probe> kept = &MakeProbe("kept");
    KeepAcrossScenes(kept->Object());
    Scene::Load("hall");
    EXPECT_TRUE(lost);

    RunFrames();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    // References between objects of a scene file are resolved by the time the load is done.
    EXPECT_EQ(&FindObject("Door")->Require<Probe>().other->Object(), FindObject("Key"));
}

TEST(Scene, ACoverStopsTheGameButNotItself) {
    MakeProbe("game");
    SceneObject& cover = MakeProbe("ad").Object();
    RunFrames();
    // Drops the create, enable and first-frame entries, so the comparison below starts at the
    // cover.
    TakeEvents();
    const double before = Time::Now();

    Frame::Cover(cover);
    // Destruction waits for the end of the frame, so the cover still lives through one: the ad
    // updates, the game does not and the clock stands still. The frame after that resumes the
    // game.
    Destroy(&cover);
    RunFrames();
    EXPECT_EQ(Time::Now(), before);
    RunFrames();
    EXPECT_EQ(TakeEvents(), "game.pause ad.pause ad.update ad.disable ad.destroy game.resume game.update ");
}

TEST(Scene, ReparentingKeepsTheWorldPlacement) {
    SceneObject& arm = Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject& hand = Build("{position: [5, 0, 0]}");
    hand.SetParent(&arm);
    // The offset of 4 along x is divided by the arm's scale to 2, and undoing the 90 degree turn
    // about y puts it on z. The scale becomes 1 / 2 = 0.5.
    EXPECT_NEAR(hand.LocalPosition().z, 2, 1e-5);
    EXPECT_NEAR(hand.LocalScale().x, 0.5, 1e-5);

    arm.SetLocalPosition({0, 3, 0});
    // The hand keeps its world offset of (4, 0, 0) from the arm: (0, 3, 0) + (4, 0, 0) = (4, 3,
    // 0).
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(4, 3, 0)), 0, 1e-5);
    // The hand is already the arm's child, so this would close a loop in the tree.
    EXPECT_THROW(arm.SetParent(&hand), std::logic_error);
}

TEST(Scene, APoolHandsOutWhatWasReturned) {
    ObjectPool pool(Template::Parse("name: dot"));
    SceneObject& first = pool.Take();
    pool.Return(first);
    // A second return of the same object must not queue it twice, or two callers would share it.
    // The last check would then see first again.
    pool.Return(first);
    EXPECT_EQ(&pool.Take(), &first);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_NE(&pool.Take(), &first);
}

Routine Inner() {
    events += "inner ";
    co_await Seconds{1};
}

Routine Outer(Component* host) {
    // Inner runs up to its first wait inside Start, so "inner " is logged before this routine
    // waits for it.
    RoutineHandle inner = host->Start(Inner());
    co_await inner;
    events += "done ";
}

TEST(Routine, StartsAtOnceWaitsAndDiesWhenItsHostIsDeactivated) {
    Component& host = SceneObject::Create("host").Add<Component>();
    host.Start(Outer(&host));
    // One frame short of the second that Inner waits for; the next RunFrames completes it.
    RunFrames(59);
    EXPECT_EQ(TakeEvents(), "inner ");
    RunFrames();
    EXPECT_EQ(TakeEvents(), "done ");

    host.Start(Outer(&host));
    host.Object().SetActive(false);
    // Activating the host again does not revive its routines, so two more seconds bring no "done
    // ".
    host.Object().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(TakeEvents(), "inner ");
}

TEST(Template, UsesOthersWithParametersOverridesAndNearestReferences) {
    UseFixtures("scene");
    // Both spellings of the path reach the same template. An override finds Bulb by name although
    // it sits below Shade, and Plain/Bulb in a reference skips that level too.
    SceneObject& room = Build(R"(
        children:
          - {name: Plain, use: parts/lamp}
          - name: Red
            use: Parts/Lamp
            with: {glow: "#F00"}
            override:
              Bulb: {Probe: {size: 8}}
              Switch: {Probe: {onUse: {target: Plain/Bulb, call: Resize, argument: 5}}})");
    const Probe& plain = room.Require("Plain/Shade/Bulb").Require<Probe>();
    const Probe& red = room.Require("Red/Shade/Bulb").Require<Probe>();
    EXPECT_EQ(plain.color, Color::FromHex("#FFC83D"));
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(red.size, 8);

    const Probe& redSwitch = Clone(room.Require("Red/Switch"), room.Find("Red")).Require<Probe>();
    // The copy is made under Red, so its reference resolves to Red's bulb although Plain has one
    // of the same name.
    EXPECT_EQ(redSwitch.other, &red);
    redSwitch.onUse();
    EXPECT_EQ(plain.size, 5);
}

TEST(Template, ErrorsNameTheFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nProob: {}", "inline:2: unknown component \"Proob\""},
        {"Probe:\n  size: 1\n  weight: 2", "inline:3: unknown field \"weight\""},
        {"name: a\nProbe: {other: Nobody}", "inline:2: there is no object \"Nobody\""},
        {"Probe: {onUse: {call: Explode}}", "inline:1: the target has no handler \"Explode\""},
        {"Probe: {color: $mauve}", "inline:1: $mauve is neither a parameter nor in the theme"},
        {"use: ../theme", "inline:1: there is no template \"../theme\""},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { Build(bad.first); }, ThrowsMessage<DataError>(StrEq(bad.second)));
    // Some of these templates fail only after their first lines were read, yet no object remains
    // and no hook has run.
    EXPECT_THAT(Scene::Active().Roots(), IsEmpty());
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace engine
