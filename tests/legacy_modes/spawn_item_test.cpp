/*
 * The hair runner's road is laid piece by piece, and holes, moving stages, swings, items and
 * buildings are checked against it. Every 100 ms of song is one unit of road. The Spawner fixture
 * builds a GameController as the clock and a SpawnItem beside it; a test first queues holes or
 * sets stages and swings, then calls Lay, which runs the SpawnRoad routine to its end, and
 * afterwards reads LaidPieces and the lookup tables. Data set after Lay would come too late for
 * the pieces. Item positions and due rows are asked for directly, with no road laid.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "legacy_modes/hair_runner/move_stage.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"
#include "support/engine.hpp"

namespace game::hair {
namespace {

using namespace support;

// Line and Stair hold five comma-separated slots, from left to right, and zero leaves a slot
// empty. The time is in milliseconds.
std::shared_ptr<NoteData> Row(float time, std::string line = "0,0,0,0,0", std::string stair = "0,0,0,0,0") {
    auto row = std::make_shared<NoteData>();
    row->StartTime = time;
    row->Line = std::move(line);
    row->Stair = std::move(stair);
    return row;
}

/// A spawner below a stopped game clock, which lays its road when asked.
class Spawner : public testing::Test {
protected:
    void SetUp() override {
        // The controller is disabled, so GameTimer keeps the value a test gives it. Holes and
        // Stage are the objects that the hole colliders and the moving columns are looked up under
        // later.
        clock = &Build(
                     "{GameController: {enabled: false, NeedRecyleContent: Holes, MoveStageTrs: Stage}, "
                     "children: [{name: Holes}, {name: Stage}]}")
                     .Require<GameController>();
        spawner =
            &Build("{SpawnItem: {StaitContentOnRoadObj: Stairs}, children: [{name: Stairs}]}").Require<SpawnItem>();
        RunFrames();
    }

    void Lay(float songEndMs) {
        clock->SongEndTime = songEndMs;
        RoutineHandle road = spawner->Start(spawner->SpawnRoad());
        RunFrames(3);
        // An assertion in a helper ends the helper and not the test, so the test goes on after a
        // road that is still being laid and has its own checks fail as well.
        ASSERT_FALSE(road.Running());
    }

    std::vector<float> PieceZs() const {
        std::vector<float> zs;
        for (const auto& piece : spawner->LaidPieces) zs.push_back(piece->LocalPosition().z);
        return zs;
    }

    // A piece has 20 tiles in four rows of five, numbered slot + 5 * row. Row 0 is the far end and
    // row 3 the near one, so the tile for a hole d units past the piece's z is in row 3 - d.
    static std::vector<int> Hidden(const SceneObject& piece) {
        std::vector<int> tiles;
        for (int i = 0; i < piece.ChildCount(); ++i) {
            if (!piece.Child(i).ActiveSelf()) tiles.push_back(i);
        }
        return tiles;
    }

    GameController* clock = nullptr;
    SpawnItem* spawner = nullptr;
};

TEST_F(Spawner, LaysAPieceEveryFourUnitsAndTheFinishBeyondThem) {
    Lay(10000);
    // 10000 ms is 100 units, and pieces at 0, 4 and so on up to and including 100 make 26.
    ASSERT_EQ(spawner->LaidPieces.size(), 26u);
    EXPECT_EQ(PieceZs().front(), 0);
    EXPECT_EQ(PieceZs().back(), 100);
    EXPECT_EQ(spawner->LaidPieces[3]->LocalPosition(), Vec3(0, -0.5f, 12));
    ASSERT_TRUE(spawner->CurrentRoadFinish);
    EXPECT_EQ(spawner->CurrentRoadFinish->Position(), Vec3(0, 0.1f, 104.5f));
}

TEST_F(Spawner, AnEndBetweenPiecesLaysTheLastPieceShortOfIt) {
    Lay(10300);
    // The end at 103 falls between the pieces at 100 and 104, and the one at 104 is still laid.
    // The finish stands where it did for an end at 100.
    EXPECT_EQ(PieceZs().back(), 104);
    EXPECT_EQ(spawner->CurrentRoadFinish->Position().z, 104.5f);
}

TEST_F(Spawner, CutsEachHoleIntoThePieceThatHoldsItEvenOnAPieceBoundary) {
    // 1100 ms lies at 11, and its hole at 13; 1000 ms puts a hole at 12, on the boundary of two pieces.
    spawner->QueueHoles({Row(1000, "1601,0,0,0,0"), Row(1100, "0,0,0,0,1601"), Row(2000, "0,1601,0,0,0")});
    Lay(4000);

    const SceneObject& piece = *spawner->LaidPieces[3];
    // The piece at 12 takes both holes: the one at 13 in slot 4 goes to row 2, and the one at 12
    // in slot 0 to row 3. A hole on a boundary thus belongs to the piece that starts there, not to
    // the one at 8.
    EXPECT_EQ(Hidden(piece), (std::vector{4 + 2 * 5, 0 + 3 * 5}));
    EXPECT_EQ(Hidden(*spawner->LaidPieces[5]), (std::vector{1 + 1 * 5})) << "the hole after it, at 22";

    ASSERT_EQ(spawner->HoleOutDic.size(), 3u);
    // Keys lie 1.5 units before the hole, so 13 gives 11.5 and 12 gives 10.5. The values are x
    // positions, the slot minus 2. The collider is named after the hole's own place but stands at
    // the key's z.
    EXPECT_EQ(spawner->HoleOutDic.at(11.5f), (std::vector{2}));
    EXPECT_EQ(spawner->HoleOutDic.at(10.5f), (std::vector{-2}));
    const SceneObject& collider = *clock->NeedRecyleContent->Find("13");
    EXPECT_EQ(collider.Tag(), "Hole");
    EXPECT_EQ(collider.LocalPosition(), Vec3(2, -0.5f, 11.5f));
}

TEST_F(Spawner, AHoleBehindTheRoadIsDroppedRatherThanBlockingTheRest) {
    // The first row's hole would lie at -8: no piece holds it, and it must not hold up the next one.
    spawner->QueueHoles({Row(-1000, "0,0,1601,0,0"), Row(1100, "0,0,0,0,1601")});
    Lay(4000);
    EXPECT_EQ(Hidden(*spawner->LaidPieces[3]), (std::vector{4 + 2 * 5}));
}

TEST(RoadCuts, HideRowsFromTheFrontOrTheBack) {
    SceneObject& piece = Instantiate("Item/Road_Test01");
    // The sign picks the end and the size the number of rows: -1 hides the near row, tiles 15 to
    // 19, and 2 hides the two far rows, tiles 0 to 9.
    SpawnItem::CutEachRoad(-1, piece);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(piece.Child(i).ActiveSelf(), i < 15) << i;
    SceneObject& other = Instantiate("Item/Road_Test01");
    SpawnItem::CutEachRoad(2, other);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(other.Child(i).ActiveSelf(), i >= 10) << i;
}

TEST_F(Spawner, PlacesEachKindOfItemAtItsHeightAndLane) {
    struct Case {
        EItemType type;
        int slot;
        Vec3 at;
    };
    // 1500 ms gives z 15, and x is normally the slot minus 2. A Gear in an outer slot is held to
    // 1.7 instead of 2, and a Gear_Full stays in the middle whatever its slot.
    for (const Case& item : {Case{EItemType::Hair, 1, {-1, 2.2f, 15}}, Case{EItemType::Gear, 0, {-1.7f, 0, 15}},
                             Case{EItemType::Gear, 4, {1.7f, 0, 15}}, Case{EItemType::Gear, 2, {0, 0, 15}},
                             Case{EItemType::Gear_Full, 4, {0, 0, 15}}, Case{EItemType::Gear_Half, 3, {1, 0, 15}},
                             Case{EItemType::Scissors, 2, {0, 0.8f, 15}}, Case{EItemType::DoubleHair, 2, {0, 0, 15}},
                             Case{EItemType::None, 2, {0, 0.4f, 15}}, Case{EItemType::Magnet, 0, {-2, 0.4f, 15}}}) {
        EXPECT_EQ(spawner->GetItemPos(item.slot, 1500, item.type), item.at) << EnumName(item.type) << item.slot;
    }
}

TEST_F(Spawner, RowsComeDueFiveSecondsAheadAndAllOfTheFirstEight) {
    const std::vector rows{Row(1000), Row(7900), Row(9000), Row(12000)};
    // The result is a half-open range of row indices. At the start the rows at 1000 and 7900 ms
    // fall within the first eight seconds, so it is 0 to 2. At 4 seconds the horizon is 9, which
    // includes the row at 9000 and leaves out 12000. _loadedItem then holds the index of the last
    // row handed out, not the end of the range.
    EXPECT_EQ(spawner->CreateItem(rows), std::pair(0, 2));
    clock->GameTimer = 4;
    EXPECT_EQ(spawner->CreateItem(rows), std::pair(2, 3));
    EXPECT_EQ(spawner->_loadedItem, 2);
}

TEST_F(Spawner, LaysAMovingStageInPlaceOfTheRoadAndCutsThePiecesBesideIt) {
    // The stages start at 20 and 30 units and follow on from each other, so the pieces at 24 and
    // 28 are left out.
    spawner->_moveStages = {{2, 1, 2000}, {2, 1, 3000}};
    Lay(6000);
    EXPECT_EQ(PieceZs(), (std::vector<float>{0, 4, 8, 12, 16, 20, 32, 36, 40, 44, 48, 52, 56, 60}));
    // The piece at the stage's very start counts as behind it, and loses its last two rows; the one after the stage
    // lies two units beyond it and keeps them all.
    EXPECT_EQ(Hidden(*spawner->LaidPieces[5]), (std::vector{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(Hidden(*spawner->LaidPieces[6]).empty());
    // 1850 ms is 18.5 units, before the first stage, and 2500 lies between the two starts yet
    // counts as inside. The stretch ends at 31, which is itself outside.
    EXPECT_FALSE(spawner->JudgeHairInMoveStage(1850));
    EXPECT_TRUE(spawner->JudgeHairInMoveStage(2500));
    EXPECT_TRUE(spawner->JudgeInMoveStageByDistance(30.9f));
    EXPECT_FALSE(spawner->JudgeInMoveStageByDistance(31));

    // Two columns for each stage; the holder starts over the first, and the last column is turned about.
    ASSERT_EQ(spawner->_moveStageItemList.size(), 4u);
    const SceneObject& holder = *clock->MoveStageTrs;
    EXPECT_NEAR(holder.Position().x, -1, 0.1) << "where it started, a few frames ago";
    EXPECT_EQ(holder.Position().z, 20);
    const Vec3 second = spawner->_moveStageItemList[1]->Object().Position() - holder.Position();
    EXPECT_NEAR(second.x, 1, 1e-4);
    EXPECT_NEAR(second.y, 0, 1e-4);
    EXPECT_NEAR(spawner->_moveStageItemList[1]->Object().LocalEuler().y, 180, 1e-3);
    // 3050 ms is 30.5 units, on the second stage, whose columns are entries 2 and 3. Slot 2 is x
    // 0, the second column. 3150 ms is past the end at 31 and has no parent.
    EXPECT_EQ(spawner->GetParentMoveStage(3050, 2), &spawner->_moveStageItemList[3]->Object());
    EXPECT_EQ(spawner->GetParentMoveStage(3150, 2), nullptr);
}

TEST_F(Spawner, LeavesOutTheRoadUnderASwing) {
    // Times of both edges are also kept together in _swingTime, so the three lists have to agree.
    spawner->_swingStartTime = {1000};
    spawner->_swingEndTime = {3000};
    spawner->_swingTime = {1000, 3000};
    Lay(5000);
    // From 10 to 30: no piece strictly between 12 and 27.5; the one that ends the swing is cut at the back.
    EXPECT_EQ(PieceZs(), (std::vector<float>{0, 4, 8, 12, 28, 32, 36, 40, 44, 48, 52}));
    EXPECT_EQ(Hidden(*spawner->LaidPieces[4]), (std::vector{15, 16, 17, 18, 19}));
    // The road gets a new parent after the gap, so the pieces before and behind a swing hang under
    // different objects.
    EXPECT_EQ(spawner->LaidPieces[0]->Parent()->Name(), "Road0");
    EXPECT_EQ(spawner->LaidPieces[4]->Parent()->Name(), "Road1");
    EXPECT_TRUE(spawner->HairInSwing(2000));
    // The end of a swing no longer belongs to it.
    EXPECT_FALSE(spawner->HairInSwing(3000));
}

TEST_F(Spawner, BuildingsStandEvery145UnitsUnlessHidden) {
    SpawnItem& town = Build("{SpawnItem: {Building: Building}, children: [{name: Town, children: [{name: Building}]}]}")
                          .Require<SpawnItem>();
    const SceneObject& container = *town.GetBuildingParent();
    // The flag is static and shared by the whole process, so it is set back to false before the
    // second call. The one child counted here is the template itself.
    MyDataManager::HideBuilding = true;
    town.SpawnBuilding(300);
    EXPECT_EQ(container.ChildCount(), 1);
    MyDataManager::HideBuilding = false;
    town.SpawnBuilding(300);
    ASSERT_EQ(container.ChildCount(), 4);
    // Copies stand at 0.5, 145.5 and 290.5; the next would be at 435.5, beyond the 300 asked for.
    // Index 0 is the template and is skipped.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(container.Child(i).LocalPosition().z, 145.0f * (i - 1) + 0.5f);
}

}  // namespace
}  // namespace game::hair
