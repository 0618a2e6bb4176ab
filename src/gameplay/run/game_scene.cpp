/*
 * Carries one song request through a chain of routines. `LoadSongData` drops the load under way,
 * then `EnterGame` requests sound and chart, whose callbacks do no more than set flags and keep
 * the chart. `CheckLoaded` polls those flags each frame, judges the chart and the scene, and hands
 * over to `ExchangeLevel`, which swaps scenes and has the current `RunMode` build. `Reveal` then
 * closes the covering windows. Failures found on the way end in `GameManager::LoadFailAndBack`,
 * and until `ExchangeLevel` begins the old level still stands.
 */
#include "gameplay/run/game_scene.hpp"

#include "content/note_asset_manager.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/sound_manager.hpp"
#include "engine/core/time.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/road/chart.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "gameplay/run/run_windows.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

REGISTER_COMPONENT(GameScene);

namespace {

// Counted from the start of `CheckLoaded`. The second limit applies only while `m_isLoad` is
// false, so audio that is far enough along may take longer.
constexpr double kWayBackAfterSeconds = 5;
constexpr double kGiveUpAfterSeconds = 15;
constexpr double kFullBarSeconds = 0.5;

Handle<GameScene> instance;

using LoadFailure = GameManager::LoadFailure;

/// A chart that the server published must be laid out whole besides.
bool IsWhole(const std::string& name, std::string_view chart) {
    // Charts that were not downloaded pass without the layout check.
    if (!NoteAssetManager::Instance().IsDownloaded(name)) return true;
    const auto problem = Chart::LayoutProblem(chart);
    if (problem) GameLog::Error("No level can be built from the chart {}: {}", name, *problem);
    return !problem;
}

void ReportLoad(Event_DataType event, const SongData& song) {
    AnalyticHelper::FireEvent(event, {{"song_id", song.SongId}, {"page", "StartUpWnd"}}, {FireEventType::ShuShu});
}

}  // namespace

GameScene& GameScene::Instance() { return *instance; }

void GameScene::OnAwake() { instance = this; }

void GameScene::LoadSongData() {
    Log::Error("LoadSongData");
    SoundManager::Instance().StopMusic();
    RunWindows::Get().DismissMenus();
    // This must come before `Start`, because it stops every routine on this component and would
    // take the new `EnterGame` with it.
    StopCheckLoaded();
    Start(EnterGame());
}

void GameScene::StopCheckLoaded() {
    StopAllRoutines();
    // Callbacks bound to the old life of `m_load` are dropped, so a late answer cannot set the
    // flags of the next load.
    m_load.RenewLife();
    // `m_levelComplete` stays true from a finished build until `ExchangeLevel` clears it. A load
    // abandoned while still fetching therefore keeps the old level, and one abandoned during the
    // build loses its half-made scene.
    if (!m_levelComplete) Scene::Unload(m_activeScene);
}

void GameScene::ShowSongListWnd() {
    UIRoot::Instance().CreateCommonComponent();
    if (!MyDataManager::IsFirstStart.Get()) return RunWindows::Get().PrepareSongList();
    GameManager::Instance().InitCurrentSongData(GameManager::Instance().CurrentSongData());
}

Routine GameScene::EnterGame() {
    Log::Error("_EnterGame");
    co_await NextFrame{};
    m_currentSongData = GameManager::Instance().CurrentSongData();
    // Cleared before the two loads start, since an imported chart is taken inside `LoadNote`
    // itself. Clearing afterwards would wipe its flag and leave `CheckLoaded` waiting.
    m_loadMp3Complete = m_loadMp3Fail = m_loadNoteComplete = m_isLoad = false;
    LoadMp3();
    LoadNote();
    Start(CheckLoaded());
}

