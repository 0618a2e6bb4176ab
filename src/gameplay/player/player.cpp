/*
 * Takes the rider through a run: StartGame sets it off, Dead stops it and schedules the revive
 * offer, and Revive readies it for another StartGame. The score gathered by AddValue picks the
 * level-end row, which GameEndJumpOver uses to arm the brake and GameOver uses to place the
 * ribbons. A death leaves deadInfo set, and that record tells StartGame to resume the music
 * instead of starting it. Effects are looked up by name, and a missing one is skipped.
 */
#include "gameplay/player/player.hpp"

#include "content/sound_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/global_data.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/timer.hpp"
#include "gameplay/cameras/camera_manager.hpp"
#include "gameplay/effects/image_index.hpp"
#include "gameplay/effects/restart.hpp"
#include "gameplay/items/obj_item.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/player/bezier.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/road_obj.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/my_input_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_windows.hpp"
#include "sdk/analytics/event_analytics.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game::QV {

REGISTER_COMPONENT_AS(Player, "QV.Player");

namespace {

constexpr char kTrail[] = "SE_trail";
constexpr float kMostLove = 500;

/// Seconds from a death to the offer of a revive.
constexpr double kCrashSeconds = 0.5;
constexpr double kFallSeconds = 1;

constexpr float kReviveBlendSeconds = 0.2f;
constexpr float kEndBlendSeconds = 1;
constexpr Vec3 kCheerAngles{0, 60, 0};

// Textures 0 to 2 smile, and 3 and 4 do not.
constexpr int kSmilingFaces = 3;
constexpr int kFaces = 5;

float Tuning(const std::string& name, float fallback) { return GlobalDataManager::Instance().GetFloat(name, fallback); }

// An obstacle takes precedence over a road piece. For a piece, `param` is appended to the road
// type, so missing a bar and tipping off it are reported apart. With neither owner the text is
// empty.
std::string ObstacleType(const DeadInfo& info) {
    if (info.ownerObj) return info.ownerObj->itemData->ObstacleType;
    return info.owner ? info.owner->roadTableData->RoadType + info.param : "";
}

/// The current song, as every report names it.
EventParams SongParams() {
    const SongPtr song = GameManager::Instance().CurrentSongData();
    return {{"song_id", song->SongId}, {"song_name", song->Name}};
}

}  // namespace

void Player::Fields(FieldList& fields) {
    fields("animator", animator)("animator2", animator2)("RotAnimator", RotAnimator);
    fields("modelNode", modelNode)("EffectManager", EffectManager);
    ListWardrobeFields(fields);
}

void Player::Init() {
    LoveValue = 0;
    // Finds the sparks through EffectManager, so that has to be set by now.
    GatherFlights();
    RefreshBodyAndHair();
    RotJumpTime = Tuning("RotJumpTime", 0.5f);
    rigidBody = Object().Get<Rigidbody>();
    // PlayerManager adds the mover after instantiating the rider, so this lookup depends on Init
    // running later than that.
    playerMove = Object().Get<PlayerMove>();
    ActorObj::Init();
    InitAction();
    HideEffect("cichang");
}

// PlayShiquEff detaches this object from the rider, so it would otherwise outlive it.
void Player::OnDestroy() { Destroy(shiqu); }

void Player::StartGame() {
    playerMove->isStart = true;
    playerMove->AutoCloseTime = Time::Now() + 1;
    MyInputManager::Instance().isInputEnable = true;
    // Revive leaves deadInfo in place, so every start after a death comes this way, and the song
    // goes on from where it was paused.
    if (deadInfo) return ResumeAfterDeath();

    const SongPtr song = GameManager::Instance().CurrentSongData();
    if (song->IsDIY()) {
        SoundManager::Instance().PlayMusicDIY();
    } else {
        SoundManager::Instance().PlayMusic(song->File);
    }
}

void Player::ResumeAfterDeath() {
    SoundManager::Instance().UnPauseMusic();
    // A death on a disc or a bar must carry its road piece; the disc case reads `owner` here
    // without a check.
    if (deadInfo->DeadType == EDeadType::Yuanpan) deadInfo->owner->EndBox->SetActive(true);
    if (deadInfo->DeadType == EDeadType::Dangang) playerMove->UseRotationDrag();
    GameController::Instance().IsPlay = true;
}

