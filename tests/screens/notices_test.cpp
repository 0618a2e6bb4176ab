/*
 * Checks the timing and the stacking of toasts, and which of the overlays lets taps through. Time
 * moves only through RunSeconds and RunFrames, so the waits are exact positions on the toasts'
 * time line.
 */
#include <gmock/gmock.h>

#include "engine/gui/button.hpp"
#include "engine/gui/text.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// Oldest first.
std::vector<std::string> Toasts() {
    std::vector<std::string> lines;
    for (const Text* text : HintBoxWnd::Instance().WndObject()->GetAllInChildren<Text>())
        lines.push_back(text->GetText());
    return lines;
}

// All four are asked for without a frame between them. The checks fall 0.25, 1.75 and 1.9 seconds
// later: b stands alone, c has joined it, and then b has left.
TEST(ScreensNotices, AFloodOfToastsLosesTheFirstAndTheFourthAndSpacesTheRest) {
    for (const char* text : {"a", "b", "c", "d"}) HintBoxWnd::Show(text);
    RunSeconds(0.25);
    EXPECT_THAT(Toasts(), ElementsAre("b"));
    RunSeconds(1.5);
    EXPECT_THAT(Toasts(), ElementsAre("b", "c"));
    RunSeconds(0.15);
    EXPECT_THAT(Toasts(), ElementsAre("c"));
    RunSeconds(0.3);

    // If c were still there after 2.2 seconds, it would be listed before e.
    HintBoxWnd::Show("e");
    RunFrames();
    EXPECT_THAT(Toasts(), ElementsAre("e"));
}

TEST(ScreensNotices, AFourthLinePushesTheOldestOut) {
    // Spaced by 0.35 seconds, no toast is dropped: d comes at 1.05 seconds, and by the check at
    // 1.75 seconds a has made room for it.
    for (const char* text : {"a", "b", "c", "d"}) {
        HintBoxWnd::Show(text);
        RunSeconds(0.35);
    }
    RunSeconds(0.35);
    EXPECT_THAT(Toasts(), ElementsAre("b", "c", "d"));
}

TEST(ScreensNotices, TheAdOverlayTakesTapsUntilItIsClosedAndAToastNeverDoes) {
    UseBuiltInTables();
    int taps = 0;
    auto& button =
        Build("{Canvas: {sortingLayer: 1}, children: [{name: Under, Button: {}}]}").Require("Under").Require<Button>();
    button.Clicked.Connect(button, [&] { ++taps; });

    AdWatingWnd::Show(3);
    RunSeconds(2.9);
    EXPECT_FALSE(AdWatingWnd::NeedClose());
    RunSeconds(0.2);
    EXPECT_TRUE(AdWatingWnd::NeedClose());
    // The time is up after 3.1 seconds, but NeedClose just reports it: the overlay keeps taking
    // taps until SetClose.
    Tap({100, 100});
    EXPECT_EQ(taps, 0);

    AdWatingWnd::SetClose();
    HintBoxWnd::Show("a");
    RunSeconds(0.3);
    Tap(HintBoxWnd::Instance().WndObject()->GetInChildren<Text>()->Box().ScreenArea().Centre());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace game
