/*
 * Tests a strip of pages that is swiped sideways, the row of dots that marks the current page, and
 * a list nested inside the pages. Pages are 1000 wide, so page n is reached with the strip at
 * -1000 * n. `Swipe` waits a second after the drag so that the page has settled before it is
 * checked.
 */
#include "engine/gui/graphic.hpp"
#include "ui/lists/navigation.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace {

class UiPaging : public UiFixture {
protected:
    UiPaging() { SetPages(3); }

    // The dots and the view are each told the count, and must be given the same one.
    void SetPages(int count) {
        dots.InitPoint(count);
        view.SetPageGrid(view.Content()->Object(), count);
    }

    std::string Dots() {
        std::string lit;
        // The current page's dot is the one that is fully opaque.
        for (Graphic* dot : dots.Object().GetAllInChildren<Graphic>()) lit += dot->Alpha() == 1 ? 'O' : '.';
        return lit;
    }

    void Swipe(Vec2 by, double seconds) {
        support::Drag(kMiddle, kMiddle + by, seconds);
        support::RunSeconds(1);
    }

    SceneObject& page = Show(R"(
children:
  - name: Pages
    Rect: {size: [1000, 700]}
    ScrollRectBase: {content: Strip, horizontal: true, vertical: false}
    children:
      - {name: Strip, Rect: {anchor: left, size: 0}}
      - name: Inner
        active: false
        ScrollRectBase: {content: Column}
        MainUIScrollRectInsideCtrl: {anotherScrollRect: ..}
        children: [{name: Column, Rect: {anchor: stretch-top, height: 3000}}]
  - {name: Dots, Navigation: {PointBase: UI/Parts/PageDot, scrollRectBase: Pages}, Rect: {anchor: top, size: 10}}
)");
    // Both references are taken from `page`, so they must stay declared after it.
    ScrollRectBase& view = page.Require("Pages").Require<ScrollRectBase>();
    Navigation& dots = page.Require("Dots").Require<Navigation>();
};

TEST_F(UiPaging, ALongDragOrAFlickTurnsOnePage) {
    // Each swipe starts from the page where the one before ended. The second flick to the left
    // finds no further page and stays on page 2.
    const struct {
        float distance;
        double seconds;
        int page;
        const char* dots;
    } swipes[] = {{-300, 1, 0, "O.."},
                  {-450, 1, 1, ".O."},
                  {-150, 0.05, 2, "..O"},
                  {-150, 0.05, 2, "..O"},
                  {150, 0.05, 1, ".O."}};
    for (const auto& swipe : swipes) {
        Swipe({swipe.distance, 0}, swipe.seconds);
        EXPECT_NEAR(view.Content()->AnchoredPosition().x, -1000 * swipe.page, 0.01) << swipe.distance;
        EXPECT_EQ(Dots(), swipe.dots);
    }
}

TEST_F(UiPaging, TheDotsFollowTheNumberOfPages) {
    SetPages(5);
    int finished = 0;
    view.SetPage(4, true, {owner, [&] { ++finished; }});
    support::RunSeconds(1);
    EXPECT_EQ(Dots(), "....O");
    EXPECT_EQ(finished, 1);

    SetPages(1);
    Swipe({-450, 0}, 0.2);
    // A single page shows no dots at all.
    EXPECT_EQ(Dots(), "");
    EXPECT_NEAR(view.Content()->AnchoredPosition().x, 0, 0.01);
}

TEST_F(UiPaging, ANestedListKeepsSteepDragsAndPassesOnFlatOnes) {
    // The inner list covers the pages only in this test. It is not part of the strip, so it stays
    // under the pointer after a page turns.
    page.Require("Pages/Inner").SetActive(true);
    const GuiRect& column = GuiRect::Of(*page.Search("Column"));
    // About 30 degrees from level, so the page turns. The next swipe goes just as far sideways but
    // at about 60 degrees, and scrolls the list instead.
    Swipe({-480, 280}, 1);
    EXPECT_EQ(view.GetPageCurrentIndex(), 1);
    EXPECT_LT(column.AnchoredPosition().y, 20);

    Swipe({-480, 830}, 1);
    EXPECT_EQ(view.GetPageCurrentIndex(), 1);
    EXPECT_GT(column.AnchoredPosition().y, 700);
}

}  // namespace
}  // namespace game
