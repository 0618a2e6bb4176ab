/*
 * Checks where rectangles and layouts end up on screen. The tests build a canvas from YAML, change
 * it through its components, the window or tweens, and compare the resulting areas in units with
 * the origin at the bottom left. With the window these tests start from, the canvas measures 1080
 * by 1920.
 */
#include "engine/device/screen.hpp"
#include "engine/gui/canvas.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/text.hpp"
#include "gui_support.hpp"

namespace engine {
namespace {

using namespace support;

TEST(GuiRect, PresetsAndMarginsPlaceItStraightAfterInstantiation) {
    // Unset sizes fill the canvas and a fixed size is centred: 200 wide gives x = (1080 - 200) / 2
    // = 440. Margins given as four numbers run left, top, right, bottom, so the stretch-top case
    // is 1080 - 10 - 30 = 1040 wide and starts at 1920 - 20 - 120 = 1780.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{height: 100, margin: 40}", {40, 910, 1000, 100}},
        {"{anchor: top-left, size: 100, margin: [10, 20]}", {10, 1800, 100, 100}},
        {"{anchor: bottom-right, size: 100, margin: 10, at: [-5, 5]}", {965, 15, 100, 100}},
        {"{anchor: stretch-top, height: 120, margin: [10, 20, 30, 40]}", {10, 1780, 1040, 120}},
        {"{anchor: stretch, margin: {bottom: 200}, pivot: [0, 1]}", {0, 200, 1080, 1720}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {540, 0, 540, 480}},
    };
    for (const auto& [yaml, expected] : cases) {
        EXPECT_TRUE(IsOnScreenAt(BuildCanvas("  - Rect: " + yaml).Child(0), expected)) << yaml;
    }
}

TEST(GuiRect, FollowsDirectMovesNewParentsAndTheWindow) {
    SceneObject& canvas = BuildCanvas(R"(
  - {name: Panel, Rect: {anchor: bottom-left, size: 400}}
  - {name: Item, Rect: {anchor: top-right, size: 100, margin: 10}})");
    SceneObject& item = canvas.Require("Item");
    const GuiRect& box = GuiRect::Of(item);

    item.SetPosition({1000, 1900, 0});
    // The offset runs from the parent's top right corner to the item's own: 1000 - 1080 and 1900 -
    // 1920.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-80, -20));
    item.SetParent(&canvas.Require("Panel"), Keep::Local);
    // The kept offset now counts from the panel's corner at (400, 400), which puts the item's
    // corner at (320, 380).
    EXPECT_TRUE(IsOnScreenAt(item, {220, 280, 100, 100}));
    item.SetParent(&canvas, Keep::World);
    EXPECT_TRUE(IsOnScreenAt(item, {220, 280, 100, 100}));
    EXPECT_EQ(box.AnchoredPosition(), Vec2(-760, -1540));

    Screen::SetWindowSize(540, 1200);
    RunFrames();
    // The window's shape makes the canvas 1080 by 2400, so the item's top is at 2400 - 1540 = 860.
    EXPECT_TRUE(IsOnScreenAt(item, {220, 760, 100, 100}));
}

TEST(GuiRect, ACanvasThatMatchesTheWidthOfATabletIsScaled) {
    Screen::SetWindowSize(720, 960);
    SceneObject& canvas = BuildCanvas("  - Rect: {anchor: top-left, size: 300}");
    canvas.Require<Canvas>().SetMatch(0);
    // The screen measures 1440 by 1920 here, and matching the width scales the canvas by 1440 /
    // 1080, so 300 becomes 400.
    EXPECT_TRUE(IsOnScreenAt(canvas.Child(0), {0, 1520, 400, 400}));
}

TEST(GuiRect, TweensEndOnTheirTargets) {
    GuiRect& box = GuiRect::Of(BuildCanvas("  - Rect: {anchor: bottom-left, size: 100}").Child(0));
    TweenAnchoredY(box, 50, 0.2);
    TweenSizeDelta(box, {30, 40}, 0.2);
    RunSeconds(0.3);
    EXPECT_TRUE(IsOnScreenAt(box.Object(), {0, 50, 30, 40}));
}

TEST(GuiLayout, NestedLayoutsSettleInOneFlushAndFollowTheirChildren) {
    SceneObject& list = BuildCanvas(R"(
  - Rect: {anchor: stretch-top}
    ColumnLayout: {spacing: 10, padding: 40, fill: true}
    SizeFitter: {height: true}
    children:
      - {name: First, Rect: {height: 100}}
      - {name: Badge, Rect: {size: 10}, LayoutElement: {ignored: true}}
      - name: Grid
        GridLayout: {cell: [300, 200], spacing: 20}
        SizeFitter: {height: true}
        children: [{Rect: {}}, {Rect: {}}, {Rect: {}}, {name: Fourth, Rect: {}}]
      - name: Row
        Rect: {height: 50}
        RowLayout: {spacing: 20}
        children: [{Rect: {size: 30}}, {name: Rest, Rect: {height: 30}, LayoutElement: {flexible: 1}}])")
                            .Child(0);
    // Heights are 100 + 420 + 50, plus two gaps of 10 and padding of 80, which makes 670. The grid
    // fits three cells across, so the fourth starts a second row, and the ignored badge adds
    // nothing.
    EXPECT_TRUE(IsOnScreenAt(list, {0, 1250, 1080, 670}));
    EXPECT_TRUE(IsOnScreenAt(list.Require("Grid/Fourth"), {70, 1350, 300, 200}));
    EXPECT_TRUE(IsOnScreenAt(list.Require("Row/Rest"), {90, 1300, 950, 30}));

    list.Require("First").SetActive(false);
    DestroyNow(&list.Require("Grid/Fourth"));
    // No frame is run after the changes. One grid row remains: 200 + 10 + 50 + 80 = 340.
    EXPECT_TRUE(IsOnScreenAt(list, {0, 1580, 1080, 340}));
}

TEST(GuiLayout, AFittedTextGrowsWithItsWordsAndSaysSo) {
    SceneObject& label = BuildCanvas("  - {Rect: {height: 50}, Text: {text: one}, SizeFitter: {width: true}}").Child(0);
    Text& text = label.Require<Text>();
    RunFrames();
    const float narrow = text.Box().Width();
    float announced = 0;
    text.GeometryChanged.Connect(label, [&] { announced = text.Box().Width(); });

    text.SetText("one one one");
    RunFrames();
    // Three words and two spaces must be wider than three words, and the value stays 0 unless the
    // signal fires.
    EXPECT_GT(announced, 3 * narrow);
    EXPECT_EQ(text.Lines().lines.size(), 1);
    EXPECT_EQ(text.Lines().size, text.FontSize());
}

}  // namespace
}  // namespace engine