void GameScene::LoadMp3() {
    SoundAssetManager& sounds = SoundAssetManager::Instance();
    const std::string& file = m_currentSongData->File;
    if (m_currentSongData->IsDIY()) {
        Log::Error("m_currentSongData.File:" + file);
        const auto onFinish = [this] {
            Log::Info("PreLoadDIY Succeed");
            m_loadMp3Complete = m_isLoad = true;
        };
        // A file that cannot be read will not be read in fifteen seconds either, so the load gives up at once.
        const auto onFailed = [this] {
            Log::Info("PreLoadDIY Failed");
            m_loadMp3Fail = true;
        };
        return sounds.PreLoadDIY(file, {m_load, onFinish}, {m_load, onFailed});
    }

    const auto onLoad = [this, file](int index) {
        // An answer sets exactly one of the two flags: failure ends the wait in `CheckLoaded`,
        // success lets it go on to the chart.
        m_loadMp3Fail = index == AssetLoader::kFailed;
        m_loadMp3Complete = !m_loadMp3Fail;
        Log::Info((m_loadMp3Fail ? "加载失败" : "加载成功") + file);
        ReportLoad(m_loadMp3Fail ? Event_DataType::song_load_fail : Event_DataType::song_load_success,
                   *m_currentSongData);
    };
    const auto onProgress = [this](float fraction) {
        if (MyDataManager::IsFirstStart.Get()) return;
        // Half of the audio lifts the fifteen-second limit: a song at 0.5 after 14 seconds is
        // still waited for at 20. On a first start the return above skips this, so the limit stays
        // in force.
        if (fraction >= 0.5f) m_isLoad = true;
        RunWindows::Get().SetProgress(RunWindow::Loading, fraction);
    };
    ReportLoad(Event_DataType::song_load_request, *m_currentSongData);
    sounds.Preload({file}, {m_load, onLoad}, {m_load, onProgress});
}

void GameScene::LoadNote() {
    const std::string name = RunMode::Current().ChartName(*m_currentSongData);
    const bool isDIY = m_currentSongData->IsDIY();
    Log::Error("m_currentSongData.Note:" + name);

    // The result is ignored on purpose of the flag: `m_loadNoteComplete` says that an answer came,
    // not that it was good. `CheckLoaded` judges `m_chart` itself.
    const auto take = [this, name, isDIY](int) {
        if (!isDIY) Log::Info("end m_currentSongData.Note:" + name);
        m_chart = NoteAssetManager::Instance().Load(name, isDIY);
        m_loadNoteComplete = true;
    };
    if (isDIY) {
        NoteAssetManager::Instance().PreLoadDIY(name);
        Log::Error("m_currentSongData.Note:" + name);
        // An imported chart is read at once, with no callback to wait for.
        take(0);
    } else {
        Log::Info(" start m_currentSongData.Note:" + name);
        NoteAssetManager::Instance().Preload({name}, {m_load, take});
    }
}

Routine GameScene::CheckLoaded() {
    Log::Error("CheckLoaded");
    GameManager& manager = GameManager::Instance();
    // The condition is tested before the limits, so a load that completes in the very frame that
    // reaches fifteen seconds still succeeds.
    for (double waited = 0; !m_loadMp3Complete || !m_loadNoteComplete; waited += Time::Delta()) {
        if (waited > kWayBackAfterSeconds) RunWindows::Get().OfferWayBack();
        if (m_loadMp3Fail) co_return manager.LoadFailAndBack(true, AudioFailure());
        if (waited >= kGiveUpAfterSeconds && !m_isLoad) co_return manager.LoadFailAndBack(true);
        co_await NextFrame{};
    }
    // The pre-run window opens over the level being built, and may ask for another song at once.
    manager.m_isLoadAndEnterGame = false;

    RunMode& mode = RunMode::Current();
    const std::string chartName = mode.ChartName(*m_currentSongData);
    // The order matters: a null chart is never inspected, and the mode prepares only a chart that
    // is whole.
    const TextAsset chart =
        m_chart && IsWhole(chartName, *m_chart) ? mode.PrepareChart(*m_currentSongData, m_chart) : nullptr;
    const std::string scene = mode.SceneFor(*m_currentSongData);
    // Both are settled here, before `ExchangeLevel` unloads anything, so a failure leaves the old
    // level in place.
    if (!chart || !Scene::Exists(scene)) {
        Log::Error("No level can be made of the chart " + chartName + " and the scene " + scene);
        // Only a chart that came and was refused is set aside; a missing scene alone does not
        // count against it.
        if (m_chart && !chart) NoteAssetManager::Instance().SetAside(chartName);
        // A chart that never came is the network's fault; one that came and makes no level, or a missing scene, is
        // the content's.
        const bool arrived = m_chart || NoteAssetManager::Instance().IsUnusable(chartName);
        co_return manager.LoadFailAndBack(true, arrived ? LoadFailure::Content : LoadFailure::Network);
    }
    manager.SongNoteAsset = chart;
    Start(ExchangeLevel(scene));
}

