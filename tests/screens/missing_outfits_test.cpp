#include "framework/tables/outfit_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "home_fixture.hpp"
#include "screens/store/outfit_kind.hpp"

namespace game {
namespace {

constexpr EStoreType kKinds[] = {EStoreType::Pose, EStoreType::Hair, EStoreType::Surfer};

/// Whether the rider in the scene shows the objects that the row names.
bool Wears(const OutfitData& row) {
    bool shown = false;
    RunMode::Current().Rider()->Walk([&](SceneObject& node) {
        if (node.Name() == row.Node && node.ActiveInHierarchy()) shown = true;
    });
    return shown;
}

/// Ids kept from an older version of the tables, which the shipped ones no longer have.
class ScreensStoredIdsGone : public HomeFixture {
protected:
    ScreensStoredIdsGone()
        : HomeFixture({},
                      {"CurrentSongData_Id=9001", "PlayerSkinID=9002", "PlayerHairID=9003", "PlayerSurferID=9004"}) {}
};

TEST_F(ScreensStoredIdsGone, TheRiderWearsTheFirstOwnedRowsAndTheFirstSongIsCurrent) {
    EXPECT_EQ(GameManager::Instance().CurrentSongData(), SongDataManager::Instance().GetSongBySortId(1));
    for (const EStoreType kind : kKinds) EXPECT_TRUE(Wears(*OutfitKind::Of(kind).rows().front())) << EnumName(kind);

    Play("tap PrepareWnd/SkinBtn\ntap StoreWnd/CloseButton\nuntil PrepareWnd");
    for (const EStoreType kind : kKinds) EXPECT_TRUE(Wears(*OutfitKind::Of(kind).rows().front())) << EnumName(kind);
}

}  // namespace
}  // namespace game
