/*
 * Tests the scroll views that make objects only for the cells in view, with cells of mixed sizes,
 * groups and a grid. `Make` builds a view 600 square whose templates are 100 and 200 long, and
 * `InView` lists the cells that have an object at the moment. The expected numbers are sums of
 * cell lengths, spacing and group margins. A cell that starts exactly on the view's far edge
 * counts as in view.
 */
#include "ui/lists/grouped_scroll_view.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace {

class UiCircularView : public UiFixture {
protected:
    /// A view 600 square, with a small and a large template.
    template <class T>
    T& Make(const std::string& component, const std::string& fields) {
        // `component` must name the same class as `T`, since the built object is then asked for a
        // `T`.
        return Show(component + ": {m_CellGameObject: [Small, Large], m_PointingFirstArrow: First, " +
                    "m_PointingEndArrow: End, m_SelectFlag: Flag, " + fields + R"(}
Rect: {size: 600}
ScrollRect: {content: Content}
children:
  - {name: Content, Rect: {}}
  - {name: Small, Rect: {anchor: top-left, size: 100}}
  - {name: Large, Rect: {size: 200}}
  - {name: Flag, Rect: {size: 10}}
  - {name: Behind}
  - {name: First}
  - {name: End}
)")
            .template Require<T>();
    }

    static std::vector<int> InView(const UICircularScrollViewPlus& view) {
        std::vector<int> indices;
        for (int i = 0; i < std::ssize(view.CellInfos()); ++i) {
            if (view.CellInfos()[i].obj) indices.push_back(i);
        }
        return indices;
    }

    static bool Shows(const Component& view, std::string_view arrow) {
        return view.Object().Require(arrow).ActiveSelf();
    }

    // `forwards` is the way the content moves towards later cells: up in a vertical view, left in
    // a horizontal one. The same numbers then serve both directions.
    void ExpectOnlyCellsInView(const std::string& direction, Vec2 forwards) {
        auto& view = Make<UICircularScrollViewPlus>("UICircularScrollViewPlus", "m_Direction: " + direction);
        int clicked = 0;
        view.Init({owner, [](SceneObject& cell, int number) { cell.SetTag(std::to_string(number)); }},
                  {owner, [&](SceneObject&, int number) { clicked = number; }});
        std::vector<int> alternating;
        // Even cells are small and odd ones large, so each pair is 300 long and all 50 cells are
        // 7500.
        for (int i = 0; i < 50; ++i) alternating.push_back(i % 2);
        view.ShowList(50, alternating);
        EXPECT_EQ(InView(view), (std::vector{0, 1, 2, 3, 4}));
        EXPECT_TRUE(!Shows(view, "First") && Shows(view, "End"));

        view.ForceSetContentPos(forwards * 3000.0f);
        // The drag ends near 3160, so the view reaches to about 3760. Cell 20 ends at 3100 and is
        // dropped, and cell 25 starts at 3700 and is made.
        support::Drag(kMiddle, kMiddle + forwards * 160.0f, 8);
        EXPECT_EQ(InView(view), (std::vector{21, 22, 23, 24, 25}));
        // Callbacks count cells from 1, so index 23 is told 24.
        EXPECT_EQ(view.CellInfos()[23].obj->Tag(), "24");
        EXPECT_LE(view.GetContentRectTransform().Object().ChildCount(), 7);
        EXPECT_TRUE(Shows(view, "First") && Shows(view, "End"));

        // The furthest position: 7500 - 600 = 6900.
        view.ForceSetContentPos(forwards * 6900.0f);
        EXPECT_TRUE(Shows(view, "First") && !Shows(view, "End")) << "at the last cell";
        // Brings cell 23 back into view, from 3400 to 3600, as it needs an object to be tapped.
        view.ForceSetContentPos(forwards * 3000.0f);

        TapOn(*view.CellInfos()[23].obj);
        EXPECT_EQ(clicked, 24);
        EXPECT_NE(view.CellInfos()[23].obj->Find("Flag"), nullptr);

        // Four cells are exactly 600 long and fill the view with nothing to scroll to, so neither
        // arrow shows.
        view.ShowList(4, alternating);
        EXPECT_EQ(InView(view), (std::vector{0, 1, 2, 3}));
        EXPECT_TRUE(!Shows(view, "First") && !Shows(view, "End"));
    }
};

TEST_F(UiCircularView, KeepsOnlyTheCellsInViewDownwards) { ExpectOnlyCellsInView("Vertical", {0, 1}); }

