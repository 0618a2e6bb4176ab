/*
 * Tests the small controls one by one: long presses, key and state buttons, the marquee, the
 * underline and wrap, the star, the slider and the frame helper. Each test builds its control from
 * a template, feeds it input or frames, and checks the visible result. Where timing matters,
 * frames of a chosen length are run directly, to tell what counts per frame from what counts per
 * logic step.
 */
#include "engine/device/input.hpp"
#include "engine/gui/slider.hpp"
#include "engine/gui/text.hpp"
#include "engine/host/run_frame.hpp"
#include "engine/storage/settings.hpp"
#include "ui/items/control_helper.hpp"
#include "ui/widgets/button_plus_long.hpp"
#include "ui/widgets/button_plus_state.hpp"
#include "ui/widgets/com_star.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace {

using UiWidgets = UiFixture;

TEST_F(UiWidgets, ALongPressCountsByItsMode) {
    const struct {
        std::string mode;
        double heldSeconds;
        bool slidesOff;
        // Repeats are counted once a frame from about one second on. Held for 1.5 seconds, that is
        // some 30 counts at 60 frames a second and 15 at 30, with a little room on either side.
        int least, most;
        int framesPerSecond = 60;
    } cases[] = {{"DownTimeOutOnce", 3, false, 1, 1},
                 {"DownTimeOutOnce", 0.5, false, 0, 0},
                 {"PointerUp", 1.2, false, 1, 1},
                 {"PointerUp", 0.5, false, 0, 0},
                 {"PointerUp", 1.2, true, 0, 0},
                 {"DownTimeOutRepert", 1.5, false, 28, 32},
                 // A frame of 1/30 s runs as two logic steps, and is still one frame.
                 {"DownTimeOutRepert", 1.5, false, 14, 16, 30},
                 {"DownTimeOutOnce", 3, false, 1, 1, 30}};
    for (const auto& press : cases) {
        SceneObject& button = Show("{Rect: {size: 200}, ButtonPlusLong: {activeType: " + press.mode + "}}");
        int count = 0;
        button.Require<ButtonPlusLong>().onLongClick.Connect(owner, [&] { ++count; });

        // (10, 10) is well outside the button, which reaches 100 from the middle each way.
        const Vec2 end = press.slidesOff ? Vec2{10, 10} : kMiddle;
        Input::PostPointerButton(kMiddle, true);
        for (int frame = 0; frame < press.heldSeconds * press.framesPerSecond; ++frame) {
            engine::RunFrame(1.0 / press.framesPerSecond);
        }
        Input::PostPointerMove(end);
        support::RunFrames();
        Input::PostPointerButton(end, false);
        // Time after the release shows that no late or further count comes in.
        support::RunSeconds(2);
        EXPECT_TRUE(count >= press.least && count <= press.most)
            << press.mode << " at " << press.framesPerSecond << " fps counted " << count;
        // The next case puts its button in the same place, so this one must not stay there to take
        // the press.
        DestroyNow(&button);
    }
}

TEST_F(UiWidgets, AKeyClicksItsButtonWhileTheGateAllows) {
    Settings::Assign("developer_keys=true");
    int clicks = 0;
    bool allowed = true;
    // The gate is static and so applies to every key button. It reads `allowed` by reference,
    // which lets the test close it in the middle of a press.
    ButtonPlusKey::isAllowPress = {owner, [&] { return allowed; }};
    auto& button = Show("ButtonPlusKey: {key: Space}").Require<Button>();
    button.Clicked.Connect(owner, [&] { ++clicks; });

    // The gate is open at both presses but closed at the second release. That release is ignored:
    // the count stays at 1 and the button stays pressed.
    for (const bool allowedAtRelease : {true, false}) {
        Input::PostKey(Input::Key::Space, true);
        support::RunFrames(2);
        EXPECT_EQ(button.State(), ControlState::Pressed);
        allowed = allowedAtRelease;
        Input::PostKey(Input::Key::Space, false);
        support::RunFrames(2);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(button.State(), allowedAtRelease ? ControlState::Normal : ControlState::Pressed);
    }
    // The button is still held from the ignored release, and must recover with a full press.
    allowed = true;
    Input::PostKey(Input::Key::Space, true);
    support::RunFrames();
    Input::PostKey(Input::Key::Space, false);
    support::RunFrames();
    EXPECT_EQ(clicks, 2) << "the next press goes through";
    EXPECT_EQ(button.State(), ControlState::Normal);
}

