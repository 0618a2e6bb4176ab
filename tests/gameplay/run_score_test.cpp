#include "framework/my_data_manager.hpp"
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

}  // namespace
}  // namespace game
