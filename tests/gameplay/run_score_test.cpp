#include "framework/my_data_manager.hpp"
#include "framework/tables/reward_data.hpp"
#include "level_fixture.hpp"

namespace game {
namespace {

using RunScore = LevelFixture;

/// The diamond is two of the three points on offer, so it brings 333 of the 500; the heart on the left is left. The
/// barrier after them kills a rider that stays in the middle.
constexpr const char* kDiamondThenBarrier = R"(0¦1¦start
1000¦1¦¦0¦0¦1002
1500¦1¦¦0¦1001
2000¦1¦¦0¦0¦2001
3000¦1¦end)";

TEST_F(RunScore, AReviveKeepsTheScoreThatTheRiderHadAtItsDeath) {
    Load(kDiamondThenBarrier);
    StartRun();
    ASSERT_FALSE(RunToEnd());
    ASSERT_EQ(Manager().Score, 333);

    Revive();
    EXPECT_EQ(Manager().Score, 333);
    ASSERT_TRUE(RunToEnd());
    // 333 reaches the fourth multiplier: four diamonds for each whole ten.
    driver->Play(R"(expect text IngameWnd/ScoreTxt 333
                    until SettlementWnd 10
                    expect text SettlementWnd/HairText 333
                    expect text SettlementWnd/DiamondTxt 132)");
}

TEST_F(RunScore, TheResultsPayEachRunThatReachesThemOnce) {
    Load(kDiamondThenBarrier);
    // Each run keeps its three stars through the revive and so is won: no level reward may cover its results.
    for (const auto& reward : RewardDataManager::Instance().RewardDadas()) reward->SetIsUnLock(true);
    for (const char* start : {"GuideWnd", "PrepareWnd"}) {
        StartRun(start);
        ASSERT_FALSE(RunToEnd());
        Revive();
        ASSERT_TRUE(RunToEnd());
        driver->Play("until SettlementWnd 10");
        const int wallet = MyDataManager::DiamondCount.Get();
        driver->Play(
            "tap SettlementWnd/GetBounsBtn\npoke SettlementWnd/GetBounsBtn\ngone SettlementWnd\nuntil PrepareWnd 30");
        EXPECT_EQ(MyDataManager::DiamondCount.Get(), wallet + 132) << start;
        // The next song has no chart here, so the load falls back to this one: the second run is a replay.
        ASSERT_EQ(Manager().CurrentSongData()->SongId, kNoChart);
    }
}

TEST_F(RunScore, AReviveKeepsTheStarsThatWereLitBeforeTheDeath) {
    // Two stars on the notes before the barrier; with no third value the third mark lights as soon as the run goes.
    Load(R"(0¦1¦start
1000¦1¦¦0¦0¦1002¦¦¦¦¦1
1500¦1¦¦0¦1001¦¦¦¦¦¦1
2000¦1¦¦0¦0¦2001
3000¦1¦end)");
    StartRun();
    ASSERT_FALSE(RunToEnd());
    ASSERT_EQ(Manager().StarCount(), 3);

    Revive();
    EXPECT_EQ(Manager().StarCount(), 3);
    EXPECT_EQ(Manager().LastStartCount, 3);
    ASSERT_TRUE(RunToEnd());
    driver->Play("until SettlementWnd/VictoryText 10");
    EXPECT_EQ(Manager().CurrentSongData()->StarNum(), 3);
}

}  // namespace
}  // namespace game
