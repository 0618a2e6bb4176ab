#include "gameplay/road/triggers/end_road_action.hpp"

#include <fmt/core.h>

#include "content/sound_manager.hpp"
#include "engine/audio/mixer.hpp"
#include "framework/game_log.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/water_channels.hpp"

namespace game {
namespace {

using QV::RoadManager;

constexpr float kFinalHopBoxes = 3.5f;

bool IsPlainChannel(const RoadObj* piece) { return dynamic_cast<const RoadWaterChannel*>(piece); }

/// On a straight channel or on lanes the rider surfs, and shows it at either end of a hop. A curve is ridden in the
/// air.
bool IsStraightWater(const RoadObj* piece) {
    return IsPlainChannel(piece) || dynamic_cast<const RoadWaterChannelSingle*>(piece);
}

/// For a developer who checks that the landings fall on the music that is being heard.
void LogLanding(const QVNoteData& note) {
    if (!Log::Verbose()) return;
    const double heard = SoundManager::Instance().audioSource->Time() - Mixer::HeardLead();
    Log::Info(
        fmt::format("Landed on the note at {:.0f} ms with the music heard at {:.1f} ms", note.StartTime, heard * 1000));
}

}  // namespace

void EndRoadAction::Fire() {
    Owner->isJumping = true;
    Owner->SpringBack();

    Hop hop = Owner->isLast ? HopToLevelEnd() : HopToNextNote();
    if (ShowsTakeOff()) PlayTakeOff(hop.seconds >= CurrentPlayer().RotJumpTime || hop.rise > 0);
    if (Owner->isLast) hop.seconds = m_finalHopSeconds = BeginFinalHop();

    PlayerMove& mover = CurrentMover();
    mover.Jump(kHopGravity, hop.rise, hop.seconds, RoadManager::HeightOf(*Owner->LastNoteData()) + hop.rise);
    mover.JumpOverAction = {*this, [this] { Land(); }};
}

EndRoadAction::Hop EndRoadAction::HopToNextNote() const {
    const QVNoteData& current = *Owner->LastNoteData();
    const QVNoteData& next = *Owner->nextRoad->NoteData();
    return {(next.StartTime - current.StartTime) / 1000, RoadManager::HeightOf(next) - RoadManager::HeightOf(current)};
}

EndRoadAction::Hop EndRoadAction::HopToLevelEnd() const {
    return {m_finalHopSeconds, -RoadManager::LastEndRoadHightOffsetX * RoadManager::HighRate};
}

float EndRoadAction::BeginFinalHop() const {
    const float seconds = GameEndManager::Scale * kFinalHopBoxes / RoadManager::speed;
    GameLog::Error("LoveValue : Time {0}", seconds);
    GameEndManager::Instance().ShowChest();
    return seconds;
}

// A disc plays its own take-off once it has been pressed, which it is not after a revive.
bool EndRoadAction::ShowsTakeOff() const {
    const auto& death = CurrentPlayer().deadInfo;
    return IsStraightWater(Owner) || (death && death->owner == Owner);
}

void EndRoadAction::Land() {
    QV::Player& player = CurrentPlayer();
    if (!isRevive && !player.isDead && IsPlainChannel(Owner->nextRoad)) player.PlayEffect(kSplashEffect);
    Owner->isJumping = false;
    if (!Owner->isLast && !player.isDead) LogLanding(*Owner->nextRoad->NoteData());
    player.GameEndJumpOver(Owner->isLast);
    if (Owner->isLast || IsStraightWater(Owner->nextRoad)) PlayLanding();
}

}  // namespace game
