/*
 * Implements the window interface of the run with the real screens. `InstanceOf` maps each
 * `RunWindow` to its window, and opening, closing and the open test all go through it. Operations
 * that only touch a window already there use `Find` or `CloseIfOpen` instead, so they do not
 * create one. Wiring also ties the start-up window to the signals of `HomeScene`.
 */
#include "gameplay/run/run_windows.hpp"

#include "app/home_scene.hpp"
#include "app/wiring/wiring.hpp"
#include "screens/home/guide_wnd.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/home/tutorial_wnd.hpp"
#include "screens/loading/download_wnd.hpp"
#include "screens/loading/loading_wnd.hpp"
#include "screens/loading/start_up_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "screens/results/rate_us_wnd.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/rewards/get_diamond_wnd.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/run/pause_wnd.hpp"
#include "screens/run/ready_wnd.hpp"
#include "screens/run/revive_wnd.hpp"
#include "screens/song_list/search_wnd.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "screens/song_list/song_preview.hpp"

namespace game {
namespace {

/// The open window, or else a fresh one.
IWindow& InstanceOf(RunWindow window) {
    switch (window) {
        case RunWindow::StartUp: return StartUpWnd::Instance();
        case RunWindow::Download: return DownloadWnd::Instance();
        case RunWindow::Loading: return LoadingWnd::Instance();
        case RunWindow::Prepare: return PrepareWnd::Instance();
        case RunWindow::Guide: return GuideWnd::Instance();
        case RunWindow::Tutorial: return TutorialWnd::Instance();
        case RunWindow::TutorialWood: return TutorialWoodWnd::Instance();
        case RunWindow::Hud: return IngameWnd::Instance();
        case RunWindow::Pause: return PauseWnd::Instance();
        case RunWindow::Revive: return ReviveWnd::Instance();
        case RunWindow::Ready: return ReadyWnd::Instance();
        case RunWindow::Results: return SettlementWnd::Instance();
        case RunWindow::RateUs: return RateUsWnd::Instance();
    }
    // Reached by a value that has no case above; a new window needs its own case there.
    throw std::logic_error("No such window");
}

void ShowStartUpProgress(float fraction) {
    // Progress may arrive when the start-up window is not there; it is then dropped rather than
    // opening one.
    if (StartUpWnd* window = StartUpWnd::Find()) window->UpdateSlider(fraction);
}

class Screens final : public RunWindows {
public:
    void Open(RunWindow window) override {
        // The opener turns the fog off, and a revived rider should find the scene as it was.
        if (window == RunWindow::Revive) return InstanceOf(window).Open();
        GlobalFunc::OpenWnd(InstanceOf(window), {});
    }

    void Close(RunWindow window) override {
        // `InstanceOf` would hand out a fresh window if none is open, so the test comes first.
        if (IsOpen(window)) InstanceOf(window).Close();
    }

    // Getting an instance does not mean it is open: only an open window has an object.
    bool IsOpen(RunWindow window) const override { return InstanceOf(window).WndObject() != nullptr; }

    void PreloadHud() override { IWindow::PreLoad("IngameWnd"); }

    void SetProgress(RunWindow window, float fraction) override {
        // Only the start-up window takes progress from here; for the others the call does nothing.
        if (window == RunWindow::StartUp) ShowStartUpProgress(fraction);
    }

    void OfferWayBack() override {
        if (LoadingWnd* window = LoadingWnd::Find()) window->SetBackBtnActive(true);
    }

    void DismissMenus() override {
        DropPendingPreview();
        // Either the song list or the results are dismissed, with the list first. The search
        // window is looked for in both cases.
        if (SongListWnd* list = SongListWnd::Find()) {
            list->FadeClose();
        } else {
            SettlementWnd::CloseIfOpen();
        }
        if (SearchWnd* search = SearchWnd::Find()) search->FadeClose();
    }

    void ReturnToSongList() override {
        // A level that failed while being built has the pre-run window, and on a first start the guide, open over
        // it: the guide's mask would take every tap meant for the list.
        GuideWnd::CloseIfOpen();
        PrepareWnd::CloseIfOpen();
        SearchWnd::CloseIfOpen();
        // The old list is closed first, so that the next line opens a new one. The download and
        // start-up windows go only after that, and the list fades in last.
        SongListWnd::CloseIfOpen();
        GlobalFunc::OpenWnd<SongListWnd>();
        DownloadWnd::CloseIfOpen();
        StartUpWnd::CloseIfOpen();
        SongListWnd::Instance().FadeShow();
    }

    void PrepareSongList() override {
        // Opens the list and hides it from the callback, so it is built but stays out of sight
        // until something shows it.
        GlobalFunc::OpenWnd<SongListWnd>([] { SongListWnd::Instance().Hide(); });
    }

    void Toast(const std::string& text) override { HintBoxWnd::Show(text); }

    void QueueReward(std::shared_ptr<RewardData> reward) override { GetRewardWnd::Offer(std::move(reward)); }
    void OfferDiamonds(Callback<> afterAd) override { GetDiamondWnd::Offer(std::move(afterAd)); }
};

}  // namespace

// Must run before the scene with `HomeScene` loads, as that raises `Started` while it awakes. The
// slider then gets the share of tables that arrived: with 3 of 4 pending, 1 - 3/4 = 0.25.
void WireRunWindows() {
    RunWindows::Install(std::make_unique<Screens>());
    HomeScene::Started.Connect(Owner::Process(), [] { GlobalFunc::OpenWnd<StartUpWnd>(); });
    HomeScene::TablesProgressed.Connect(Owner::Process(), ShowStartUpProgress);
}

}  // namespace game
