/*
 * Exercises the parts around the runner's hair on small objects built from YAML: chain lengths,
 * colour lists, the life of hair on the road, countdowns, and the score boards with the trailing
 * hair. A test builds its objects, lets frames run so that the components have started, calls
 * them, and reads back transforms, lengths or events. Pause and double hair are flags of the one
 * GameManager instance, so the tests that set them clear them before they end.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/dynamic_hair.hpp"
#include "legacy_modes/hair_runner/end_trail_hair.hpp"
#include "legacy_modes/hair_runner/hair_data.hpp"
#include "legacy_modes/hair_runner/hair_manager.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/my_timer.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/score_board.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

using namespace support;

/// A chain of `count` segments below a root, along x.
std::string Chain(const std::string& name, int count) {
    std::string yaml = "{name: " + name + ", DynamicHair: {}";
    // Segments nest: Cut holds Cut1, Cut1 holds Cut2, and so on, so the braces opened here stay
    // open until the second loop closes them. A count of 10 gives 11 transforms, the root
    // included.
    for (int i = 0; i < count; ++i)
        yaml += ", children: [{name: " + name + std::to_string(i + 1) + ", position: [0.1, 0, 0]";
    for (int i = 0; i < count; ++i) yaml += "}]";
    return yaml + "}";
}

/// The runner, with a chain of 10 that saws can cut and a plain one of 10.
SceneObject& BuildRunner() {
    // Apart from their names the chains differ in their parent: Cut hangs below BoneFollower,
    // Plain straight below FemalePlayer. The tests expect Cut to answer to cuts and Plain to
    // follow its length.
    return Build("{name: Runner, PlayerController: {}, Character: {}, children: [{name: FemalePlayer, children: [" +
                 std::string("{name: BoneFollower, children: [") + Chain("Cut", 10) + "]}, " + Chain("Plain", 10) +
                 "]}]}");
}

DynamicHair& ChainOf(SceneObject& runner, const std::string& name) {
    return runner.Search(name)->Require<DynamicHair>();
}

// Holds a runner whose components have had frames to start. Length is changed through Hair(),
// which drives both chains, and can be read back from either one.
class HairModel : public testing::Test {
protected:
    void SetUp() override {
        runner = &BuildRunner();
        RunFrames();
    }

    Character& Hair() { return runner->Require<Character>(); }

    SceneObject* runner = nullptr;
};

TEST_F(HairModel, ChainsGrowToTheirLengthAndAreCutTogether) {
    // Growth stops at what a chain holds and the surplus is forgotten: 15 asked gives 10, and the
    // cut of 3 then leaves 7, not 10 with two still owed.
    Hair().ExecuteAddHair(15);
    EXPECT_EQ(ChainOf(*runner, "Cut").GetCurrentLength(), 10) << "11 transforms hold 10 segments";
    Hair().ExecuteCutHair(3);
    EXPECT_EQ(ChainOf(*runner, "Cut").GetCurrentLength(), 7);
    EXPECT_EQ(ChainOf(*runner, "Plain").GetCurrentLength(), 7);

    // Shown segments have their size; the rest are folded away, and on a collider chain switched off as well.
    EXPECT_EQ(runner->Search("Cut7")->LocalScale(), Vec3(1, 1, 1));
    // Folding sets just the x scale to 0, the axis along which the chain runs. Cut9 and Cut10 lie
    // inside Cut8 and collapse with it.
    EXPECT_EQ(runner->Search("Cut8")->LocalScale(), Vec3(0, 1, 1));
    EXPECT_FALSE(runner->Search("Cut8")->ActiveSelf());
    EXPECT_TRUE(runner->Search("Plain8")->ActiveSelf());

    Hair().InitializeHair();
    EXPECT_EQ(Hair().HairLength(), 0);
}

TEST_F(HairModel, DoubleHairGrowsTwiceAsFast) {
    GameManager::Instance().SetIsDoubleHair(true);
    // Doubling happens as hair is added. The result of 4 is well below the 10 a chain holds, so
    // the length limit cannot hide a wrong factor.
    Hair().ExecuteAddHair(2);
    EXPECT_EQ(ChainOf(*runner, "Cut").GetCurrentLength(), 4);
    EXPECT_EQ(ChainOf(*runner, "Plain").GetCurrentLength(), 4);
    // The flag belongs to GameManager, not to this runner, so it is cleared by hand. A failed
    // EXPECT does not return, so this line is still reached.
    GameManager::Instance().SetIsDoubleHair(false);
}

TEST_F(HairModel, CuttingAtASegmentCutsEveryChainBackToIt) {
    Hair().ExecuteAddHair(9);
    // The segment passed in is the last one kept: a length of 9 cut at Cut4 leaves Cut1 to Cut4.
    ChainOf(*runner, "Cut").HideAllChild(*runner->Search("Cut4"));
    EXPECT_EQ(ChainOf(*runner, "Cut").GetCurrentLength(), 4);
    EXPECT_EQ(ChainOf(*runner, "Plain").GetCurrentLength(), 4);

    // Only the collider chain answers to a cut, and only for its own segments.
    ChainOf(*runner, "Plain").HideAllChild(*runner->Search("Plain2"));
    ChainOf(*runner, "Cut").HideAllChild(*runner->Search("Plain2"));
    EXPECT_EQ(Hair().HairLength(), 4);

    // Called without a segment, the cut takes the whole length.
    ChainOf(*runner, "Cut").HideAllChild();
    EXPECT_EQ(Hair().HairLength(), 0);
}

TEST(HairColours, TheTrailingListNeverPicksItsLastMaterial) {
    HairManager& colours = Build("HairManager: {}").Require<HairManager>();
    for (auto* list :
         {&colours.HairColorMaterials, &colours.groundHairColorMaterials, &colours.HeadHairColorMaterials}) {
        for (int i = 0; i < 5; ++i) list->push_back(Material::Create("Toon"));
    }
    // Ids count from 1, so id 2 reads index 1, and id 0 still gives index 0. Id 9 lies past the
    // five materials: the ground and head lists answer with index 4, while HairColorMaterials
    // stops at index 3.
    EXPECT_EQ(colours.GetMaterialByColorId(9), colours.HairColorMaterials[3]);
    EXPECT_EQ(colours.GetGroundMaterialByColorId(9), colours.groundHairColorMaterials[4]);
    EXPECT_EQ(colours.GetHeadHairMaterialByColorId(9), colours.HeadHairColorMaterials[4]);
    EXPECT_EQ(colours.GetMaterialByColorId(0), colours.HairColorMaterials[0]);
    EXPECT_EQ(colours.GetGroundMaterialByColorId(0), colours.groundHairColorMaterials[0]);
    EXPECT_EQ(colours.GetMaterialByColorId(2), colours.HairColorMaterials[1]);
}

TEST(RoadHair, GoesAfterTenSecondsOfPlayNotCountingPauses) {
    GameController& clock = Build("GameController: {enabled: false}").Require<GameController>();
    // At the end of its time the hair is switched off, not destroyed, so this reference can still
    // be read afterwards.
    SceneObject& hair = ItemPool::Take(Template::Parse("HairData: {}"), nullptr);
    RunFrames();
    clock.IsPlay = true;
    // Six seconds of play, six paused ones that do not count and 3.9 more make 9.9, and the hair
    // is still there. The last 0.2 brings the sum to 10.1.
    RunSeconds(6);
    GameManager::Instance().PauseGame = true;
    RunSeconds(6);
    EXPECT_TRUE(hair.ActiveSelf());
    GameManager::Instance().PauseGame = false;
    RunSeconds(3.9);
    EXPECT_TRUE(hair.ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(hair.ActiveSelf());
}

TEST(RoadHair, ItsDoubleHairListenerEndsWithIt) {
    SceneObject& hair = Build("{HairData: {}, Animator: {animations: {states: {Idle: {}, Open: {}, Close: {}}}}}");
    RunFrames();
    GameManager::Instance().SetIsDoubleHair(true);
    RunFrames();
    EXPECT_EQ(hair.Require<Animator>().State(), "Open");
    DestroyNow(&hair);
    // The flag changes once the hair is gone. A callback still connected would run on a destroyed
    // object, so the listener list has to be empty by now.
    GameManager::Instance().SetIsDoubleHair(false);
    RunSeconds(1.5);
    EXPECT_TRUE(GameManager::Instance().SwitchDoubleHiarAct.Empty());
}

TEST(Countdowns, FireOnceAnIntervalHasPassedAndHoldWhilePaused) {
    MyTimer& timer = MyTimer::GetInstance();
    Owner owner;
    std::vector<TimeEventArgs> events;
    const auto record = [&](TimerHandler&, const TimeEventArgs& args) { events.push_back(args); };
    // The length comes first, then the interval. Both are 1 s here, so the first event is also the
    // last.
    const TimerPtr once = timer.StartTimer(1, 1, owner, record);
    RunSeconds(0.99);
    EXPECT_TRUE(events.empty());
    RunFrames(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].DealTimes, 1);
    EXPECT_LE(events[0].LostTime, 0);
    RunSeconds(2);
    EXPECT_EQ(events.size(), 1u) << "a finished countdown stays, inert";

    GameManager::Instance().PauseGame = true;
    // Restarted under pause, the countdown stands still for 3 s. After the release it needs its
    // full second again, which 1.1 s covers.
    timer.RestartTimer(once);
    RunSeconds(3);
    EXPECT_EQ(events.size(), 1u);
    GameManager::Instance().PauseGame = false;
    RunSeconds(1.1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].DealTimes, 1) << "a restart zeroes the arguments";

    // Each event restarts the interval at its full length, so the fifth may fall after the end.
    events.clear();
    timer.StartTimer(5, 1, owner, record);
    // An event comes with the first frame past the interval, so each restart begins a little late,
    // and the lateness adds up.
    RunSeconds(5.05);
    EXPECT_EQ(events.size(), 4u);

    // A callback ends with its owner, while its countdown stays in the list.
    events.clear();
    // Held by pointer so that the owner can end in mid-test, before the interval is up.
    auto brief = std::make_unique<Owner>();
    const TimerPtr orphan = timer.StartTimer(1, 1, *brief, record);
    brief.reset();
    RunSeconds(1.5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(orphan->mEventHandler.Empty());
}

/// Boards 1.35 apart from 10 to 100, below the column at y 0.
class Boards : public testing::Test {
protected:
    void SetUp() override {
        column = &Build(R"(
name: Column
ScoreBoard: {BestScoreBoard: Best, BaseEntity: [Item/ScoreBoard]}
children: [{name: Best, active: false, position: [3, 7, 2]}]
)")
                      .Require<ScoreBoard>();
        RunFrames();
        column->StartSpawnBoard();
        // A frame for each board and one to spare, so that the column is complete before heights
        // are read.
        RunFrames(ScoreBoard::kBoardCount + 1);
    }

    ScoreBoard* column = nullptr;
};

TEST_F(Boards, StandOneBelowTheOtherForEachFiveUpToAHundred) {
    EXPECT_EQ(column->Object().ChildCount(), 1 + ScoreBoard::kBoardCount);
    EXPECT_FLOAT_EQ(column->GetScorePositionY(10), 0);
    // A score rounds down to a multiple of five, and its board has index (score - 10) / 5. So 37
    // counts as 35, index 5, at y -6.75, and 100 has index 18.
    EXPECT_FLOAT_EQ(column->GetScorePositionY(37), -1.35f * 5);
    EXPECT_FLOAT_EQ(column->GetScorePositionY(100), -1.35f * 18);
    // Scores without a board, 105 and 9, give zeros. Height 0 is also that of the board of 10, so
    // the value alone does not tell the two cases apart.
    EXPECT_FLOAT_EQ(column->GetScorePositionY(105), 0);
    EXPECT_EQ(column->GetScorePosition(9), Vec3{});
    EXPECT_EQ(ScoreBoard::CalcNeedBoardNumber(37), 22);
}

TEST_F(Boards, TheBestScoreMarkerTakesTheHeightOfItsBoard) {
    column->SetBestScoreBoardPos(37);
    const SceneObject& best = *column->BestScoreBoard;
    EXPECT_TRUE(best.ActiveSelf());
    // The marker takes only y from the board of 35 and keeps its own x and z.
    EXPECT_EQ(best.Position(), Vec3(3, -1.35f * 5, 2));

    // Of the board of exactly that score, the multiplier goes.
    int shownMultipliers = 0;
    // The walk skips inactive objects, so a hidden multiplier drops out of the count. No board
    // carries 37, which makes this the count to compare with.
    column->Object().Walk([&](SceneObject& object) { shownMultipliers += object.Name() == "MultiplierText"; },
                          Inactive::Skip);
    column->SetBestScoreBoardPos(35);
    int after = 0;
    column->Object().Walk([&](SceneObject& object) { after += object.Name() == "MultiplierText"; }, Inactive::Skip);
    EXPECT_EQ(after, shownMultipliers - 1);
}

TEST_F(Boards, TheTrailingHairStretchesToTheBoardOfTheScore) {
    SceneObject& hair = Build(R"(
name: Trail
EndTrailHair: {AllHair101Node: [Top, Bottom], BestBottomHairNode: Bottom}
children: [{name: Top, position: [0, -1, 0]}, {name: Bottom, position: [0, -3, 0]}]
)");
    RunFrames();
    // 23 rounds down to the board of 20, index 2. The wait lets the stretch finish, after which
    // both nodes have moved by the same amount: Top from -1 to -1.7, Bottom from -3 to -3.7.
    hair.Require<EndTrailHair>().UnfoldHair(23);
    RunSeconds(3.1);
    // The board of 20 is 2.7 down; the hair is 2 long, so it is let down by 0.7.
    EXPECT_NEAR(hair.Require<EndTrailHair>().Stretch(), -0.7f, 1e-4);
    EXPECT_NEAR(hair.Search("Bottom")->Position().y, -3.7f, 1e-3);
    EXPECT_NEAR(hair.Search("Top")->Position().y, -1.7f, 1e-3);
    EXPECT_EQ(column->BestScoreBoard->Position().y, column->GetScorePositionY(23));

    // A score below 10 leaves the marker where it was.
    column->BestScoreBoard->SetPosition({3, 7, 2});
    hair.Require<EndTrailHair>().UnfoldHair(9);
    EXPECT_EQ(column->BestScoreBoard->Position().y, 7);
}

}  // namespace
}  // namespace game::hair
