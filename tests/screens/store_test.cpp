/*
 * Shops for outfits by tapping cells, tabs and buttons, then checks what the rider wears, what is
 * unlocked and which item is saved. Each test begins with the store opened from the home screen.
 */
#include "framework/tables/outfit_data.hpp"
#include "gameplay/player/wardrobe.hpp"
#include "gameplay/run/run_mode.hpp"
#include "home_fixture.hpp"
#include "screens/store/store_wnd.hpp"

namespace game {
namespace {

class ScreensStore : public HomeFixture {
protected:
    ScreensStore() { Play("tap PrepareWnd/SkinBtn"); }

    // Returns the shared table entry itself, so a change made through it is what the store sees.
    // The id must exist, because the result is dereferenced unchecked.
    static OutfitData& Clothes(int id) { return *OutfitKind::Of(EStoreType::Pose).Find(id); }
    static Wardrobe& Rider() { return *RunMode::Current().Outfit(); }
};

TEST_F(ScreensStore, EightRowsFillOnePageAndTheTopOfTheNext) {
    // Cells are numbered across both pages: 0 to 2 and 6 to 8 lie on the first page, 3 and 4 at
    // the top of the second. Hence cell 6 holds item 4 and cell 3 holds item 7.
    const std::pair<int, int> idOfCell[] = {{0, 1}, {1, 2}, {2, 3}, {6, 4}, {7, 5}, {8, 6}, {3, 7}, {4, 8}};
    for (const auto& [cell, id] : idOfCell) {
        // Item 7 is the first on the second page, so the drag happens once, just before it.
        if (id == 7) Play("drag -0.5 0 0.3 \"StoreWnd/Scroll View\"\nwait 1");
        Play("tap StoreWnd/Content/" + std::to_string(cell));
        EXPECT_EQ(Rider().ActorBody, id) << "cell " << cell;
    }
    // The places left over show a question mark, and pressing them must leave item 8 on the rider.
    for (const std::string cell : {"5", "9", "10", "11"}) {
        EXPECT_TRUE(Shows("StoreWnd/Content/" + cell + "/QuestionMark")) << cell;
        Play("poke StoreWnd/Content/" + cell);
    }
    EXPECT_EQ(Rider().ActorBody, 8);
}

TEST_F(ScreensStore, ATabRemembersItsPickUntilTheStoreCloses) {
    Play("tap StoreWnd/Content/1\ntap StoreWnd/HairTab");
    EXPECT_TRUE(Shows("StoreWnd/Content/0/Outline"));
    Play("tap StoreWnd/PoseTab");
    EXPECT_TRUE(Shows("StoreWnd/Content/1/Outline"));
    EXPECT_FALSE(Shows("StoreWnd/Content/0/Outline"));

    Play("tap StoreWnd/CloseButton");
    // Item 2 was only tried on, so closing the store dresses the rider in item 1 again.
    EXPECT_EQ(Rider().ActorBody, 1);
    Play("tap PrepareWnd/SkinBtn");
    EXPECT_TRUE(Shows("StoreWnd/Content/0/Outline"));
}

TEST_F(ScreensStore, AnAdUnlocksTheItemThatItWasAskedFor) {
    Play("wait 3\nads manual\ntap StoreWnd/Content/2\ntap StoreWnd/ADSButton\nuntil Ad");
    // Picks another item while the ad for item 3, in cell 2, is still up. The reward must not
    // follow the new pick.
    StoreWnd::Find()->Pick(8);
    Play("ads auto\ngone Ad 60\nwait 1");

    EXPECT_TRUE(Clothes(3).IsUnLock());
    EXPECT_FALSE(Clothes(8).IsUnLock());
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 3);
    EXPECT_TRUE(Shows("StoreWnd/DiamondButton"));
}

TEST_F(ScreensStore, AnItemWithAnUnknownLockOffersNoButton) {
    // A lock type of 9 has to be set before the tap, since the buttons are chosen for the picked
    // item.
    Clothes(2).LockType = 9;
    Play("tap StoreWnd/Content/1\npoke StoreWnd/Action");
    for (const std::string button : {"UseButton", "DiamondButton", "ADSButton"}) {
        EXPECT_FALSE(Shows("StoreWnd/" + button)) << button;
    }
    EXPECT_EQ(MyDataManager::PlayerSkinID.Get(), 1);
}

}  // namespace
}  // namespace game