void Player::Dead(DeadInfo info) {
    GameController::Instance().IsPlay = false;
    isDead = true;

    // Everything except hitting an obstacle ends in a fall: gravity takes over, and the camera
    // lets go so that it does not follow the rider down.
    const bool falls = info.DeadType != EDeadType::Zhangaiwu;
    if (falls) {
        UnlockRigibodyY();
        CameraManager::Instance().SetFollow(nullptr);
    }
    EventParams report = SongParams();
    report.Set("obstacle_type", ObstacleType(info));
    sdk::EventAnalytics::Get().Track("game_over", report);
    // Moved only after the report has read it, since `info` is spent from here on.
    deadInfo = std::move(info);

    const auto offerRevive = [] { RunWindows::Get().Open(RunWindow::Revive); };
    Timer::Instance().AddTimeEvent({*this, falls ? kFallSeconds : kCrashSeconds, offerRevive});
    SoundManager::Instance().PauseMusic();
    playerMove->SetDead(true);
    MyInputManager::Instance().isInputEnable = false;
}

void Player::Revive() {
    // A second call for the same death does nothing.
    if (!isDead) return;
    isDead = false;
    PlayAni("Surf");
    HideEffect(kTrail);
    PlayRotationAni(true);

    CameraManager& cameras = CameraManager::Instance();
    cameras.SwithCamera(ECamera::GameRun, false, kReviveBlendSeconds);
    cameras.SwithCamera(ECamera::GameStart, true, kReviveBlendSeconds);
    RunWindows::Get().Open(RunWindow::Ready);

    // Undoes the fall begun in Dead. That is decided there by the type of death and here by the
    // owner, so a death that falls has to name its road piece, or gravity and the free camera
    // would stay.
    if (deadInfo->owner) {
        LockRigibodyY();
        deadInfo->owner->Revive();
        cameras.SetFollow(&Object());
    }
    if (deadInfo->ownerObj) deadInfo->ownerObj->Revive();
    NoteTeleport();
    playerMove->SetDead(false);
    // The rider waits in this state until StartGame sets it again.
    playerMove->isStart = false;
}

int Player::GetGameEndBetID() const {
    const auto& rows = GameEndConfigDataManager::Instance().GetAllItem();
    if (rows.empty()) return 1;
    // The first row needs no score, and the search stops at the first row out of reach, so rows
    // must be in rising order of Charm. The comparison is strict: with Charms of 0, 50 and 100, a
    // score of 50 still gives the first row and 51 the second.
    size_t reached = 0;
    while (reached + 1 < rows.size() && LoveValue > static_cast<float>(rows[reached + 1]->Charm)) ++reached;
    return rows[reached]->Id;
}

void Player::GameEndJumpOver(bool isLastRoad) {
    if (!isLastRoad) return;
    // Half the speed that RewardOverdownAction gives: 10 with the fallback of 20.
    playerMove->Speed = Tuning("EndJumpSpeed", 20) * 0.5f;
    const int bet = GetGameEndBetID();
    Log::Error("GameEndConfid id :" + std::to_string(bet));
    Log::Error("LoveValue :" + ToText(LoveValue));
    const Vec3 stop = GameEndManager::Instance().SetSlowdownBox(bet);
    // The display gets the rider's present z and the z where it will stop, so the brake has to be
    // set first to know the latter.
    RunHud::Get().StartReduceStore(Object().Position().z, stop.z);
}

void Player::GameOver() {
    CameraManager::Instance().SwithCamera(ECamera::GameEndJump, false, kEndBlendSeconds);
    CameraManager::Instance().SwithCamera(ECamera::GameEnd, true, kEndBlendSeconds);
    SoundManager::Instance().StopSound();

    EventParams report = SongParams();
    report.Set("game_duration", static_cast<float>(GameController::Instance().GameTimer));
    report.Set("star", GameManager::Instance().StarCount());
    AnalyticHelper::GameFinish(report);

    // Works out the row afresh, and matches the one that the brake was set for as long as the
    // score has not changed since the landing.
    GameEndManager::Instance().SetEffect(GetGameEndBetID());
    // The cheer waits for the one-second turn to finish, and the results window waits for a
    // further delay after that.
    TweenLocalRotation(*modelNode, kCheerAngles, 1).OnComplete(*this, [this] { Cheer(); });
    MyInputManager::Instance().isInputEnable = false;
    JumpEffActive(false);
}

