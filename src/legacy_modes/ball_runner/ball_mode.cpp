/*
 * Plugs the ball runner into the run mode interface, from choosing a song and chart to building
 * the level, starting, pausing and reviving. BuildLevel clears the old run, lays the roads and
 * waits for StartGameIE to bring in the ball and camera; Start then resets the counters and shows
 * the HUD. The ball itself is looked up through PlayerMgr at each use, since it can be absent, and
 * most calls then do nothing or answer false.
 */
#include "legacy_modes/ball_runner/ball_mode.hpp"

#include "engine/core/resources.hpp"
#include "framework/game_log.hpp"
#include "framework/tables/ring_data.hpp"
#include "framework/tables/song_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/player_mgr.hpp"
#include "legacy_modes/ball_runner/road_manager.hpp"

namespace game::ball {
namespace {

const bool kRegistered = RunMode::Register<BallMode>("ball");

const std::string kChartFolder = "Ball/";

Player* Ball() { return PlayerMgr::Instance().CurrentPlayer.Get(); }

/// Reads the finger for the ball, and keeps the scenery beside the moving road.
class BallRunDriver final : public Component {
    void Update(float) override { MyInputManager::Instance().MyUpdate(); }
};
REGISTER_COMPONENT(BallRunDriver);

/// Carries the scenery back with the route, so that the world goes by as the ball rolls.
class BallScenery final : public Component {
    void LateUpdate(float) override {
        const RouteParent* route = RouteParent::Instance.Get();
        // Only z is taken from the route; x and y are pinned to 0.
        if (route) Object().SetPosition({0, 0, route->Object().Position().z});
    }
};
REGISTER_COMPONENT(BallScenery);

}  // namespace

bool BallMode::HasBallChart(const SongData& song) {
    return Resources::Read("Notes/" + kChartFolder + song.Note).has_value();
}

// A null request, an imported song and a song with a ball chart pass through unchanged. Others
// become the mode's own song, or stay as requested if that one is not in the table.
SongPtr BallMode::SongFor(SongPtr requested) {
    if (!requested || requested->IsDIY() || HasBallChart(*requested)) return requested;
    SongPtr own = SongDataManager::Instance().GetItem(kOwnSongId);
    return own ? own : requested;
}

// Imported songs keep their bare note name; for a built-in song with the note "abc" this gives
// "Ball/abc", matching the path that HasBallChart reads under "Notes/".
std::string BallMode::ChartName(const SongData& song) { return song.IsDIY() ? song.Note : kChartFolder + song.Note; }

TextAsset BallMode::PrepareChart(SongData& song, TextAsset chart) {
    // Only the column layout, with its row types, makes roads.
    const bool columns =
        chart && chart->find("Line0") != std::string::npos && chart->find("StartEnd") == std::string::npos;
    // A missing chart, one without "Line0" and one that contains "StartEnd" all end here as null,
    // with no log entry.
    if (!columns) return nullptr;
    // A chart in the right layout can still be unusable, and then the reason is logged before null
    // is returned.
    if (const auto problem = RingData::ChartProblem(*chart)) {
        GameLog::Error("No level can be built from the chart {}: {}", song.Note, *problem);
        return nullptr;
    }
    return chart;
}

Routine StartGameIE() {
    PlayerMgr& actors = PlayerMgr::Instance();
    // The rest waits for the actor, because the camera's Attach gives up when there is no current
    // ball.
    actors.LoadPlayer(PlayerMgr::ActorInUse());
    while (!actors.CurrentPlayer) co_await NextFrame{};
    // Colours are optional: a scene without the manager goes straight on to the camera.
    if (ModifyColorManager* colours = ModifyColorManager::Instance.Get()) {
        colours->SetColor(0);
        colours->InitObsBlockColor(0);
    }
    CameraMgr::Instance().LoadCMCamera();
    while (!CameraMgr::Instance().LoadComplete) co_await NextFrame{};
    GameManager::Instance().OpenIngameWnd();
}

Routine BallMode::BuildLevel(Component& host) {
    GameManager& game = GameManager::Instance();
    // The old ball is ended before it is destroyed, and the old roads are cleared before new ones
    // are generated.
    if (Player* ball = Ball()) ball->EndGame();
    PlayerMgr::Instance().DestroyPlayer();
    RoadManager::Instance().Clear();
    // This must be true before the actor loads: PlayerBall1 reads it on its first frame and would
    // otherwise take the preview's shading.
    game.IsInGame = true;
    RoadManager::Instance().GeneratorByNote();
    RoutineHandle start = host.Start(StartGameIE());
    // The level counts as built only when the ball and camera are in and the in-game window has
    // been opened.
    co_await start;
}

void BallMode::Start(const std::function<void()>& onReset) {
    GameManager& game = GameManager::Instance();
    game.ClearDataStartGame();
    game.LastStartCount = 0;
    // The caller's reset runs on cleared data and before the HUD opens; an empty function is
    // skipped.
    if (onReset) onReset();
    RunWindows::Get().Open(RunWindow::Hud);
    RunHud::Get().ShowPauseButton(true);
    PlayerStart();
}

bool BallMode::CanPause() const {
    const Player* ball = Ball();
    return ball && ball->IsStarted() && !ball->IsStopped() && !ball->HasWon();
}

void BallMode::SetPaused(bool paused) {
    // The ball keeps its own clock: the live runner's must stay still.
    if (GameController* clock = GameController::Find(); clock && !paused) clock->IsPlay = false;
}

void BallMode::Revive() {
    if (Player* ball = Ball()) ball->Revive();
}

bool BallMode::IsOver() const { return Ball() && Ball()->HasWon(); }

// Opening the settings removes the ball. Closing them asks for the actor in use again, so a
// changed choice takes effect, but loads nothing outside a run or when the roads have no parent
// object.
void BallMode::SetSettingsOpen(bool open) {
    if (open) return PlayerMgr::Instance().DestroyPlayer();
    if (!GameManager::Instance().IsInGame || !RoadManager::Instance().MapParent) return;
    PlayerMgr::Instance().LoadPlayer(PlayerMgr::ActorInUse());
    RoadManager::Instance().AttachPlayerAgain();
}

// The pair is in the order of SetAirState's arguments, so a saved state can be handed back. With
// no ball both are false.
std::pair<bool, bool> BallMode::AirState() const {
    const Player* ball = Ball();
    return ball ? std::pair(ball->CanFall(), ball->CanFlyUp()) : std::pair(false, false);
}

void BallMode::SetAirState(bool canFall, bool canFlyUp) {
    if (Player* ball = Ball()) {
        ball->SetCanFall(canFall);
        ball->SetCanFlyUp(canFlyUp);
    }
}

void BallMode::OnChangeDrageSensitive() {
    if (Player* ball = Ball()) ball->OnChangeDrageSensitive();
}

}  // namespace game::ball
