/*
 * Drives real windows through opening, closing, fading and queueing, and checks the order in which
 * their hooks run. Each test opens small probe windows that append to one shared string, then
 * compares that string with the expected sequence and empties it for the next step. The probes
 * differ in letter, layer, priority and cut-off, which is enough to tell the rules for activation
 * and pop-ups apart. Time passes only where a test runs frames or seconds, so fades, delays and
 * throttles are checked at chosen moments. The last tests look at fog, clicks and layout instead
 * of hooks.
 */
#include <algorithm>

#include "engine/gui/button.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/delay.hpp"
#include "ui/items/event_trigger_listener.hpp"
#include "ui/windows/window_manager.hpp"
#include "ui_fixture.hpp"

namespace game {
namespace probe {

// Shared by all the probe classes, so it also shows how the hooks of different windows interleave.
std::string g_hooks;
const bool kFresh = FreshStart::Keep(g_hooks);

// Reading empties the string, so an expectation sees only what happened since the last call.
// Called for its effect alone, it drops the hooks of the setup.
std::string TakeHooks() { return std::exchange(g_hooks, {}); }

/// A window that records its hooks behind a letter.
template <char Letter, ECanvasLayer Layer = ECanvasLayer::SubWindow, int Priority = 100, bool CutOff = false>
class Probe final : public Window<Probe<Letter, Layer, Priority, CutOff>> {
public:
    std::string PrefabName() const override { return std::string("Probe") + Letter; }
    ECanvasLayer CanvasLayer() const override { return Layer; }
    // A probe on the Guide layer never becomes active, however high it lies.
    bool CanBeActiveWindow() const override { return Layer != ECanvasLayer::Guide; }
    int PopWndPriority() const override { return Priority; }
    bool IsCutOff() const override { return CutOff; }

    // Read in OnClose after the hook is recorded, so a refused close still leaves "close" behind.
    bool refusesToClose = false;
    // What IsFirstShow() said during OnOpen, kept because a test can only ask once the opening is
    // over.
    bool firstShowOnOpen = false;

private:
    void OnOpen() override {
        Record("open");
        firstShowOnOpen = this->IsFirstShow();
        this->BindClick("dialog/closebutton", [this] {
            this->Close();

            // The class has a fresh instance now, and this one must still be good to use.
            Probe::Instance();
            Record("tapped");
        });
    }

    void OnClose() override {
        Record("close");
        if (refusesToClose) this->CancelClose();
    }

    void OnShow() override { Record("show"); }
    void OnHide() override { Record("hide"); }
    void OnActive() override { Record("active"); }
    void OnDeactive() override { Record("deactive"); }
    void BeforeDeactive() override { Record("before"); }

    void Record(const std::string& hook) { g_hooks += m_prefix + hook + " "; }

