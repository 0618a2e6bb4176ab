/*
 * Picks the song, carries a run from the request through loading, play, pause and death, and keeps
 * its score, stars, diamonds and power-ups. InitCurrentSongData clears the last run and starts the
 * load; from there either StartGame begins the run or LoadFailAndBack returns to an earlier song
 * or the list. m_isLoadAndEnterGame is held between those points and turns away further requests.
 * The current and last song are kept both as a stored id and as a pointer, because some songs
 * cannot be found again by id.
 */
#include "gameplay/run/game_manager.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "content/sound_manager.hpp"
#include "content/sprite_manager.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/device/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "framework/global_func.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/background_data.hpp"
#include "framework/tables/reward_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/cameras/camera_manager.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_scene.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_mode.hpp"
#include "gameplay/run/run_windows.hpp"

namespace game {

REGISTER_COMPONENT(GameManager);

namespace {

const Preference<int> CurrentSongId{"CurrentSongData_Id", 0};
const Preference<int> LastSongId{"LastSongData_Id", 0};

constexpr float kStartBlendSeconds = 0.8f;
constexpr int kLowestLevelToRate = 4;
constexpr int kDeathPenalty = 100;
constexpr int kSoundPointScore = 8;
constexpr float kBallSpeedPerBpm = 0.13333334f;

// The tolerance is relative: near 100, values up to about 0.0001 apart count as equal, while zero
// equals only zero.
bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

/// `asked` is "2024-03-07", or empty. Every month counts as thirty days, and the year not at all.
bool LongEnoughSince(std::string_view asked, const LocalTime& today) {
    const auto parts = Split(asked, "-");
    // An empty date has fewer than three parts, so a player who was never asked counts as due.
    if (parts.size() < 3) return true;
    const int days = today.day - TryParseInt(parts[2]).value_or(0);
    const bool earlierMonth = TryParseInt(parts[1]).value_or(0) < today.month;
    // Asked on 7 March, the 9th gives 2 and is too soon, and the 10th gives 3 and is due. Asked on
    // 30 March, 1 April gives 1 - 30 + 30 = 1.
    return days + (earlierMonth ? 30 : 0) > 2;
}

/// A key of the localised texts, or null when there is nothing more to say.
const char* ReasonFor(GameManager::LoadFailure why) {
    if (why == GameManager::LoadFailure::Told) return nullptr;
    if (why == GameManager::LoadFailure::Content) return "song_load_failed";
    return GlobalFunc::IsFreeDiskSpace() ? "network_failed" : "storage_not_enough";
}

/// The song with sort id 1, or else the first in sort order that the player may play and the table can find again
/// by its id. Without one there is no current song, and the player chooses from the list.
SongPtr FirstSong() {
    const SongDataManager& songs = SongDataManager::Instance();
    if (SongPtr first = songs.GetSongBySortId(1)) return first;
    for (const SongPtr& song : songs.GetSongsBySortId()) {
        if (songs.ContainsItem(song->SongId) && song->IsUnLock()) return song;
    }
    return nullptr;
}

}  // namespace

SongPtr GameManager::CurrentSongData() {
    // A DIY song is held only by the pointer here, so it goes before the stored id.
    if (m_currentSongData && m_currentSongData->IsDIY()) return m_currentSongData;

    const int id = CurrentSongId.Get();
    SongPtr song = SongDataManager::Instance().GetItem(id);
    // A song the table has no row for, such as one of the hot list only, is still the one the player chose.
    if (!song && m_currentSongData && m_currentSongData->SongId == id) song = m_currentSongData;
    // The fallback is not stored, so it is looked for again on the next call. While the stored id
    // is still 0, it is not marked as played either.
    if (!song) song = FirstSong();
    if (song && id != 0) song->IsPlay = true;
    return song;
}

void GameManager::SetCurrentSongData(SongPtr song) {
    song->IsPlay = true;
    // The id must be read before the move below, after which `song` can no longer be used.
    CurrentSongId.Set(song->SongId);
    m_currentSongData = std::move(song);
}

SongPtr GameManager::LastSongData() {
    if (m_lastSongData && m_lastSongData->IsDIY()) return m_lastSongData;
    // Overwrites the held pointer even when the table has no such row, so the answer may be null
    // and callers have to check it.
    return m_lastSongData = SongDataManager::Instance().GetItem(LastSongId.Get());
}

void GameManager::SetLastSongData(SongPtr song) {
    LastSongId.Set(song->SongId);
    m_lastSongData = std::move(song);
}

void GameManager::InitCurrentSongData(SongPtr song) {
    // A second request during a load is dropped, not queued.
    if (m_isLoadAndEnterGame) return;
    if (!song) return RunWindows::Get().ReturnToSongList();
    // The mode may answer with another song than the one asked for, so everything below uses its
    // answer.
    song = RunMode::Current().SongFor(std::move(song));

    CompleteInitMp3 = false;
    PauseGame = false;
    if (!MyDataManager::FirstStart) RunWindows::Get().Open(RunWindow::Download);
    RunWindows::Get().Close(RunWindow::Prepare);
    RunWindows::Get().Close(RunWindow::Guide);
    // Stops the clock before the load begins, so that the old level is no longer streamed.
    GameController::Instance().ClearAllDatas();
    DiamondTotalThisSong = 0;

    Log::Error("开始游戏");
    SetCurrentSongData(song);
    Log::Error("BPM:" + ToText(song->BPM));
    Bpm = song->BPM;
    // Beats per millisecond: a BPM of 120 gives 0.002.
    CurrentBpm = Bpm / 60000;
    // Held while the song's sound and chart load, and no longer: were it held until the results, as the results' own
    // clearing suggests, the pre-run window could not change the song.
    m_isLoadAndEnterGame = true;
    GameScene::Instance().LoadSongData();
    song->SetIsEntered(true);
}

void GameManager::LoadFailAndBack(bool isAuto, LoadFailure why) {
    // Both songs are read before anything changes, since InitCurrentSongData below replaces the
    // current one.
    const SongPtr failed = CurrentSongData();
    const SongPtr last = LastSongData();
    if (failed) failed->IsPlay = false;
    // Must be cleared before the last song is requested below, or that request would be dropped as
    // one made during a load.
    m_isLoadAndEnterGame = false;
    if (const char* reason = ReasonFor(why); isAuto && reason) RunWindows::Get().Toast(UILocalization::Name(reason));
    GameScene::Instance().StopCheckLoaded();

    // Going back to the very song that failed would fail again, for ever.
    const bool wouldRepeat = isAuto && failed && last && failed->SongId == last->SongId;
    // With isAuto false there is no toast, and the last song is tried again even if it is the one
    // that failed.
    if (last && !wouldRepeat) return InitCurrentSongData(last);
    RunWindows::Get().ReturnToSongList();
}

void GameManager::StartGame() {
    QV::Player* player = QV::PlayerManager::Instance().CurrentPlayer;
    // A revive goes on with the run: the rider still holds the love it had at its death, and the HUD still shows it
    // and the stars that were lit.
    const bool goesOn = player && player->deadInfo;
    // Saved here and put back after the clearing, which wipes them along with everything else. On
    // a fresh start both are simply 0.
    const int carriedScore = goesOn ? Score : 0;
    const int carriedStars = goesOn ? m_starCount : 0;
    ClearDataStartGame();
    Score = carriedScore;
    m_starCount = carriedStars;
    if (player) {
        player->PlayEffect("SE_trail");
        player->PlayRotationAni(false);
    }
    CameraManager::Instance().SwithCamera(ECamera::GameStart, false, kStartBlendSeconds);
    CameraManager::Instance().SwithCamera(ECamera::GameRun, true, kStartBlendSeconds);
}

void GameManager::ClearDataStartGame() {
    m_diamondCount = 0;
    // Goes back together with the run's count. If the old mark stayed at 5, the next run's first
    // five diamonds would not be paid out.
    m_lastDiamondCount = 0;
    m_starCount = 0;
    DieNum = 0;
    Score = 0;
    ScoreMul = 1;
    PauseGame = false;
    m_isLoadAndEnterGame = false;
}

void GameManager::GamePause() {
    const bool reviving = RunWindows::Get().IsOpen(RunWindow::Revive);
    // With the revive window open the clock is stopped in any case, even if the run is already
    // paused or the mode forbids it. The music, the mode and the pause window are then left alone.
    if (!reviving && (PauseGame || !RunMode::Current().CanPause())) return;

    GameController::Instance().IsPlay = false;
    PauseGame = true;
    if (reviving) return;

    SoundManager::Instance().PauseMusic();
    RunMode::Current().SetPaused(true);
    RunWindows::Get().Open(RunWindow::Pause);
}

// Starts the clock without asking whether the run was paused, so call it only with a run to go on
// with.
void GameManager::GameContinue() {
    PauseGame = false;
    GameController::Instance().IsPlay = true;
    RunMode::Current().SetPaused(false);
    SoundManager::Instance().UnPauseMusic();
}

void GameManager::SetScore(int score) {
    Score = score;
    RunHud::Get().UpdateScore(score);
}

void GameManager::AddDiamond(int count) {
    MyDataManager::DiamondCount.Add(count);
    RunHud::Get().UpdateDiamond(MyDataManager::DiamondCount.Get());
}

void GameManager::AddStarValue(float value) {
    const auto isSame = [value](float known) { return NearlyEqual(known, value); };
    // Keeps the order in which values came and drops one that nearly equals a known value.
    if (std::ranges::none_of(StarValues, isSame)) StarValues.push_back(value);
}

void GameManager::SetStarCount(int count) {
    m_starCount = count;
    // Keeps the best count: after 3 and then 1 it is still 3. ClearDataStartGame does not reset
    // it, and JudgePopRateusWnd goes by it.
    LastStartCount = std::max(LastStartCount, count);
}

void GameManager::SetDiamondCount(int count) {
    m_diamondCount = count;
    // Only what exceeds the highest count already paid goes to the wallet: counts of 5, 3 and 7
    // pay 5, nothing and 2.
    if (count <= m_lastDiamondCount) return;
    GlobalFunc::AddDiamond(count - std::exchange(m_lastDiamondCount, count));
}

void GameManager::JudgePopRateusWnd() {
    if (MyDataManager::PlayerLevel.Get() < kLowestLevelToRate || LastStartCount != 3) return;
    if (!MyDataManager::IsCanPopRateUs.Get()) return;

    const LocalTime today = WallClock::Local();
    if (LongEnoughSince(MyDataManager::LastPopRateUsWndTime.Get(), today)) RunWindows::Get().Open(RunWindow::RateUs);
    // Written in the form that LongEnoughSince splits, with the month second and the day third.
    MyDataManager::LastPopRateUsWndTime.Set(fmt::format("{:04}-{:02}-{:02}", today.year, today.month, today.day));
}

void GameManager::PlayerUpLevel(int level) {
    for (const auto& reward : RewardDataManager::Instance().RewardDadas()) {
        // Reaching level 5 queues the rewards with lv 4 or lower that are still locked, including
        // any left from earlier levels.
        if (!reward->IsUnLock() && reward->lv < level) RunWindows::Get().QueueReward(reward);
    }
}

// Answers only whether the player can afford it and takes nothing from the wallet; paying is left
// to the caller. When diamonds are short, the callback passes to the offer window.
bool GameManager::IsCanBuy(int needDiamondCount, Callback<> adsCallBack) {
    // Paying a price below nothing would fill the wallet.
    if (needDiamondCount < 0) {
        Log::Error("Refused a price of " + ToText(needDiamondCount) + " diamonds");
        return false;
    }
    if (MyDataManager::DiamondCount.Get() >= needDiamondCount) return true;
    RunWindows::Get().OfferDiamonds(std::move(adsCallBack));
    return false;
}

void GameManager::SetNextBackgroundId() {
    const auto& backgrounds = BackgroundDataManager::Instance().BackgroundDatas();
    const auto locked = std::ranges::find_if(backgrounds, [](const auto& row) { return !row->IsUnLock(); });
    // The first locked background in table order, or -1 once all are unlocked.
    NextBackgroundId = locked == backgrounds.end() ? -1 : (*locked)->background_id;
}

void GameManager::SetSceneByBGId(int bgId) {
    const auto& backgrounds = SpriteManager::Instance().BackgroundMatDic;
    // For an id without a material, the sky and fog stay as they are, but the id is stored all the
    // same.
    if (const auto found = backgrounds.find(bgId); found != backgrounds.end()) {
        RenderSettings::Current().sky = found->second.Mat;
        RenderSettings::Current().fogColor = found->second.FogColor;
    }
    MyDataManager::CurrentSceneId.Set(bgId);
}

// The gravity that covers `height` from rest in the time the ball needs for the distance, from
// height = g * t² / 2. At a BPM of 120 the speed is 16 units a second, so a distance of 16 takes 1
// s and a height of 2.5 gives 5. It needs a current song and a distance other than 0.
float GameManager::GetGravity(float distanceZ, float height) {
    const float seconds = distanceZ / (CurrentSongData()->BPM * kBallSpeedPerBpm);
    return 2 * height / (seconds * seconds);
}

void GameManager::OnDie() {
    // The penalty is taken only from a score above it, so it never brings the score to zero or
    // below: 250 becomes 150, 101 becomes 1, and 100 stays.
    if (Score > kDeathPenalty) Score -= kDeathPenalty;
    RunHud::Get().ReduceScore(Score);
    ++DieNum;
}

void GameManager::OnHitSoundPointNum() {
    AddScore(kSoundPointScore);
    AddDiamond(1);
}

void GameManager::OpenIngameWnd() {
    RunWindows::Get().Open(RunWindow::Hud);
    RunHud::Get().SetVisible(false);
}

void GameManager::OpenPrepareWnd() {
    // The first start goes before the other tutorial, which needs a count of exactly 2 and so does
    // not come back at higher counts.
    if (MyDataManager::IsFirstStart.Get()) {
        RunWindows::Get().Open(RunWindow::Tutorial);
    } else if (MyDataManager::OpenSettlementWndTimes.Get() == 2 &&
               MyDataManager::OtherChannel.Get() == "118_xinwanfa") {
        RunWindows::Get().Open(RunWindow::TutorialWood);
    }
}

void GameManager::SetIsDoubleHair(bool on) {
    m_isDoubleHair = on;
    // Switching it on again while it is on refills the countdown. Switching it off leaves the
    // countdown as it stands, so the flag tells whether the effect is on.
    if (on) doubleHairCountDown = kPowerUpSeconds;
    RunHud::Get().SetDoubleHairPercent(on ? 1 : 0);
    RunHud::Get().SetPercentItemActive(true, on);
    SwitchDoubleHiarAct(on);
}

void GameManager::SetIsMagnet(bool on) {
    m_isMagnet = on;
    if (on) magnetCountDown = kPowerUpSeconds;
    // The first argument tells the two power-ups apart on the HUD: false is the magnet, true the
    // double hair.
    RunHud::Get().SetPercentItemActive(false, on);
    RunHud::Get().SetMagnetPercent(on ? 1 : 0);
}

void GameManager::OnFirstFrame() {
    MainCamera = Camera::Main();
    // Pulses read the player's setting each time, so there is nothing more to set up here.
    Log::Error("InitVibration");
}

void GameManager::Update(float) {
    if (Input::KeyPressed(Input::Key{'f'})) MyDataManager::PlayerLevel.Add(1);
}

void GameManager::FixedUpdate(float) {
    // A copy, as the erase below, or an event that changes the list, would upset a loop over the
    // list itself. An action added by an event first runs in the next step.
    const auto actions = FixesdUpdateActionList;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        if ((*action)->CanFixedUpdate) {
            (*action)->Event();
        } else {
            // An action that is switched off is not run but dropped from the list, so it has to be
            // added again to go on.
            std::erase(FixesdUpdateActionList, *action);
        }
    }
}

void GameManager::OnAppPause(bool paused) {
    if (!paused) {
        // Coming back restores the time scale but does not resume: a run paused on leaving stays
        // paused until GameContinue.
        Time::SetScale(1);
    } else if (RunMode::Current().PausesInBackground()) {
        GamePause();
    }
}

}  // namespace game
