/*
 * Runs a song with the live runner. `PrepareChart` brings a chart to the layout that the builders
 * read, and `BuildLevel` makes road, player, items and level end in turn, setting `m_levelBuilt`
 * only if all four succeed. The remaining methods pass the run's controls and queries to the
 * current player, which is looked up anew on each call, and most of them answer with a neutral
 * value when there is none.
 */
#include "gameplay/run/live_mode.hpp"

#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/ring_data.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/chart.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {
namespace {

const bool kRegistered = RunMode::Register<LiveMode>("live");

QV::Player* CurrentPlayer() { return QV::PlayerManager::Instance().CurrentPlayer; }
PlayerMove* CurrentMover() { return CurrentPlayer() ? CurrentPlayer()->playerMove.Get() : nullptr; }

}  // namespace

TextAsset LiveMode::PrepareChart(SongData& song, TextAsset chart) {
    // The text "StartEnd" anywhere in the chart marks the newer layout. A chart without it is
    // checked and converted first.
    const bool olderLayout = chart->find("StartEnd") == std::string::npos;
    if (olderLayout) {
        if (const auto problem = RingData::ChartProblem(*chart)) {
            GameLog::Error("No level can be built from the chart {}: {}", song.Note, *problem);
            return nullptr;
        }
        chart = ConvertImportedChart(song, *chart);
    }
    // Covers a conversion that answered null, and checks converted and newer charts alike.
    return chart && Chart::IsPlayable(*chart) ? chart : nullptr;
}

Routine LiveMode::BuildLevel(Component& host) {
    // Cleared first, so that each early return below leaves the build marked as failed.
    m_levelBuilt = false;
    // Each builder ends before the next starts, and its own completion flag decides whether to go
    // on. The first three run on `host`, so they stop with an abandoned load.
    RoutineHandle builder = host.Start(QV::RoadManager::Instance().GeneratorByNote());
    co_await builder;
    if (!QV::RoadManager::Instance().GenerateComplete) co_return;
    builder = host.Start(QV::PlayerManager::Instance().LoadPlayer(0));
    co_await builder;
    if (!QV::PlayerManager::Instance().LoadPlayerComplete) co_return;
    builder = host.Start(ObjItemManager::Instance().GeneratorByNote());
    co_await builder;
    if (!ObjItemManager::Instance().GenerateComplete) co_return;

    // The level end is built once and kept for all songs, so even an abandoned load must see its first build through.
    co_await m_levelEndBuilder;
    // Started on `GameEndManager` and not on `host`, so stopping the host's routines does not cut
    // it short. If load A is abandoned at this step, load B first waits above for A's builder,
    // then starts its own.
    m_levelEndBuilder = GameEndManager::Instance().Start(GameEndManager::Instance().GeneratorByNote());
    co_await m_levelEndBuilder;
    m_levelBuilt = GameEndManager::Instance().GenerateComplete;
}

void LiveMode::Start(const std::function<void()>& onReset) {
    GameManager::Instance().StartGame();
    // Nothing on a fresh start, and what was lit before the death after a revive.
    GameManager::Instance().LastStartCount = GameManager::Instance().StarCount();
    if (onReset) onReset();
    GameController::Instance().IsPlay = true;
    // Unlike the queries below, this does not test for a missing player, so the level must have
    // been built.
    QV::PlayerManager::Instance().CurrentPlayer->StartGame();
}

bool LiveMode::CanPause() const { return CurrentMover() && CurrentMover()->IsRunning(); }

void LiveMode::SetPaused(bool paused) {
    if (PlayerMove* mover = CurrentMover()) mover->isPause = paused;
}

void LiveMode::Revive() { QV::PlayerManager::Instance().CurrentPlayer->Revive(); }

bool LiveMode::IsOver() const { return CurrentMover() && CurrentMover()->isOver; }

int LiveMode::Bet() const {
    const QV::Player* player = CurrentPlayer();
    const auto row = player ? GameEndConfigDataManager::Instance().GetItem(player->GetGameEndBetID()) : nullptr;
    // Without a player, or without a row for its bet, the diamonds are multiplied by 1 and so stay
    // as they are.
    return row ? row->bet : 1;
}

SceneObject* LiveMode::Rider() const { return CurrentPlayer() ? &CurrentPlayer()->Object() : nullptr; }

Wardrobe* LiveMode::Outfit() const { return CurrentPlayer(); }

void LiveMode::PlayEffect(std::string_view name) {
    if (QV::Player* player = CurrentPlayer()) player->PlayEffect(name);
}

BezierPos* LiveMode::TakePickUpFlight() { return CurrentPlayer() ? CurrentPlayer()->PlayShiquEff() : nullptr; }

}  // namespace game