    // Braces make this a list of two characters, "A." for the letter A. Parentheses would choose
    // the constructor that takes a count, and give 65 dots.
    std::string m_prefix{Letter, '.'};
};

}  // namespace probe

namespace {

using probe::TakeHooks;
using A = probe::Probe<'A'>;
using B = probe::Probe<'B', ECanvasLayer::SubWindow, 1>;
using Box = probe::Probe<'C', ECanvasLayer::MessageBox, 2>;
using Toast = probe::Probe<'D', ECanvasLayer::Guide, 0, true>;
using UiWindow = UiFixture;

TEST_F(UiWindow, RunsItsHooksInOrderAsTheActiveWindowChanges) {
    GlobalFunc::OpenWnd<A>();
    EXPECT_EQ(TakeHooks(), "A.open A.active ");
    GlobalFunc::OpenWnd<B>();
    EXPECT_EQ(TakeHooks(), "B.open A.deactive B.active ");
    B::Instance().Hide();
    B::Instance().Hide();
    // The second Hide() finds B no longer active, so it adds only the last "B.hide".
    EXPECT_EQ(TakeHooks(), "B.before B.deactive A.active B.hide B.hide ");
    GlobalFunc::OpenWnd<B>();
    EXPECT_EQ(TakeHooks(), "B.show A.deactive B.active ");

    GlobalFunc::OpenWnd<A>();
    EXPECT_EQ(TakeHooks(), "A.show ") << "showing leaves it behind";
    // Show() on a window that is already open does not bring it forward; Open() does, and so moves
    // the activity from B to A.
    A::Instance().Open();
    EXPECT_EQ(TakeHooks(), "B.deactive A.active ");

    support::RunSeconds(0.5);
    TapOn(B::Instance().Part("CloseButton"));
    EXPECT_EQ(TakeHooks(), "A.close A.deactive B.active A.tapped ") << "the tap goes to the window in front";
    EXPECT_FALSE(A::Exist());
}

TEST_F(UiWindow, TheTopLayerThatCanBeActiveIsActive) {
    std::string toggles;
    WindowManager::WindowToggled().Connect(
        owner, [&](IWindow& window, bool open) { toggles += (open ? "+" : "-") + window.PrefabName(); });
    GlobalFunc::OpenWnd<Box>();
    GlobalFunc::OpenWnd<A>();
    GlobalFunc::OpenWnd<Toast>();
    // Box was opened first, yet stays active: A lies on a lower layer, and Toast cannot be active.
    EXPECT_EQ(WindowManager::ActiveWindow(), Box::Find());

    WindowManager::CloseAll<Toast>();
    // Toast is still open here, which is why the toggles below have no "-ProbeD".
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    EXPECT_EQ(toggles, "+ProbeC+ProbeA+ProbeD-ProbeA-ProbeC");
}

TEST_F(UiWindow, ClosingAllKeepsOnlyTheClassesItIsGiven) {
    GlobalFunc::OpenWnd<A>();
    GlobalFunc::OpenWnd<B>();
    GlobalFunc::OpenWnd<Box>();
    TakeHooks();

    // A window that is not open still names its class.
    WindowManager::CloseAll({&A::Instance(), &Toast::Instance()});
    // B closes without a "deactive" because Box, with the letter C, was the active window.
    EXPECT_EQ(TakeHooks(), "B.close C.close C.deactive A.active ");
    EXPECT_TRUE(A::Exist());

    GlobalFunc::OpenWnd<B>();
    TakeHooks();
    WindowManager::CloseAll<A>();
    EXPECT_EQ(TakeHooks(), "B.close B.deactive A.active A.active ") << "the kept one is told once more";

    GlobalFunc::OpenWnd<B>();
    WindowManager::CloseAll(A::Instance().ClassName());
    EXPECT_FALSE(B::Exist());
    EXPECT_TRUE(A::Exist());

    // One that refuses to close stays open, and known as such.
    A::Instance().refusesToClose = true;
    WindowManager::CloseAll();
    EXPECT_EQ(WindowManager::ActiveWindow(), A::Find());
    A::Instance().refusesToClose = false;
    TakeHooks();
    WindowManager::CloseAll();
    EXPECT_EQ(TakeHooks(), "A.close A.deactive ");
    EXPECT_TRUE(WindowManager::AllWindows().empty());
}

TEST_F(UiWindow, LogsTheTemplatesItLoadsAndTheWindowsItGoesBackTo) {
    const support::LogCapture log;
    IWindow::PreLoad("ProbeA");
    IWindow::PreLoad("ProbeA");
    GlobalFunc::OpenWnd<A>();
    GlobalFunc::OpenWnd<B>();
    // Compares whole lines, so the " start Create" lines are not counted here.
    const auto created = [&log] { return std::ranges::count(log.lines, "Create Prefab Name ProbeA"); };
    EXPECT_EQ(std::ranges::count(log.lines, " start Create Prefab Name ProbeA"), 2);
    EXPECT_EQ(created(), 1) << "loaded once, ahead of the opening";
    EXPECT_TRUE(log.Contains("[DEBUG]--Create Prefab Name ProbeB"));

    B::Instance().Hide();
    // B is hidden and stands behind a null entry, and going back must still reach it.
    A::Instance().PrevWindow = {nullptr, B::Instance().shared_from_this()};
    A::Instance().GotoPrevWindow();
    EXPECT_TRUE(B::Instance().Visible());
    EXPECT_FALSE(A::Exist());
    const auto from = std::ranges::find(log.lines, "[DEBUG]--2");
    // Stops the test here if the line is missing, since the next check steps past this iterator.
    ASSERT_NE(from, log.lines.end());
    EXPECT_EQ(*std::next(from), "[DEBUG]--ProbeB");
}

TEST_F(UiWindow, IsFreshAfterEveryCloseAndEndsWhatItOwned) {
    GlobalFunc::OpenWnd<A>();
    A& first = A::Instance();
    EXPECT_TRUE(first.firstShowOnOpen);
    // Due after 0.1 seconds, well within the half second run at the end, so it would fail the test
    // if closing had not ended it.
    After(0.1, first, [] { FAIL() << "a delay outlived its window"; });

    first.refusesToClose = true;
    first.Close();
    EXPECT_EQ(WindowManager::ActiveWindow(), &first);

    first.refusesToClose = false;
    TakeHooks();
    first.Close();
    first.Close();
    // One set of hooks for two calls: closing a closed window does nothing more.
    EXPECT_EQ(TakeHooks(), "A.close A.deactive ");

    GlobalFunc::OpenWnd<A>();
    EXPECT_NE(A::Find(), &first);
    EXPECT_FALSE(A::Instance().firstShowOnOpen);
    support::RunSeconds(0.5);
    EXPECT_EQ(UIRoot::Instance().SafeLayer(ECanvasLayer::SubWindow).ChildCount(), 1);
}

TEST_F(UiWindow, FadesForASecondUnlessClosedMeanwhile) {
    int finished = 0;
    GlobalFunc::OpenWnd<A>();
    // Adds one only if the window is already gone when the callback runs.
    A::Instance().FadeClose(true, [&] { finished += !A::Exist(); });
    support::RunSeconds(0.5);
    // Halfway through, an even fade would be at 0.5; this one is at 0.5 squared.
    EXPECT_NEAR(A::Instance().Group().Alpha(), 0.25, 0.03);
    support::RunSeconds(0.6);
    EXPECT_EQ(finished, 1);

    GlobalFunc::OpenWnd<B>();
    GlobalFunc::OpenWnd<A>();
    A& fading = A::Instance();
    fading.BindClick("Go", [&] { fading.FadeClose(true, [&] { ++finished; }); });
    TapOn(fading.Part("Go"));
    support::RunSeconds(0.5);
    TakeHooks();
    TapOn(fading.Part("CloseButton"));
    EXPECT_EQ(TakeHooks(), "A.close A.deactive B.active A.tapped ");

    GlobalFunc::OpenWnd<A>([] { A::Instance().FadeShow(); });
    EXPECT_EQ(A::Instance().Group().Alpha(), 0);
    TakeHooks();
    // Longer than a whole fade, so whatever was left of the old one would have shown by now.
    support::RunSeconds(1.5);
    EXPECT_EQ(TakeHooks(), "") << "the closed window's fade neither closed the new one nor called back";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(A::Instance().Group().Alpha(), 1);
    EXPECT_EQ(WindowManager::ActiveWindow(), A::Find());
}

// The lowest number goes first: B has 1, Box 2 and A 100, whatever the order of adding. The second
// Box is ignored along with its callback, and A, being third, does not open with the other two.
TEST_F(UiWindow, PopUpsOpenByPriorityAndOnlyTwoWait) {
    constexpr auto kList = PopListType::settlementWnd;
    std::string events;
    WindowManager::AddPopWnd(A::Instance(), kList, [&] { events += "a"; });
    WindowManager::AddPopWnd(Box::Instance(), kList, [&] { events += Box::Exist() ? "c" : "too early"; });
    WindowManager::AddPopWnd(Box::Instance(), kList, [&] { events += "duplicate"; });
    WindowManager::AddPopWnd(B::Instance(), kList, [&] { events += "b"; });
    support::RunFrames(2);

    // Each pop-up waits for the one in front to be closed by its button.
    const IWindow* opened = WindowManager::GetPopWnd(kList);
    EXPECT_EQ(opened, B::Find());
    EXPECT_EQ(WindowManager::ActiveWindow(), opened);
    support::RunSeconds(0.5);
    TapOn(B::Instance().Part("CloseButton"));
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    opened = WindowManager::GetPopWnd(kList);
    EXPECT_EQ(opened, Box::Find());
    support::RunSeconds(0.5);
    TapOn(Box::Instance().Part("CloseButton"));
    EXPECT_EQ(WindowManager::GetPopWnd(kList), nullptr);
    EXPECT_EQ(events, "bc");

    // Brings A, left over from the first round, into the list. Toast then goes ahead of it with
    // priority 0, and being cut off, drops it.
    WindowManager::ReadyPopWndToNormal(kList);
    EXPECT_TRUE(WindowManager::PopWindosContains(A::Instance(), kList));
    WindowManager::AddPopWnd(Toast::Instance(), kList);
    EXPECT_FALSE(WindowManager::PopWindosContains(A::Instance(), kList)) << "nothing waits behind a cut-off window";
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::songlistWnd), nullptr);
}

