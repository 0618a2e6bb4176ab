/*
 * Steers the rider without input by reading the chart slightly ahead of the song and gliding to
 * whatever each row offers. SteerByChart handles at most one row a call, and each GlideTo replaces
 * the one before.
 */
#include "engine/core/time.hpp"
#include "engine/device/input.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/road_dangang.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/game_controller.hpp"

namespace game {
namespace {

constexpr double kLeadMilliseconds = 200;
constexpr double kGlideSeconds = 0.3;
constexpr double kTurnBackSeconds = 0.2;
constexpr double kOntoBarSeconds = 0.1;
constexpr float kYawDegreesPerLane = 22.5f;

bool IsWorthTaking(int itemId) {
    const auto item = ItemDataManager::Instance().GetItem(itemId);
    return item && item->ItemNum > 0;
}

}  // namespace

void PlayerMove::SteerByChart() {
    // StartGame sets AutoCloseTime a second ahead, so a press within that second does not end the
    // automatic run.
    if (Time::Now() > AutoCloseTime && Input::PointerPressed()) MyDataManager::isAutoRun = false;

    const auto& rows = QV::RoadManager::Instance().RingDatas;
    if (m_currentReadIndex >= rows.size()) return;
    const QVNoteData& row = *rows[m_currentReadIndex];
    // A row at 5000 ms is read once the timer reaches 4.8 s.
    if (GameController::Instance().GameTimer * 1000 + kLeadMilliseconds < row.StartTime) return;
    ++m_currentReadIndex;

    // If several lanes are worth taking, the rightmost wins, since each glide kills the last.
    if (IsWorthTaking(row.Line1)) GlideTo(-1, kGlideSeconds, true);
    if (IsWorthTaking(row.Line2)) GlideTo(0, kGlideSeconds, true);
    if (IsWorthTaking(row.Line3)) GlideTo(1, kGlideSeconds, true);
    if (!row.road) return;
    if (row.StartEnd == "single") GlideTo(row.road->Position().x, kGlideSeconds, true);
    if (row.StartEnd == "start" && PieceOf<RoadDangang>(row)) GlideTo(row.road->Position().x, kOntoBarSeconds, false);
}

void PlayerMove::GlideTo(float x, double seconds, bool turnBack) {
    // Crossing from -1 to 1 turns the model by 45 degrees.
    const float yaw = (x - Object().LocalPosition().x) * kYawDegreesPerLane;
    m_glide.Kill();
    m_glide =
        Sequence(*this).Append(TweenLocalPosition(Object(), Axis::X, x, seconds)).Join(TurnModel({0, yaw, 0}, seconds));
    // Without this the model keeps its turn, as it does when gliding onto a bar.
    if (turnBack) m_glide.OnComplete(*this, [this] { TurnModel({}, kTurnBackSeconds); });
}

}  // namespace game
