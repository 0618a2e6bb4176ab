/*
 * Drives the controls with simulated taps, drags, wheel steps, text and keys, and checks what they
 * hit and how they respond. Canvases come from YAML, and points are in units of a 1080 by 1920
 * screen with the origin at the bottom left. Clicks and value changes are observed through
 * handlers connected before the input is sent. Where a control moves over time, the test runs
 * seconds or frames before it looks.
 */
#include "engine/device/input.hpp"
#include "engine/gui/button.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/gui/input_field.hpp"
#include "engine/gui/scroll_rect.hpp"
#include "engine/gui/slider.hpp"
#include "engine/gui/text.hpp"
#include "engine/gui/toggle.hpp"
#include "gui_support.hpp"

namespace engine {
namespace {

using namespace support;

constexpr Vec2 kCentre{540, 960};

std::string HitName(Vec2 point) { return Gui::HitAt(point) ? Gui::HitAt(point)->Name() : "nothing"; }

// The handler captures this, so a counter has to stay where it was constructed and must not be
// copied or moved.
struct ClickCounter {
    explicit ClickCounter(SceneObject& button) {
        button.Require<Button>().Clicked.Connect(owner, [this] { ++clicks; });
    }

    Owner owner;
    int clicks = 0;
};

// Returns the list, while its bar is a sibling reached through the parent. The view spans 240 to
// 840 across and 460 to 1460 up, so the 4000 tall content can scroll by 3000. The card fills the
// content's top 800, which puts the screen's centre, 500 below the view's top, on the card.
SceneObject& BuildList() {
    return BuildCanvas(R"(
  - Rect: {size: [600, 1000]}
    ScrollRect: {content: Content, verticalBar: Bar}
    ClipMask:
    children:
      - name: Content
        Rect: {anchor: stretch-top, height: 4000}
        children: [{name: Card, Rect: {anchor: stretch-top, height: 800}, Image: , Button: }]
  - name: Bar
    Rect: {anchor: stretch-right, width: 40}
    ScrollBar: {direction: Up, handle: Grip}
    children: [{name: Grip, Rect: {}}])")
        .Child(0);
}

TEST(GuiHit, GoesBySortingThenHierarchyAndRespectsMasksAndGroups) {
    BuildCanvas(R"(
  - {name: Raised, Rect: {anchor: bottom-left, size: 100}, Canvas: {sortingOrder: 1}, Image: }
  - {name: Back, Image: }
  - {name: Label, Text: {text: Hello}}
  - {name: Ghost, CanvasGroup: {blocksHits: false}, children: [{Image: }]}
  - {Rect: {size: 200}, ClipMask: , children: [{name: Masked, Rect: {size: 600}, HitArea: }]}
  - {name: Turned, Rect: {anchor: center, size: [400, 20], at: [0, 600]}, rotation: [0, 0, 90], Image: {hitMargin: 10}}
  - {name: Flat, scale: 0, Image: })");
    // Back covers the canvas and comes later in the hierarchy, so it is the sorting order that
    // lets Raised win.
    EXPECT_EQ(HitName({50, 50}), "Raised");
    EXPECT_EQ(HitName(kCentre), "Masked");
    // Masked reaches from 240 to 840, but its mask ends at 640. Label, Ghost and Flat come after
    // Back and must let the hit through as well.
    EXPECT_EQ(HitName({700, 960}), "Back");
    // Turned upright, the bar spans 530 to 550 across, and its margin of 10 widens that to 560.
    EXPECT_EQ(HitName({555, 1700}), "Turned");
    // This point would be inside the bar if its rotation were ignored.
    EXPECT_EQ(HitName({600, 1560}), "Back");
}

TEST(GuiButton, ClicksOnlyWhenUncoveredAndInteractable) {
    SceneObject& canvas = BuildCanvas(R"(
  - {name: Go, Rect: {size: 300}, CanvasGroup: , Button: , children: [{name: Icon, Rect: {size: 50}, Image: }]}
  - {name: Shade, Image: , active: false})");
    SceneObject& button = canvas.Require("Go");
    const ClickCounter counter(button);
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { canvas.Require("Shade").SetActive(on); },
        [&](bool on) { button.Require<CanvasGroup>().SetInteractable(!on); },
        [&](bool on) { button.Require<Button>().SetInteractable(!on); },
        [&](bool on) { button.Require<Button>().SetEnabled(!on); },
    };
    for (const auto& obstruct : obstacles) {
        // Setting the obstacle and then lifting it proves that it alone stopped the click, and
        // leaves the button usable for the next one. The tap lands on the icon, so the click also
        // has to reach its parent.
        for (const bool obstructed : {true, false}) {
            obstruct(obstructed);
            const int before = counter.clicks;
            EXPECT_EQ(Gui::WouldReceiveTap(button), !obstructed);
            Tap(kCentre);
            EXPECT_EQ(counter.clicks - before, obstructed ? 0 : 1);
        }
    }
    EXPECT_EQ(Gui::Selected(), &button);
}

TEST(GuiButton, MayDestroyItselfInItsClick) {
    // A handle can still be asked about the object after its destruction, which a plain reference
    // could not.
    const Handle<SceneObject> button = &BuildCanvas("  - Button:").Child(0);
    button->Require<Button>().Clicked.Connect(*button, [&] { DestroyNow(button); });
    Tap(kCentre);
    EXPECT_FALSE(button);
    EXPECT_EQ(Gui::Selected(), nullptr);
}

TEST(GuiScroll, ADragCancelsTheClickAndCoastsToARest) {
    SceneObject& list = BuildList();
    const ScrollRect& scroll = list.Require<ScrollRect>();
    const ClickCounter counter(list.Require("Content/Card"));

    // A movement of 8 is small enough to remain a click and leaves the content in place.
    Drag(kCentre, kCentre + Vec2(0, 8), 0.1);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(scroll.Content()->AnchoredPosition().y, 0);

    Drag(kCentre, kCentre + Vec2(0, 300), 0.3);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_NE(list.Require("Content/Card").Require<Button>().State(), ControlState::Pressed);
    EXPECT_TRUE(RunUntil([&] { return scroll.Velocity() == Vec2(0); }, 5));
    // The finger moves the content by 300 at most, so the rest of the way comes from coasting.
    EXPECT_GT(scroll.Content()->AnchoredPosition().y, 450);
    EXPECT_EQ(scroll.Content()->AnchoredPosition().x, 0);
}

TEST(GuiScroll, SpringsBackFromItsEndAndFollowsWheelAndBar) {
    SceneObject& list = BuildList();
    ScrollRect& scroll = list.Require<ScrollRect>();
    const auto offset = [&] { return scroll.Content()->AnchoredPosition().y; };

    Drag(kCentre, kCentre - Vec2(0, 400), 0.5);
    // Pulled 400 past its start, the content follows by less than the finger moves.
    EXPECT_LT(offset(), -100);
    EXPECT_GT(offset(), -300);
    RunSeconds(1.5);
    EXPECT_EQ(offset(), 0);

    Input::PostWheel({0, -2});
    RunSeconds(1);
    // Two wheel steps scroll by 360.
    EXPECT_NEAR(offset(), 360, 0.1);

    // The bar covers 1040 to 1080 across, and a tap near its foot scrolls to the end, 4000 - 1000
    // = 3000.
    Tap({1060, 10});
    EXPECT_NEAR(offset(), 3000, 0.1);
    scroll.SetVerticalPosition(0.5f);
    RunFrames();
    EXPECT_NEAR(offset(), 1500, 0.1);
    // The grip takes the visible quarter of the bar, 1920 / 4 = 480, and halfway it starts at
    // (1920 - 480) / 2 = 720.
    EXPECT_TRUE(IsOnScreenAt(list.Parent()->Require("Bar/Grip"), {1040, 720, 40, 480}));
}

TEST(GuiToggle, AGroupKeepsExactlyOneOn) {
    SceneObject& tabs = BuildCanvas(R"(
  - name: Tabs
    ToggleGroup:
    children:
      - {name: A, Rect: {anchor: left, size: 200}, Toggle: {group: .., isOn: true, whenOn: Mark}, children: [{name: Mark}]}
      - {name: B, Rect: {anchor: right, size: 200}, Toggle: {group: ..}})")
                            .Child(0);
    std::string heard;
    for (SceneObject* tab : tabs.Children()) {
        tab->Require<Toggle>().ValueChanged.Connect(tabs,
                                                    [&, tab](bool on) { heard += tab->Name() + (on ? "+" : "-"); });
    }
    Tap({1000, 960});
    // The second tap on B must change nothing, since switching it off would leave the group with
    // none on.
    Tap({1000, 960});
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(tabs.Require("A/Mark").ActiveSelf());
}

TEST(GuiSlider, JumpsToATapAndKeepsItsGripInADrag) {
    SceneObject& object = BuildCanvas(R"(
  - Rect: {size: [1000, 100]}
    Slider: {min: -50, max: 50, wholeNumbers: true, fill: Fill, handle: Knob}
    children: [{name: Fill, Rect: {}}, {name: Knob, Rect: {size: 100}}])")
                              .Child(0);
    const Slider& slider = object.Require<Slider>();
    // The track runs from 40 to 1040, so 292 is 25.2 percent along it, which is -24.8 and rounds
    // to -25.
    Tap({292, 960});
    EXPECT_EQ(slider.Value(), -25);
    // The drag takes the knob 40 right of its centre at 290 and keeps that distance: 830 - 40 =
    // 790 is 75 percent, hence 25. Without it the value would be 29. The finger also leaves the
    // slider vertically, which must not end the drag.
    Drag({330, 960}, {830, 700}, 0.2);
    EXPECT_EQ(slider.Value(), 25);
    EXPECT_TRUE(IsOnScreenAt(object.Require("Fill"), {40, 910, 750, 100}));
}

TEST(GuiInputField, EditsWholeCharactersWhileItHasTheFocus) {
    SceneObject& object = BuildCanvas(R"(
  - Rect: {size: [600, 100]}
    InputField: {label: Label, placeholder: Hint, limit: 4}
    children: [{name: Label, Text: }, {name: Hint}])")
                              .Child(0);
    const auto type = [](const std::string& text) {
        Input::PostText(text);
        RunFrames();
    };
    type("unheard");
    Tap(kCentre);
    EXPECT_TRUE(Input::HasTextFocus());
    // The characters take 1, 2, 3, 4 and 1 bytes in UTF-8. The limit of 4 counts characters and
    // drops the z, then Left steps over the whole note and Backspace removes the character before
    // it.
    type("aя海🎵z");
    for (const Input::Key key : {Input::Key::Left, Input::Key::Backspace}) Input::PostKey(key, true);
    RunFrames(2);
    EXPECT_EQ(object.Require("Label").Require<Text>().GetText(), "aя🎵");
    EXPECT_FALSE(object.Require("Hint").ActiveSelf());

    Tap({10, 10});
    EXPECT_FALSE(Input::HasTextFocus());
    // Destroying the field while it is being edited must give up the text focus too.
    object.Require<InputField>().Activate();
    DestroyNow(&object);
    EXPECT_FALSE(Input::HasTextFocus());
}

}  // namespace
}  // namespace engine