TEST_F(UiWindow, OpeningAMenuWindowTurnsTheFogOff) {
    RenderSettings::Current().fog = true;
    UIGlobalFunc::OpenWnd<A>();
    EXPECT_TRUE(RenderSettings::Current().fog);
    // A is open already, and the fog still goes off: it depends on the function called, not on a
    // new window.
    GlobalFunc::OpenWnd<A>();
    EXPECT_FALSE(RenderSettings::Current().fog);
}

TEST_F(UiWindow, ClicksAreThrottledAndRespectADisabledButton) {
    GlobalFunc::OpenWnd<A>();
    A& window = A::Instance();
    int clicks = 0;
    window.BindClick("Go", [&] { ++clicks; });
    EventTriggerListener::Get(window.Part("Go")).SetDelayTime(0.5);
    TapOn(window.Part("Go"));
    TapOn(window.Part("Go"));
    EXPECT_EQ(clicks, 1);

    window.Hide();
    support::RunSeconds(0.5);
    window.Show();
    TapOn(window.Part("Go"));
    EXPECT_EQ(clicks, 2) << "the throttle ends while its object is hidden";

    // Lets the throttle of the last tap run out, so that only the disabled button can explain the
    // unchanged count.
    support::RunSeconds(0.5);
    window.Part<Button>("Go").SetInteractable(false);
    TapOn(window.Part("Go"));
    EXPECT_EQ(clicks, 2);
    // A missing part throws, so a mistyped path cannot pass for a button that ignores taps.
    EXPECT_THROW(window.Part("Go/Missing"), std::runtime_error);
}

TEST_F(UiWindow, ALongLabelStaysInsideItsButtonBesideTheIcon) {
    SceneObject& button = Show("{use: UI/Parts/AdButton, with: {text: Watch a rather long video to go on riding}}");
    const Rect whole = Gui::ScreenArea(button).value();
    const Rect icon = Gui::ScreenArea(*button.Search("Icon")).value();
    const Rect label = Gui::ScreenArea(*button.Search("Text")).value();
    EXPECT_GT(icon.x, whole.x);
    EXPECT_GT(label.x, icon.Max().x);
    EXPECT_LT(label.Max().x, whole.Max().x);
}

TEST_F(UiWindow, TheSafeAreaLeavesOutTheNotch) {
    Device::Override().notchHeight = 100;
    support::RunFrames();
    EXPECT_EQ(Gui::ScreenArea(UIRoot::Instance().SafeLayer(ECanvasLayer::Popup)), (Rect{0, 0, 1080, 1820}));
}

}  // namespace
}  // namespace game
