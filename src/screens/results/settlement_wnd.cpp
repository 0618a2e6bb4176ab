/*
 * Settles a finished run: it records stars and best score, unlocks the next song, and shows what
 * the run earned. The stars wait for the interstitial request to be answered, then light up one by
 * one beneath a mask that holds off input. Collecting and the multiplying ad both end in `Pay`,
 * which credits the wallet once and starts the next song when the flying diamonds land. `OnOpen`
 * fills the song pointers and the rate that the other methods rely on.
 */
#include "screens/results/settlement_wnd.hpp"

#include "content/sound_manager.hpp"
#include "engine/gui/button.hpp"
#include "engine/gui/gui_rect.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/delay.hpp"
#include "framework/global_func.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/results/character_changer.hpp"
#include "screens/results/rotate_arrow.hpp"
#include "screens/run/ingame_wnd.hpp"
#include "screens/song_caption.hpp"
#include "screens/song_list/song_list_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/effects/resource_track_mover_manager.hpp"
#include "ui/root/ui_root.hpp"
#include "ui/widgets/com_star.hpp"

namespace game {
namespace {

constexpr int kLeastDiamonds = 50;
constexpr int kAllStars = 3;
constexpr int kFlyingDiamonds = 4;
constexpr double kButtonDelaySeconds = 2;
constexpr double kSecondsBetweenStars = 0.5;
constexpr double kMaskLingerSeconds = 0.1;

GameManager& Game() { return GameManager::Instance(); }

// Also true when both counts are 0.
bool IsFullCombo() { return Game().DiamondCount() >= Game().DiamondTotalThisSong; }

void LevelUp() {
    MyDataManager::PlayerLevel.Set(MyDataManager::PlayerLevel.Get() + 1);
    if (IResourceBar* bar = UIRoot::Instance().ResourceBar()) bar->UpdateLevel();
}

}  // namespace

int SettlementWnd::GetDiamond() const {
    // The division drops its remainder before the bet multiplies: a score of 1259 at rate 10 with
    // a bet of 2 gives 125 * 2 = 250. A score of 90 with a bet of 1 gives 9, which is raised to
    // 50.
    return std::max(kLeastDiamonds, RunMode::Current().Bet() * (Game().Score / Rate));
}

void SettlementWnd::OnOpen() {
    Game().JudgePopRateusWnd();
    m_topMask.CoverScreen(*this);
    // Text that is no number, zero and negative rates all end as the default, so `GetDiamond`
    // never divides by zero.
    const int rate = TryParseInt(GlobalDataManager::Instance().GetValue("DiamondRate", "10")).value_or(0);
    Rate = rate > 0 ? rate : kDefaultRate;
    m_lastPlaySongData = Game().CurrentSongData();

    BindButtons();
    RecordRun();
    UnlockNextSong();
    ShowFigures();
    ReportSongPage(m_lastPlaySongData->IsDIY() ? "zidingyi" : "result", *m_lastPlaySongData);
    // Comes after `ShowFigures`, because the answer starts `ShowStars`, which lights the stars of
    // the panel chosen there.
    RequestInterstitial();

    IngameWnd::CloseIfOpen();
    if (SceneObject* rider = RunMode::Current().Rider()) Part<CharacterChanger>("CharacterChanger").Present(*rider);
    // The reward pop-up reads this count to recognise the first two results.
    MyDataManager::OpenSettlementWndTimes.Add(1);
    GameController::Instance().ClearPlayerEntity();
    Game().m_isLoadAndEnterGame = false;
    UIRoot::ShowResourceBar(true);
}

void SettlementWnd::OnClose() {
    // Reset only now, since `ShowStars` reads the count after the interstitial, well after
    // opening.
    Game().SetStarCount(0);
    m_starCor.Stop();
    AdsManager::Instance().ShowIntersAdCallback = {};
    m_topMask.PutBack(*this);
}

void SettlementWnd::BindButtons() {
    BindClick("GetBounsBtn", &SettlementWnd::GetBounsFunc);
    BindClick("Adbtn", &SettlementWnd::AdBtn);
    BindClick("AdAfterContinue", &SettlementWnd::PlayNextUnlockSong);
    BindClick("NoTxt", &SettlementWnd::PlayNextUnlockSong);
    BindClick("WndBtn", &SettlementWnd::OnClickWndBtn);
    // The arrow's multiplier starts at 0, so its first swinging frame already counts as a new zone
    // and fills in the ad button's figures.
    Part<RotateArrow>("Arrow").ZoneEntered.Connect(*this, [this](int magnification) { RefreshAdText(magnification); });

    SetShown("WndMask", true);
    // Both paying buttons stay locked for the first two seconds, whatever the stars are doing.
    UnlockButtons(false);
    After(kButtonDelaySeconds, *this, [this] { UnlockButtons(true); });
}

void SettlementWnd::RecordRun() {
    if (MyDataManager::ReviveTimes.Get() == 0) MyDataManager::ReviveTimes.Set(1);

    SongData& song = *m_lastPlaySongData;
    const int stars = Game().StarCount();
    // Only the improvement goes to the total: 3 stars after an earlier 1 add 2. The difference has
    // to be taken before `SetStarNum` overwrites the old count.
    if (stars > song.StarNum()) {
        GlobalFunc::AddStar(stars - song.StarNum());
        song.SetStarNum(stars);
    }
    if (stars >= kAllStars) ++MyDataManager::GetThreeStarTimes;

    Log::Info("本局游戏分数" + std::to_string(Game().Score));
    // Compared before the best score is replaced, or the badge would never show. Equalling the old
    // best is not a new one.
    SetShown("NewBest", song.BestScore() < Game().Score);
    if (song.BestScore() < Game().Score) song.SetBestScore(Game().Score);
    if (IsFullCombo()) song.SetIsFullCombo(true);
}

void SettlementWnd::UnlockNextSong() {
    const SongDataManager& songs = SongDataManager::Instance();
    Log::Error("songDatas.Count:" + std::to_string(songs.GetSongsBySortId().size()));

    m_nextLockSongData = songs.GetNextMusic(*m_lastPlaySongData);
    // With no song to follow, the next song is the one just played, so the pointer is never left
    // null and nothing is reported as unlocked.
    if (!m_nextLockSongData) {
        m_nextLockSongData = m_lastPlaySongData;
        return;
    }
    m_nextLockSongData->SetIsUnLock(true);
    AnalyticHelper::FireEvent(
        Event_DataType::unlock_song,
        {{"song_id", m_nextLockSongData->SongId}, {"song_name", m_nextLockSongData->Name}, {"unlock_type", "stars"}});
}

void SettlementWnd::ShowFigures() {
    m_starPanel = &Part(IsFullCombo() ? "StarPanelCombo" : "StarPanel");
    m_starPanel->SetActive(true);

    ShowSongCaption(*this, *m_lastPlaySongData);
    SetText("Figures/HairText", Game().Score);
    for (const char* part : {"ScoreText", "DiamondTxt", "Figures/DiamondText"}) SetText(part, GetDiamond());
}

void SettlementWnd::RequestInterstitial() {
    // `awaitClose` does not start the stars. It only leaves `after` in `ShowIntersAdCallback`, to
    // be run later, while the last argument leads straight to `AfterInterVideo`.
    const Callback<> after{*this, [this] { AfterInterVideo(); }};
    const Callback<> awaitClose{*this, [after] { AdsManager::Instance().ShowIntersAdCallback = after; }};
    AdsManager::Instance().ShowInterstitialVideo(PageType::result, awaitClose, after);
}

void SettlementWnd::AfterInterVideo() {
    Log::Error("AfterInterVideo");
    // The handle is kept so that closing the window can stop the stars halfway.
    m_starCor = Start(ShowStars());
    AdsManager::Instance().ShowBanner();
    AdsManager::Instance().ShowIntersAdCallback = {};
}

Routine SettlementWnd::ShowStars() {
    const int stars = std::min(Game().StarCount(), kAllStars);
    const bool won = Game().StarCount() == kAllStars;
    // Done before the first wait, so a window closed during the stars does not cost the player the
    // level.
    if (won) LevelUp();
    SetShown("VictoryText", won);
    SetShown("FailedText", !won);

    for (int star = 1; star <= stars; ++star) {
        // The first star lights at once, the others after 0.5 and 1 second. The flag is read anew
        // for each star, so a tap drops the waits still to come but not the one already running.
        if (star > 1 && !m_skipStarAnim) co_await Seconds{kSecondsBetweenStars};
        m_starPanel->Require("Star" + std::to_string(star)).Require<ComStar>().ActiveStar(true);
        SoundManager::Instance().PlaySound("settlement_star");
    }
    if (won) Part<ParticleSystem>("CheerEffect").Play();
    SoundManager::Instance().PlaySound(won ? "cheer" : "SettlementFailed");

    SetShown("WndBtn", false);
    co_await Seconds{kMaskLingerSeconds};
    SetShown("WndMask", false);
}

void SettlementWnd::OnClickWndBtn() {
    m_skipStarAnim = true;
    SetShown("WndBtn", false);
}

// The multiplier applies after the minimum: a run worth 50 diamonds shows 250 at ×5.
void SettlementWnd::RefreshAdText(int magnification) {
    SetText("Adbtn/HairText", magnification * Game().Score);
    SetText("Adbtn/DiamondText", magnification * GetDiamond());
}

void SettlementWnd::UnlockButtons(bool unlocked) {
    for (const char* button : {"Adbtn", "GetBounsBtn"}) Part<Button>(button).SetInteractable(unlocked);
}

void SettlementWnd::GetBounsFunc() { Pay(GetDiamond()); }

void SettlementWnd::AdBtn() {
    RotateArrow& arrow = Part<RotateArrow>("Arrow");
    // Stopping the arrow first keeps the pointer on the multiplier that is captured below. The
    // callback holds its own copy of that number, as the ad is answered later.
    arrow.isRandom = false;

    AdsManager& ads = AdsManager::Instance();
    ads.AddRewardedViewCallback({*this, [this, frozen = arrow.Magnification()] { PayMultiplied(frozen); }});
    ads.TryShowRewardAds(AdsType::moreTimes, PageType::result);
}

void SettlementWnd::PayMultiplied(int magnification) {
    const int diamonds = magnification * GetDiamond();
    // A run that is already paid leaves the window as it is.
    if (!Pay(diamonds)) return;

    // Shows just what the ad added: 100 diamonds at ×3 pay 300 and read "+200".
    SetText("AddDiamond", "+" + std::to_string(diamonds - GetDiamond()));
    for (const char* part : {"AddDiamond", "AdAfterContinue"}) SetShown(part, true);
    for (const char* part : {"Adbtn", "GetBounsBtn"}) SetShown(part, false);
}

bool SettlementWnd::Pay(int diamonds) {
    // Sets the flag and tests its old value in one step. Both ways of being paid pass through
    // here, so a late ad reward after a plain collect adds nothing.
    if (std::exchange(m_paid, true)) return false;

    UnlockButtons(false);
    Part<RotateArrow>("Arrow").isRandom = false;
    SetShown("NoTxt", false);
    // The wallet is credited before the animation, which therefore only decides when the next song
    // starts.
    MyDataManager::DiamondCount.Add(diamonds);

    const auto landed = [this] {
        PlayNextUnlockSong();
        Log::Info("动画结束");
    };
    const Vec3 from{Part<GuiRect>("GetBounsBtn").ScreenArea().Centre(), 0};
    // The routine runs on the UI root, not on this window.
    UIRoot::Instance().Start(
        GlobalFunc::DelayGetChestView(ResourceTrackMoverManager::kDiamonds, kFlyingDiamonds, from, {*this, landed}));
    return true;
}

void SettlementWnd::GetRewardAndLoadNextSong() {
    if (!WndObject()) return;
    if (!Game().CurrentSongData()) return Log::Info("播放歌曲为空");

    if (!m_nextLockSongData->IsUnLock()) m_nextLockSongData->SetIsUnLock(true);
    PlayNextUnlockSong();
}

void SettlementWnd::OnNextBtn() {
    AnalyticHelper::SetButtonClick("601", ClassName(), m_lastPlaySongData->SongId);
    if (m_nextLockSongData->IsUnLock()) return PlayNextUnlockSong();
    AdsManager::Instance().AddRewardedViewCallback({*this, [this] { GetRewardAndLoadNextSong(); }});
}

void SettlementWnd::OnBackBtn() {
    GlobalFunc::OpenWnd<SongListWnd>();
    Close();
}

void SettlementWnd::PlaySong(const SongPtr& song) {
    // Must precede the switch, after which `CurrentSongData` is the new song.
    Game().CurrentSongData()->IsPlay = false;
    Game().SetCurrentSongData(song);
    Game().InitCurrentSongData(song);
    // Last, because `song` refers to a member of this window.
    Close();
}

}  // namespace game
