/*
 * Runs the runner's own prefab with 14 segments of hair and checks how the hair moves and what
 * saws take from it. The tests carry her or the saw along by setting positions between frames, so
 * physics sees small steps or a sudden meeting as each test needs. Hair length, score and the
 * bare-head signal are then read back.
 */
#include <gtest/gtest.h>

#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/hazards.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

using namespace support;

/// The runner of the game, with her hair grown and left to settle.
class Runner : public testing::Test {
protected:
    void SetUp() override {
        runner = &Instantiate("HairRunner/Runner");
        RunFrames();
        runner->Require<Character>().ExecuteAddHair(14);
        // The hair needs time to fall after it has grown; without this wait the first test would
        // measure its resting pose in mid-swing.
        RunSeconds(2);
    }

    Vec3 TipFromHead() const {
        // Points from head to tip: negative y is below her, negative z behind her, as she runs
        // towards +z.
        return runner->Search("StrandC14")->Position() - runner->Search("HeadPoint")->Position();
    }

    SceneObject* runner = nullptr;
};

TEST_F(Runner, HerHairHangsDownToTheRoadAndTrailsBehindHerAsSheRuns) {
    const Vec3 still = TipFromHead();
    EXPECT_LT(still.y, -1.2f);
    EXPECT_NEAR(runner->Search("StrandC14")->Position().y, 0.1f, 0.15f) << "it lies on the road";

    // A change of lane leaves the hair behind for a moment, and it swings back in under her.
    SceneObject& body = *runner->Search("FemalePlayer");
    for (int frame = 0; frame < 18; ++frame) {
        // The root carries her forward by 1/6 a frame, while the body alone shifts sideways: 18
        // steps of 1/18 make one lane.
        runner->SetLocalPosition(runner->LocalPosition() + Vec3(0, 0, 10.0f / 60));
        body.SetLocalPosition(body.LocalPosition() + Vec3(1.0f / 18, 0, 0));
        RunFrames();
        EXPECT_LT(TipFromHead().z, -0.5f) << "running, it streams behind her";
    }
    EXPECT_LT(TipFromHead().x, -0.3f);
    EXPECT_NEAR(runner->Search("Bone14")->Position().x, runner->Search("StrandC14")->Position().x, 0.25f)
        << "the chain that saws cut follows the one that is seen";
    RunSeconds(4);
    EXPECT_NEAR(TipFromHead().x, still.x, 0.1f);
}

}  // namespace
}  // namespace game::hair

namespace game::hair {
namespace {

TEST_F(Runner, AFlatSawCutsTheHairThatSheDragsOverItButNotHer) {
    SceneObject& saw = Instantiate("Item/Gear_Half");
    saw.SetLocalPosition({0, 0, 3});
    RunFrames();
    // 60 steps of 1/6 take her from z 0 to 10, past the saw at 3.
    for (int frame = 0; frame < 60; ++frame) {
        runner->SetLocalPosition(runner->LocalPosition() + Vec3(0, 0, 10.0f / 60));
        RunFrames();
    }
    const int left = runner->Require<Character>().HairLength();
    EXPECT_GT(left, 3);
    EXPECT_LT(left, 14);
    // The score follows the hair at five a segment, so the full 14 would be 70.
    EXPECT_EQ(GameManager::Instance().Score, left * 5);
}

}  // namespace
}  // namespace game::hair

namespace game::hair {
namespace {

TEST_F(Runner, ASawAtHerBodyTakesAllHerHairAndOnlyABareHeadEndsTheRun) {
    int bareHeads = 0;
    Owner owner;
    // The owner is declared after the counter and so ends first, which drops the connection before
    // the captured counter goes.
    SawColldierDecide::MetBareHead.Connect(owner, [&] { ++bareHeads; });
    GameManager::Instance().SetScore(70);
    SceneObject& body = *runner->Search("FemalePlayer");
    SceneObject& saw = Instantiate("Item/Gear");
    const Vec3 away = body.Position() + Vec3(0, 0, 20);
    saw.SetPosition(away);
    RunFrames();

    saw.SetPosition(body.Position());
    RunFrames();
    EXPECT_EQ(runner->Require<Character>().HairLength(), 0);
    EXPECT_EQ(GameManager::Instance().Score, 0);
    EXPECT_EQ(bareHeads, 0) << "she had hair to lose";

    // Bald, she meets it as she would with hair: the score goes to nothing, and only now is she stopped.
    GameManager::Instance().SetScore(35);
    // The saw has to leave her first, so that its return is a new contact.
    saw.SetPosition(away);
    RunFrames();
    saw.SetPosition(body.Position());
    RunFrames();
    EXPECT_EQ(GameManager::Instance().Score, 0);
    EXPECT_EQ(bareHeads, 1);
}

}  // namespace
}  // namespace game::hair