TEST_F(UiCircularView, KeepsOnlyTheCellsInViewSideways) { ExpectOnlyCellsInView("Horizontal", {-1, 0}); }

TEST_F(UiCircularView, AGroupMakesRoomAndHasABackgroundWhileInView) {
    auto& view = Make<RandomGroupCircularScrollViewPlus>("RandomGroupCircularScrollViewPlus",
                                                         "m_Direction: Vertical, groupTemplate: Behind");
    // Cells 1 to 3 form a group with a margin of 20 before and after it. Cell 1 thus starts at 100
    // + 20 = 120, and cell 4 at 400 + 2 * 20 = 440.
    view.Init({}, {}, {{1, 3, 20}});
    view.ShowList(20);
    EXPECT_EQ(view.GetPos(1).y, -120);
    EXPECT_EQ(view.GetPos(4).y, -440);
    EXPECT_EQ(view.GetContentRectTransform().Height(), 2040);

    const GuiRect& background = GuiRect::Of(*view.Groups()[0].obj);
    EXPECT_EQ(background.AnchoredPosition(), Vec2(0, -100));
    // The background covers the margins too: 3 * 100 + 2 * 20 = 340.
    EXPECT_EQ(background.Size(), Vec2(100, 340));
    // One past the group's end at 440, so its background must be hidden.
    view.ForceSetContentPos({0, 441});
    EXPECT_FALSE(background.Object().ActiveSelf());
}

TEST_F(UiCircularView, CellsAreMeasuredWithTheirSpacingAndTheRoomOfGroups) {
    auto& view = Make<RandomGroupCircularScrollViewPlus>("RandomGroupCircularScrollViewPlus",
                                                         "m_Direction: Vertical, m_Spacing: 10, groupTemplate: Behind");
    view.Init({}, {}, {{1, 3, 20}});
    const std::vector<int> alternating{0, 1, 0, 1, 0, 1};
    view.ShowList(6, alternating);

    const struct {
        int index;
        float offset;
    } starts[] = {{0, 0}, {1, 130}, {4, 680}, {6, 1000}};
    for (const auto& cell : starts) {
        EXPECT_EQ(view.GetSize(cell.index, alternating, e_Direction::Vertical), cell.offset) << cell.index;
    }
    EXPECT_EQ(view.GetPos(4).y, -680);
    EXPECT_EQ(view.GetContentRectTransform().Height(), 1000);
    // Counts the cells and their spacing but not the group's margins: 210 + 110 + 210 = 530.
    EXPECT_EQ(view.GetSizeNotFromZero(1, 3, alternating, e_Direction::Vertical), 530);
    EXPECT_EQ(view.GetSizeNotFromZero(2, 2, {}, e_Direction::Horizontal), 110) << "a cell the list leaves out";
}

TEST_F(UiCircularView, AResizedViewShowsMoreCellsOnlyOnceItTakesItsNewSize) {
    auto& view = Make<UICircularScrollViewPlus>("UICircularScrollViewPlus", "m_Direction: Vertical");
    int filled = 0;
    view.Init({owner, [&](SceneObject&, int) { ++filled; }}, {}, {owner, [](int, bool, SceneObject&) {}});
    // The view still works with its old height of 600 until `UpdateSize`, so the first fill ends
    // at cell 6.
    view.Box().SetSize({600, 1000});

    view.ShowList(20);
    EXPECT_EQ(InView(view), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    view.ShowList("40");
    EXPECT_EQ(view.CellInfos().size(), 20u) << "a count as text shows nothing";

    view.UpdateSize();
    view.StopScroll();
    EXPECT_EQ(InView(view), (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Seven cells were filled at first and four were added, so none was filled twice.
    EXPECT_EQ(filled, 11);
}

TEST_F(UiCircularView, TheGridPutsCellsSideBySideAndSkipsGroupsWithoutMembers) {
    auto& view = Make<RandomGroupCircularScrollView>(
        "RandomGroupCircularScrollView", "m_Direction: Vertical, groupTemplate: Behind, m_Row: 2, m_Spacing: 10");
    view.Init({});
    view.ShowList(4);
    // Cell 3 is the second in the second row: x is one cell and its spacing, 110, and y is 20 more
    // than that.
    EXPECT_EQ(view.GetPos(3), Vec2(110, -130));
    EXPECT_EQ(view.Groups()[1].obj, nullptr);
}

}  // namespace
}  // namespace game