TEST_F(UiWidgets, AStateButtonShowsAndGreysItsObjects) {
    SceneObject& button = Show(R"(
Image:
ButtonPlusState:
  stateChange:
    - {state: Pressed, handle: Show, objs: [Glow]}
    - {state: Pressed, handle: GreyUse, objs: [.]}
children: [{name: Glow}]
)");
    // The entries name only the pressed state, so the release must undo both of them. The object
    // "." is the button itself.
    for (const bool down : {true, false}) {
        Input::PostPointerButton(kMiddle, down);
        support::RunFrames(2);
        EXPECT_EQ(button.Require("Glow").ActiveSelf(), down);
        EXPECT_EQ(button.Require<Image>().Grey(), down);
    }
    auto& control = button.Require<ButtonPlusState>();
    control.SetInteractable(true);
    EXPECT_EQ(control.StateHandle().CurrentState(), UIButtonStateHandle::State::None);
}

TEST_F(UiWidgets, AStateRepeatIsSkippedAndNoStateCountsAsNoneOfThem) {
    SceneObject& button = Show(R"(
ButtonPlusState: {colors: {normal: "#FF0000", pressed: "#0000FF"}}
children: [{name: Glow}, {name: Dim}, {name: Ring}, {name: Face, Image: }]
)");
    using enum UIButtonStateHandle::State;
    using enum UIButtonStateHandle::Handle;
    SceneObject& glow = button.Require("Glow");
    SceneObject& dim = button.Require("Dim");
    SceneObject& ring = button.Require("Ring");
    const Graphic& face = button.Require("Face").Require<Image>();
    // The first two entries are skipped when the state repeats, and the third runs again. The last
    // names no state and copies the control's colour in both states tried: blue when pressed, red
    // when not.
    const std::vector<UIButtonStateHandle::StateChange> entries = {
        {.state = Pressed, .objs = {&glow}, .handle = Show},
        {.state = Pressed, .objs = {&dim}, .handle = Hide},
        {.removeRepeat = false, .state = Pressed, .objs = {&ring}, .handle = Show},
        {.objs = {&button.Require("Face")}, .handle = SameColor},
    };
    const Control& control = button.Require<ButtonPlusState>();
    // A handle of the test's own, so that states can be set directly without any input.
    UIButtonStateHandle handle;

    handle.OnStateChange(control, Pressed, entries);
    EXPECT_TRUE(glow.ActiveSelf() && ring.ActiveSelf());
    EXPECT_FALSE(dim.ActiveSelf());
    EXPECT_EQ(face.GetColor(), Color(0, 0, 1, 1));

    // Hidden by hand, so that whichever is shown again tells which entries ran on the repeat.
    glow.SetActive(false);
    ring.SetActive(false);
    handle.OnStateChange(control, Pressed, entries);
    EXPECT_FALSE(glow.ActiveSelf()) << "a repeat skips the entries that remove it";
    EXPECT_TRUE(ring.ActiveSelf());

    // Leaving the state turns the entries round: what was shown is hidden, and what was hidden is
    // shown.
    handle.OnStateChange(control, None, entries);
    EXPECT_FALSE(glow.ActiveSelf() || ring.ActiveSelf());
    EXPECT_TRUE(dim.ActiveSelf());
    EXPECT_EQ(face.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(UiWidgets, AMarqueeSwingsOnlyWhatDoesNotFit) {
    SceneObject& marquee = Show(R"(
Rect: {size: 200}
ComMarquee: {graphic: Words, padding: 10, speed: 2}
children: [{name: Words, Rect: {size: 150}, Image: }]
)");
    GuiRect& words = GuiRect::Of(marquee.Require("Words"));
    support::RunSeconds(1);
    // 150 wide in a box of 200, the words fit and must not move.
    EXPECT_EQ(words.AnchoredPosition().x, 0);

    words.SetSize({300, 50});
    support::RunFrames();
    // A frame of 1/30 s runs as two logic steps.
    for (const double frameSeconds : {1.0 / 144, 1.0 / 30}) {
        const float start = words.AnchoredPosition().x;
        for (int frame = 0; frame < 10; ++frame) engine::RunFrame(frameSeconds);
        EXPECT_FLOAT_EQ(words.AnchoredPosition().x, start - 20) << "two pixels a frame of " << frameSeconds << " s";
    }

    // Holds the lowest x in `x` and the highest in `y`.
    Vec2 reach{};
    // 200 frames cover 400 pixels, more than a full swing of 240, so both ends are reached.
    for (int frame = 0; frame < 200; ++frame) {
        support::RunFrames();
        reach = {std::min(reach.x, words.AnchoredPosition().x), std::max(reach.y, words.AnchoredPosition().x)};
    }
    // The words stick out by 100, half of it on each side, and the padding adds 10: 50 + 10 = 60.
    // The tolerance is just over one step of 2.
    EXPECT_NEAR(reach.x, -60, 2.1);
    EXPECT_NEAR(reach.y, 60, 2.1);
}

TEST_F(UiWidgets, AnUnderlineAndAWrapFollowTheirText) {
    SceneObject& root = Show(R"(
children:
  - {name: Words, Rect: {size: [300, 50]}, Text: {text: Hi}, LineGetSize: {LinePoint: Line}}
  - {name: Line, Rect: {size: [1, 4]}}
  - {name: Wrap, Rect: {size: 1}, PaddedWrap: {target: Words, left: 5, right: 15, top: 10}}
)");
    const GuiRect& line = GuiRect::Of(root.Require("Line"));
    // The width depends on the font, hence the wide tolerance.
    EXPECT_NEAR(line.Width(), 38, 12);
    root.Require("Words").Require<Text>().SetText("Far more words than the box has room for");
    // The line stops at the width of the box, and keeps its own height. No frame runs in between,
    // so it must follow the new text at once.
    EXPECT_EQ(line.Size(), Vec2(300, 4));
    // The padding is added to the box of the words: 300 + 5 + 15 = 320 and 50 + 10 = 60.
    EXPECT_EQ(GuiRect::Of(root.Require("Wrap")).Size(), Vec2(320, 60));
}

TEST_F(UiWidgets, AStarPopsAndSettles) {
    SceneObject& star = Show("use: UI/Parts/Star");
    const SceneObject& lit = star.Require("StarLit");
    star.Require<ComStar>().ActiveStar(true);
    // Caught in mid-pop, while the star is still larger than its final size.
    support::RunFrames(6);
    EXPECT_GT(lit.LocalScale().x, 1.3);
    support::RunSeconds(0.2);
    EXPECT_EQ(lit.LocalScale(), Vec3(1));
    EXPECT_TRUE(star.Require("Sparks").ActiveSelf());

    star.Require<ComStar>().ActiveStar(false);
    EXPECT_FALSE(lit.ActiveSelf());
}

TEST_F(UiWidgets, AReleasedSliderSettlesOnTheNearestStop) {
    SceneObject& object = Show("{use: UI/Parts/Slider, SliderControl: {m_Scrollbar: .}}");
    auto& slider = object.Require<Slider>();
    support::Drag(kMiddle, kMiddle + Vec2{130, 0}, 0.3);
    support::RunSeconds(1);
    EXPECT_EQ(slider.Value(), 0.75f);

    slider.SetValue(0.125f);
    // Setting the value is not a release, so the message that makes the slider settle is sent by
    // hand.
    SendMessage(object, "OnPointerUp");
    support::RunSeconds(1);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiWidgets, AHelperWaitsOutItsFrames) {
    std::string calls;
    ControlHelper& helper = ControlHelper::Attach(Show("name: Host"));
    // The completion is chained before any frame runs, and must come after the action.
    helper.DoOnNextFrame([&] { calls += "action "; }, 1).OnComplete([&] { calls += "done"; });
    support::RunFrames();
    // With a wait of 1, one frame is not enough for the action to run.
    EXPECT_EQ(calls, "");
    support::RunFrames(3);
    EXPECT_EQ(calls, "action done");
}

}  // namespace
}  // namespace game