GameManager::LoadFailure GameScene::AudioFailure() const {
    // An imported song's file is the player's own, and the sound loader has said that it cannot be read.
    if (m_currentSongData->IsDIY()) return LoadFailure::Told;
    const bool arrived = SoundAssetManager::Instance().IsUnusable(m_currentSongData->File);
    return arrived ? LoadFailure::Content : LoadFailure::Network;
}

Routine GameScene::ExchangeLevel(std::string scene) {
    GameManager& manager = GameManager::Instance();
    RunWindows& windows = RunWindows::Get();
    // From here until the build succeeds, `StopCheckLoaded` will unload whatever `m_activeScene`
    // holds.
    m_levelComplete = false;
    Scene::Unload(m_activeScene);

    if (!windows.IsOpen(RunWindow::Prepare)) windows.Open(RunWindow::Prepare);
    if (MyDataManager::IsFirstStart.Get()) windows.Open(RunWindow::Guide);
    co_await NextFrame{};
    windows.PreloadHud();
    co_await NextFrame{};

    m_activeScene = &Scene::LoadAdditive(scene);
    // `BuildLevel` relies on the new scene being the active one.
    Scene::SetActive(*m_activeScene);
    manager.SetLastSongData(m_currentSongData);
    m_currentSongData->IsPlay = false;
    co_await NextFrame{};
    co_await NextFrame{};

    // Emptied before the build, so that the last song's star places do not mix with this one's.
    manager.StarValues.clear();
    // Started on this component, so `StopCheckLoaded` stops the build as well.
    RoutineHandle build = Start(RunMode::Current().BuildLevel(*this));
    co_await build;
    if (!RunMode::Current().LevelBuilt()) {
        Log::Error("No level could be built of the chart " + m_currentSongData->Note);
        co_return manager.LoadFailAndBack(true, LoadFailure::Content);
    }

    GameController::Instance().InitNoteAndMp3();
    // Set only after a successful build. From now on the scene outlives `StopCheckLoaded`, until
    // the next exchange.
    manager.CompleteInitMp3 = m_levelComplete = true;
    Time::SetScale(1);
    Start(Reveal());
}

// The start-up window closes about 1.5 seconds after the level is finished: `DelayEnterGame` is 1,
// and the full bar then stays for 0.5.
Routine GameScene::Reveal() {
    RunWindows& windows = RunWindows::Get();
    co_await NextFrame{};
    co_await Seconds{DelayEnterGame};
    windows.Close(RunWindow::Download);
    windows.SetProgress(RunWindow::StartUp, 1);

    co_await Seconds{kFullBarSeconds};
    windows.Close(RunWindow::StartUp);
    // A quick player is already under way, and the banner has no place over a run.
    const bool waiting = windows.IsOpen(RunWindow::Prepare);
    if (waiting && !MyDataManager::IsFirstStart.Get()) AdsManager::Instance().ShowBanner();
}

}  // namespace game
