/*
 * Counts down and gives up the run at the end, unless a rewarded ad is watched first. `m_time`
 * keeps the figure across interruptions, and `m_waitingForAd` holds the count back while an ad is
 * on its way. The ad's callbacks lead either to `ReviveSuccess` or back to the countdown. Refusing
 * and running out both go through `GiveUp` and then set the same song up again.
 */
#include "screens/run/revive_wnd.hpp"

#include <cmath>
#include <set>

#include "content/sound_manager.hpp"
#include "engine/gui/canvas_group.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/image.hpp"
#include "engine/scene/delay.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {
namespace {

constexpr double kRefusalDelaySeconds = 1.5;
constexpr double kRefusalFadeSeconds = 0.5;

/// Leaves the run, and answers its song.
SongPtr GiveUp() {
    AdsManager::Instance().ShowInterstitialVideo(PageType::revive);
    SongPtr song = GameManager::Instance().CurrentSongData();
    song->IsPlay = false;
    IngameWnd::CloseIfOpen();
    return song;
}

}  // namespace

void ReviveWnd::OnOpen() {
    BindClick("ContinueBtn", &ReviveWnd::OnContinueBtn);
    BindClick("NoTxt", &ReviveWnd::OnClickNoTxt);
    // The refusal takes no tap for the first 1.5 seconds. It can then be tapped from the start of
    // its fade-in.
    Part<CanvasGroup>("NoTxt").SetInteractable(false);
    After(kRefusalDelaySeconds, *this, [this] { RevealNoTxt(); });

    AdsManager::Instance().ShowBanner();
    AnalyticHelper::SetPageShow("revive");
}

void ReviveWnd::OnActive() {
    // Deactivation stops the count, so it is picked up here. The two checks prevent a second
    // routine beside a running one, and a count behind an ad.
    if (!m_timeCor.Running() && !m_waitingForAd) m_timeCor = Start(Timing());
}

void ReviveWnd::OnClose() {
    m_timeCor.Stop();
    AdsManager::Instance().HideBanner();
    // The callbacks added in `OnContinueBtn` act on this window and must not outlast it.
    AdsManager::Instance().RemoveAllRewardListeners();
}

void ReviveWnd::RevealNoTxt() {
    CanvasGroup& refusal = Part<CanvasGroup>("NoTxt");
    refusal.SetInteractable(true);
    TweenAlpha(refusal, 1, kRefusalFadeSeconds);
}

// Goes on from `m_time`, giving the current figure a fresh full second after an interruption.
// Undisturbed, it shows 4, 3, 2, 1 and 0 for a second each, so the run ends after about five
// seconds.
Routine ReviveWnd::Timing() {
    SetText("TimeTxt", m_time);
    co_await Seconds{1};

    while (--m_time >= 0) {
        // The cast comes before the division: 3 of 4 fills 0.75, where whole numbers would give 0.
        Part<Image>("TimeImg").SetFillAmount(static_cast<float>(m_time) / kCountFrom);
        SetText("TimeTxt", m_time);
        SoundManager::Instance().PlaySound("count");
        co_await Seconds{1};
    }
    EndGame();
}

void ReviveWnd::ReStartTiming() {
    SetWaitingForAd(false);
    m_timeCor = Start(Timing());
}

// Hides the window without closing it, because closing would remove the very callbacks it waits
// for. The count stops in both cases; `ReStartTiming` starts it again afterwards.
void ReviveWnd::SetWaitingForAd(bool waiting) {
    m_timeCor.Stop();
    m_waitingForAd = waiting;
    Group().SetAlpha(waiting ? 0 : 1);
    Group().SetInteractable(!waiting);
}

void ReviveWnd::OnContinueBtn() {
    SoundManager::Instance().PlaySound("button_click");
    const SongPtr song = GameManager::Instance().CurrentSongData();
    sdk::EventAnalytics::Get().Track("click_revive", {{"song_id", song->SongId}, {"song_name", song->Name}});
    SetWaitingForAd(true);

    AdsManager& ads = AdsManager::Instance();
    ads.AddRewardedViewCallback({*this, [this] { ReviveSuccess(); }});
    ads.AddRewardedViewNoCompleteCallback({*this, [this] { ReStartTiming(); }});
    ads.AddRewardAdFailCallback({*this, [this] { OnAdFailed(); }});

    // The ad policy tells the player about it.
    const auto noAdCame = [this](const std::string&) { ReStartTiming(); };
    ads.TryShowRewardAds(AdsType::revive, PageType::revive, {*this, noAdCame}, false);
}

void ReviveWnd::OnAdFailed() {
    // Under the overlay this is only one failed load. The request goes on, and the count must not run out meanwhile.
    if (!AdWatingWnd::Exist()) ReStartTiming();
}

void ReviveWnd::ReviveSuccess() {
    Log::Error("Revive Success");
    RunMode::Current().Revive();
    AnalyticHelper::FireEvent(Event_DataType::click_revive_success,
                              {{"song_id", GameManager::Instance().CurrentSongData()->SongId}});
    MyDataManager::ReviveTimes.Add(1);
    Close();
}

void ReviveWnd::OnClickNoTxt() {
    const SongPtr song = GiveUp();
    SoundManager::Instance().PlaySound("button_click");
    Close();
    GameManager::Instance().InitCurrentSongData(song);
}

void ReviveWnd::EndGame() {
    GameManager::Instance().InitCurrentSongData(GiveUp());
    Close();
}

int ReviveWnd::GetPlayerXPos(const Holes& holes, float z) {
    constexpr float kReach = 1.5f;
    constexpr int kOuterLane = 2;

    std::set<int> unsafe;
    for (const auto& [holeZ, lanes] : holes) {
        if (std::abs(holeZ - z) <= kReach) unsafe.insert(lanes.begin(), lanes.end());
    }
    for (int lane = -kOuterLane; lane <= kOuterLane; ++lane) {
        if (unsafe.contains(lane)) continue;
        Log::Info(std::to_string(lane) + "____________s");
        return lane;
    }
    Log::Info("无路可退");
    // The caller can't tell this 0 from a middle lane that is free.
    return 0;
}

}  // namespace game
