/*
 * Loads short charts written in the tests and checks the items that they place: position, worth,
 * answer to the rider and random outfits. Items are reached by index, in the order in which the
 * chart lists them from row to row and from the left lane to the right. Some tests inspect only
 * the loaded level, others start the run and move to moments just before and after a note. Changes
 * to shared tables or saved choices are made after the first load, so that the reaction to them
 * can be seen.
 */
#include <set>

#include "engine/scene/message_bus.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/model_data.hpp"
#include "gameplay/items/outfit_pick_ups.hpp"
#include "level_fixture.hpp"

namespace game {
namespace {

using LevelItems = LevelFixture;

TEST_F(LevelItems, TheyStandOnTheirLanesAndShareTheSongsScore) {
    Load(R"(0¦1¦start¦2
1000¦1¦¦2¦1002¦¦1008¦¦¦¦1
2000¦1¦¦2¦2002¦¦2002
3000¦1¦¦2¦2006¦¦¦2003,2,3
3500¦1¦¦2¦¦¦¦2003
4000¦1¦end¦2¦¦¦¦¦¦¦1)");
    ASSERT_EQ(ObjItemManager::Instance().AllItemList.size(), 6u) << "all but the board with no lane";
    // Lanes 1 to 3 lie at x = -1, 0 and 1. A note at 1000 ms stands at z = 11: ten units a second
    // plus the level's offset of one.
    EXPECT_TRUE(IsAt(Item(0).Object(), {-1, 2.1f, 11}));
    EXPECT_TRUE(IsAt(Item(1).Object(), {1, 2.1f, 11}));
    // The same board is placed on both sides, and the right-hand one is turned to face the other
    // way.
    EXPECT_NEAR(Item(2).Object().Right().x, 1, 0.001);
    EXPECT_NEAR(Item(3).Object().Right().x, -1, 0.001);
    for (int frame = 0; frame < 30; ++frame) {
        driver->RunFrame();
        // Its cell names lanes 2 and 3, so it keeps around x = 0.5, the middle between them, in
        // every frame.
        EXPECT_TRUE(IsAt(Item(5).Object(), {0.5f, 2.1f, 31}, 0.6f));
    }
    EXPECT_EQ(Player().LoveRate, 100) << "500 for worths of 2 and 3";
    // Stars are stored as fractions of the song: 1000 of 4000 ms is 0.25, and the last row is 1.
    EXPECT_EQ(Manager().StarValues, (std::vector{0.25f, 1.0f}));
}

TEST_F(LevelItems, OneThatCannotBeMadeFailsTheLoadBackToTheSongList) {
    Load("0¦1¦start\n1000¦1¦end¦2¦¦1002");
    const auto model = ModelDataManager::Instance().GetItem(ItemDataManager::Instance().GetItem(1002)->Model);
    // The path is taken away only after a good first load, so the failure comes from the second
    // one. The row belongs to the table and not to this test, which is why it is put back at the
    // end.
    const std::string shipped = std::exchange(model->path, "");
    Manager().InitCurrentSongData(Manager().CurrentSongData());
    driver->Play("until \"HintBoxWnd/Content[text=This song can't be loaded right now.]\"\nuntil SongListWnd");
    EXPECT_FALSE(ObjItemManager::Instance().GenerateComplete);
    EXPECT_FALSE(Manager().CompleteInitMp3);
    model->path = shipped;
}

TEST_F(LevelItems, WithNothingToCollectNothingScores) {
    // The only item here is one that costs points, so there is no worth to divide the 500 by and
    // the rate must come out as 0.
    Load("0¦1¦start\n1000¦1¦end¦0¦0¦2006");
    EXPECT_EQ(Player().LoveRate, 0);
}

TEST_F(LevelItems, EachAnswersOnItsNoteWithItsWorth) {
    Load("0¦1¦start\n1000¦1¦¦0¦0¦1002\n1500¦1¦¦0¦0¦1008\n2000¦1¦¦0¦1008¦2006¦1002\n3000¦1¦end");
    StartRun();
    const int wallet = MyDataManager::DiamondCount.Get();

    // The worths are 2, 3, 3 and 2, so each unit is 500 / 10 = 50 points. The first two notes give
    // 100 and 150, and the item in the middle lane at 2000 ms takes 100 away again.
    const std::pair<double, int> scores[] = {{0.96, 0},   {1.02, 100}, {1.46, 100},
                                             {1.52, 250}, {1.96, 250}, {2.02, 150}};
    for (const auto& [moment, score] : scores) {
        RunToMoment(moment);
        EXPECT_EQ(Manager().Score, score) << moment;
    }
    EXPECT_EQ(MyDataManager::DiamondCount.Get(), wallet + 2);
    EXPECT_FALSE(Item(0).Object().ActiveSelf());
    EXPECT_TRUE(Item(1).Object().ActiveSelf()) << "a hoop stays in view";
}

TEST_F(LevelItems, AReviveClearsTheObstaclesRowAndPutsTheRiderWhereItIsSafe) {
    Load(R"(0¦1¦start
1000¦1¦¦0¦1001¦0¦2001
2000¦1¦end
2500¦7¦start
3000¦7¦¦0¦0¦0¦2004
4000¦7¦¦0¦2001
5000¦7¦¦0¦0¦0¦2002
6000¦7¦end
6500¦1¦single)");
    StartRun();
    // The obstacle stands in the right lane and item 0 in the left lane of the same row. The
    // revive moves the rider to the middle and clears the whole row.
    Steer(1);
    ASSERT_FALSE(RunToEnd());
    Revive();
    EXPECT_EQ(RiderAt().x, 0);
    EXPECT_FALSE(Item(0).Object().ActiveSelf());

    // The middle of the lanes is a gap: a rider put back there would fall at once, whatever had hit it.
    const struct {
        // Each moment lies after the previous obstacle and before the next, at 3, 4 and 5 s, so
        // each steer leads into exactly one of them.
        double seconds;
        float lane;
        const char* killer;
    } onLanes[] = {{1.5, 1, "spinner"}, {3.5, -1, "barrier"}, {4.5, 1, "hammer"}};
    for (const auto& [seconds, lane, killer] : onLanes) {
        RunToMoment(seconds);
        Steer(lane);
        ASSERT_FALSE(RunToEnd()) << killer;
        Revive();
        EXPECT_EQ(RiderAt().x, lane) << killer;
    }
    EXPECT_TRUE(RunToEnd()) << deaths.back();
    // One death on the open road and three on the lanes.
    EXPECT_EQ(deaths, (std::vector<std::string>(4, "Zhangaiwu")));
}

TEST_F(LevelItems, OutfitsAreDealtWithoutRepeatsAndColoursNeverFollowThemselves) {
    std::string lines = "0¦1¦start\n";
    for (int second = 1; second <= 8; ++second) lines += std::to_string(second) + "000¦1¦¦0¦1006¦1003¦1004\n";
    Load(lines + "9000¦1¦end");

    std::set<int> clothes;
    int lastColor = 0;
    for (size_t row = 0; row < 7; ++row) {
        // Each row makes three items, so the outfit of a row has index 3 * row + 1 and the two
        // coloured items stand on either side of it.
        clothes.insert(Item<ObjBody>(3 * row + 1).actorClothData->Id);
        for (const size_t index : {3 * row, 3 * row + 2}) {
            EXPECT_NE(Item(index).RandomColorID, Player().DefColor);
            // The exchange compares with the colour before and stores this one in the same step,
            // so the chain runs on across rows.
            EXPECT_NE(Item(index).RandomColorID, std::exchange(lastColor, Item(index).RandomColorID));
        }
    }
    EXPECT_EQ(clothes, (std::set{2, 3, 4, 5, 6, 7, 8}));
    // Seven rows used up outfits 2 to 8, so the eighth falls back to 1, the one that the player
    // owns and wears.
    EXPECT_EQ(Item<ObjBody>(22).actorClothData->Id, 1) << "the deck has run out";

    StartRun();
    RunToMoment(1.1);
    // The rider stayed in the middle lane and passed the first row at 1 s, so it now wears that
    // row's outfit.
    EXPECT_EQ(Player().ActorBody, Item<ObjBody>(1).actorClothData->Id);
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 1) << "it is only lent";
}

TEST_F(LevelItems, LeavingTheStoreRedrawsOnlyTheKindThatChanged) {
    Load("0¦1¦start\n1000¦1¦end¦0¦1003¦1005");
    const SceneObject& clothHolder = *Item(0).Object().Search("modelpos");
    const Handle<SceneObject> cloth = &clothHolder.Child(0);
    const int shownBoard = Item<ObjSurfer>(1).actorSurferData->Id;

    // Choosing the very board that the pick-up shows forces a new draw for it, while the clothes
    // have no reason to change.
    MyDataManager::PlayerSurferID.Set(shownBoard);
    for (const char* message : {EMessageType::InitRandom, EMessageType::ChangeModel, EMessageType::ChangeSurfer}) {
        MessageBus::Send(message, false);
    }
    driver->RunFrame();
    // The handle turns false if its object is destroyed, so this proves that the clothes were kept
    // and not rebuilt alike.
    EXPECT_TRUE(cloth);
    EXPECT_NE(Item<ObjSurfer>(1).actorSurferData->Id, shownBoard);
    // Counted after a frame has run: the old board must be gone, not standing beside the new one.
    EXPECT_EQ(Item(1).Object().Search("modelpos")->ChildCount(), 1);
}

}  // namespace
}  // namespace game