void Player::Cheer() {
    PlayTriggerAni("Cheer");
    const auto showResults = [] {
        RunWindows::Get().Open(RunWindow::Results);
        CameraManager::Instance().SwithCamera(ECamera::GameEnd, false, kEndBlendSeconds);
    };
    Timer::Instance().AddTimeEvent({*this, Tuning("GameOverWaitTime", 3), showResults});
}

void Player::AddValue(int value) {
    // Clamping at both ends means that a negative value cannot take the score below 0, nor a late
    // item take it above 500.
    LoveValue = Clamp(LoveValue + LoveRate * static_cast<float>(value), 0.0f, kMostLove);
    // The sum of a perfect run's shares may fall a hair short of the whole.
    constexpr float kRoundingSlack = 0.01f;
    // A sum of 499.995 counts as 500, while a full 500 still truncates to 500.
    GameManager::Instance().SetScore(static_cast<int>(LoveValue + kRoundingSlack));
}

SceneObject* Player::FindEffect(std::string_view name) const {
    return EffectManager ? EffectManager->Find(name) : nullptr;
}

void Player::HideEffect(std::string_view name) {
    if (SceneObject* effect = FindEffect(name)) effect->SetActive(false);
}

void Player::PlayEffect(std::string_view name) {
    if (SceneObject* effect = FindEffect(name)) Restart(*effect);
}

// The effect's first child must have a Renderer and an ImageIndex with at least five textures, or
// the lookups throw. The texture is changed before the restart, so the effect begins with the new
// face.
void Player::PlayEffect(std::string_view name, bool isSmile) {
    const SceneObject* effect = FindEffect(name);
    if (!effect) return;
    const SceneObject& face = effect->Child(0);
    const int index = isSmile ? Random().Range(0, kSmilingFaces) : Random().Range(kSmilingFaces, kFaces);
    face.Require<Renderer>().OwnMaterial()->SetTexture(face.Require<ImageIndex>().texture2Ds.at(index));
    PlayEffect(name);
}

void Player::SetDengji(std::string_view name, int level) {
    const SceneObject* effect = FindEffect(name);
    // Level 0 shows the first child; a level outside the range hides them all.
    for (int i = 0; effect && i < effect->ChildCount(); ++i) effect->Child(i).SetActive(i == level);
}

void Player::JumpEffActive(bool active) {
    SceneObject* trail = FindEffect(kTrail);
    if (!trail) return;
    // The trail object itself is left as it is; just its sprays and wakes are switched, inactive
    // ones included.
    for (ParticleSystem* spray : trail->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        active ? spray->Play() : spray->Stop();
    }
    for (TrailRenderer* wake : trail->GetAllInChildren<TrailRenderer>(Inactive::Include)) wake->emitting = active;
}

void Player::GatherFlights() {
    // Without this effect the list stays empty, and PlayShiquEff answers null.
    shiqu = FindEffect("shiqu");
    if (!shiqu) return;
    for (BezierPos* flight : shiqu->GetAllInChildren<BezierPos>(Inactive::Include)) {
        flight->Object().SetActive(false);
        effList.emplace_back(flight);
    }
}

BezierPos* Player::PlayShiquEff() {
    if (effList.empty()) return nullptr;
    // The sparks cross the screen, so they must not travel with the rider.
    if (shiquIndex == 0) shiqu->SetParent(nullptr, Keep::Local);
    // Goes round the list in turn: three flights are handed out as 0, 1, 2, 0. One still in the
    // air is hidden and reused. The caller has to show it and call StartMove.
    BezierPos* flight = effList[shiquIndex++ % effList.size()];
    flight->Object().SetActive(false);
    return flight;
}

void Player::LockRigibodyY() {
    rigidBody->useGravity = false;
    rigidBody->freezeY = true;
    // Leftover falling speed is dropped, so that the next unlock starts from rest.
    rigidBody->verticalSpeed = 0;
}

void Player::UnlockRigibodyY() {
    rigidBody->useGravity = true;
    rigidBody->freezeY = false;
}

}  // namespace game::QV
