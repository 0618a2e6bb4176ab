/*
 * Goes through the settings windows and checks what they leave behind: opened pages, the banner,
 * the song list's glow, the stored delay and the resource bar. Calls to open a page are caught in
 * a list instead of reaching a browser. One fixture gives its own page addresses, and the other
 * leaves them at their defaults to test the shipped pages.
 */
#include <gmock/gmock.h>

#include "engine/device/device.hpp"
#include "engine/storage/file_system.hpp"
#include "home_fixture.hpp"
#include "screens/settings/adjust_delay_wnd.hpp"
#include "screens/settings/sensitivity_wnd.hpp"
#include "screens/settings/setting_wnd.hpp"
#include "screens/song_list/song_list_tab_image_bg.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

class ScreensSettings : public HomeFixture {
protected:
    ScreensSettings()
        : HomeFixture({"privacy_address=https://example.org/p", "contact_address=https://example.org/c"}) {}
};

TEST_F(ScreensSettings, TheLastTwoRowsOpenThePrivacyAndContactPages) {
    std::vector<std::string> opened;
    Device::Override().openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The two rows are named Sensitive and AboutUs in the scene, but they open the privacy page
    // and the contact page, in that order.
    Play("tap PrepareWnd/Setting\ntap SettingWnd/Sensitive\ntap SettingWnd/AboutUs");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/p", "https://example.org/c"}));
}

/// The file that a "file://" address names.
std::string FileOf(const std::string& address) {
    constexpr std::string_view kScheme = "file://";
    // Another scheme gives an empty path, so the search for the page's heading fails and the
    // message shows the address.
    if (!address.starts_with(kScheme)) return "";
    std::string path;
    for (size_t i = kScheme.size(); i < address.size(); ++i) {
        // A percent sign counts as an escape only if two characters follow it. "%20" is read as
        // hexadecimal 20, which is 32, a space, and the index then skips the two digits.
        const bool escaped = address[i] == '%' && i + 2 < address.size();
        path += escaped ? static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16)) : address[i];
        if (escaped) i += 2;
    }
    return path;
}

class ScreensSettingsAsShipped : public HomeFixture {};

TEST_F(ScreensSettingsAsShipped, ThePrivacyAndContactRowsOpenThePagesThatShipWithTheGame) {
    std::vector<std::string> opened;
    Device::Override().openUrl = [&](const std::string& url) { opened.push_back(url); };
    Play("tap PrepareWnd/Setting\ntap SettingWnd/Sensitive\ntap SettingWnd/AboutUs");
    // Stops the test here if a page is missing, since both entries are indexed below.
    ASSERT_EQ(opened.size(), 2u);

    const std::string privacy = ReadFile(FileOf(opened[0])).value_or("");
    EXPECT_THAT(privacy, testing::HasSubstr("<h1>Privacy</h1>")) << opened[0];
    EXPECT_THAT(privacy, testing::HasSubstr("preferences.sqlite"));
    EXPECT_THAT(ReadFile(FileOf(opened[1])).value_or(""), testing::HasSubstr("<h1>Terms</h1>")) << opened[1];
}

TEST_F(ScreensSettings, TheBannerIsLeftAsItWasFound) {
    Play("wait 5");
    for (const bool shown : {true, false}) {
        shown ? AdsManager::Instance().ShowBanner() : AdsManager::Instance().HideBanner();
        Play("wait 1\ntap PrepareWnd/Setting\nwait 1");
        // The banner area is active while the settings are open, whichever state came before.
        // Closing them has to bring that state back, so both states are tried.
        EXPECT_TRUE(UIRoot::Instance().BannerBottom().ActiveSelf());
        Play("tap SettingWnd/CloseButton\nwait 1");
        EXPECT_EQ(UIRoot::Instance().BannerBottom().ActiveSelf(), shown);
    }
}

TEST_F(ScreensSettings, AHiddenSongListKeepsItsGlow) {
    GlobalFunc::OpenWnd<SongListWnd>();
    // Held as a handle because the glow moves: the settings window takes it as a child, and what
    // is still under that window goes when it is destroyed. It has to be given back first, even to
    // a list that is hidden.
    const Handle<SceneObject> glow = &SongListWnd::Find()->TabImageBg().Object();
    SongListWnd::Find()->Hide();
    GlobalFunc::OpenWnd<SettingWnd>();
    EXPECT_EQ(glow->Parent(), SettingWnd::Find()->WndObject());

    Play("tap SettingWnd/CloseButton\nwait 0.1");
    EXPECT_TRUE(glow);
}

TEST_F(ScreensSettings, AStepOfTheDelayLosesNoHundredth) {
    struct Case {
        int stored;
        std::string step;
        const char* shown;
        int result;
    };
    // The delay is stored in milliseconds and shown in seconds, with a sign even at zero. The
    // small step is 10 and the large one 100, so 280 becomes 290. In binary fractions 0.28 + 0.01
    // can fall just short of 0.29, and cutting it off would lose a unit.
    for (const Case& each : {Case{280, "More", "+0.29s", 290}, Case{-110, "Less", "-0.12s", -120},
                             Case{100, "MuchLess", "+0.00s", 0}, Case{12400, "MuchMore", "+12.50s", 12500}}) {
        MyDataManager::MusicDelayTime.Set(each.stored);
        GlobalFunc::OpenWnd<AdjustDelayWnd>();
        Play("tap AdjustDelayWnd/" + each.step);
        EXPECT_EQ(TextOf("AdjustDelayWnd/DelayText"), each.shown);
        Play("tap AdjustDelayWnd/CloseBtn\ngone AdjustDelayWnd");
        EXPECT_EQ(MyDataManager::MusicDelayTime.Get(), each.result);
    }
}

TEST_F(ScreensSettings, OnlyATapBesideTheButtonsMarksTheTimeline) {
    GlobalFunc::OpenWnd<AdjustDelayWnd>();
    Play("wait 2.5\npoke AdjustDelayWnd/Timeline");
    // A reference to the live part, so the position read after the second tap is the current one.
    const auto& mark = AdjustDelayWnd::Find()->Part<GuiRect>("LastTap");
    const float height = AdjustDelayWnd::Find()->Part<GuiRect>("Timeline").Height();

    // A second of silence, then three quarters of the clip.
    EXPECT_NEAR(mark.AnchoredPosition().y / height, -0.75, 0.02);
    Play("wait 0.3\ntap AdjustDelayWnd/More");
    // The tap on the button came 0.3 seconds later, so a mark that followed it would have moved by
    // far more than the tolerance.
    EXPECT_NEAR(mark.AnchoredPosition().y / height, -0.75, 0.02);
}

TEST_F(ScreensSettings, TheSensitivityWindowClosesWithItsPanel) {
    GlobalFunc::OpenWnd<SensitivityWnd>();
    Play("tap SensitivityWnd/SensitiveSlider\ntap SensitivityWnd/ConfirmBtn\ngone SensitivityWnd 1");
    // The resource bar has to be showing again once the window has gone.
    EXPECT_TRUE(UIRoot::Instance().ResourceBar()->Object().ActiveSelf());
}

}  // namespace
}  // namespace game
