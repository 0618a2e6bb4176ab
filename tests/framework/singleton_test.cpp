/*
 * Checks when three kinds of singleton are made, which object counts as the instance, and what
 * happens once it is destroyed. Lighthouse and Buoy are the smallest types that can stand for the
 * first two kinds, and Buoy serves the third as well. The tests make instances by asking for them
 * or by placing them on an object, then compare addresses, parents and scenes.
 */
#include <gmock/gmock.h>

#include "framework/mono_singleton.hpp"
#include "framework/scene_singleton.hpp"
#include "framework/single_mono_base.hpp"
#include "support/engine.hpp"

namespace game {

struct Lighthouse final : MonoSingleton<Lighthouse> {
    void Init() override {
        ++inits;
        // The instance must be registered before Init runs, so that code called from Init can
        // already ask for it.
        EXPECT_EQ(&Instance(), this);
    }

    // Two tests each expect this to end at 1, so it has to be 0 when each of them begins.
    static inline int inits = 0;
    static inline const bool kFresh = FreshStart::Keep(inits);
};

struct Buoy final : SingleMonoBase<Buoy> {};

namespace {

// What outlives a scene load sits among the roots of the last scene in the list. An object with a
// parent is no root and gives false.
bool SurvivesSceneLoads(const SceneObject& root) {
    return std::ranges::count(Scene::All().back()->Roots(), &root) == 1;
}

TEST(FrameworkSingleton, AServiceIsMadeOnFirstUseAndInitialisedOnlyOnce) {
    Lighthouse& first = Lighthouse::Instance();
    // The space at the end belongs to the name.
    EXPECT_EQ(first.Object().Name(), "Lighthouse(Singleton) ");
    EXPECT_TRUE(SurvivesSceneLoads(first.Object()));
    EXPECT_EQ(&Lighthouse::Instance(), &first);

    DestroyNow(&first.Object());
    // Existing only looks and makes nothing, unlike Instance in the next check.
    EXPECT_EQ(Lighthouse::Existing(), nullptr);
    EXPECT_TRUE(SurvivesSceneLoads(Lighthouse::Instance().Object()));
    // A new object was made after the first was destroyed, but Init did not run again.
    EXPECT_EQ(Lighthouse::inits, 1);
}

TEST(FrameworkSingleton, APlacedServiceIsTheInstanceAndASecondDestroysItself) {
    Lighthouse& placed = SceneObject::Create("First").Add<Lighthouse>();
    EXPECT_TRUE(SurvivesSceneLoads(placed.Object()));

    support::LogCapture log;
    const Handle<SceneObject> second = &SceneObject::Create("Second");
    second->Add<Lighthouse>();
    support::RunFrames();
    // Only the component is gone; the object that carried it is still there to be asked.
    EXPECT_EQ(second->Get<Lighthouse>(), nullptr);
    EXPECT_THAT(log.lines, testing::Contains("Another instance of Lighthouse is already exist! Destroying self..."));
    EXPECT_EQ(&Lighthouse::Instance(), &placed);
    EXPECT_EQ(Lighthouse::inits, 1);
}

TEST(FrameworkSingleton, TheNewestSceneBoundInstanceWins) {
    EXPECT_FALSE(SurvivesSceneLoads(Buoy::GetInstance().Object()));
    // No second one is turned away here: adding it makes it the instance at once.
    Buoy& newer = SceneObject::Create("Newer").Add<Buoy>();
    EXPECT_EQ(&Buoy::GetInstance(), &newer);
}

TEST(FrameworkSingleton, SceneSingletonsShareOneRootAndAreNotRemade) {
    const Handle<Buoy> buoy = QV::SceneSingleton<Buoy>::Instance();
    EXPECT_EQ(buoy->Object().Path(), "____@(System Create Root)/____@Buoy(System Create)");
    EXPECT_EQ(QV::SceneSingleton<Component>::Instance()->Object().Parent(), buoy->Object().Parent());
    DestroyNow(&buoy->Object());
    // Once destroyed it is not made again, so callers must expect an empty handle.
    EXPECT_FALSE(QV::SceneSingleton<Buoy>::Instance());
}

}  // namespace
}  // namespace game
