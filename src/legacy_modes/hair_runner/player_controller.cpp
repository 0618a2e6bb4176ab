/*
 * Drives the runner through a run: a change of state sets animation flags, body locks, sound, the
 * run's clock and the windows, and auto-play steers her along the chart. The first frame finds the
 * body child and its parts, on which the later moves and locks work; without them those do
 * nothing. Auto-play reads the chart through one index and turns lane slots into sideways tweens
 * of the body child, while a fall sinks the object itself. A fall also parks the camera on a
 * marker, which the revive call takes away again.
 */
#include "legacy_modes/hair_runner/player_controller.hpp"

#include <set>

#include "content/sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hanging_chain.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/virtual_camera.hpp"
#include "engine/scene/delay.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/table_parser.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_windows.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/end_trail_hair.hpp"
#include "legacy_modes/hair_runner/player_change_skin.hpp"
#include "legacy_modes/hair_runner/spawn_item_types.hpp"
#include "sdk/analytics/event_analytics.hpp"

namespace game::hair {

REGISTER_COMPONENT(PlayerController);

namespace {

const bool kFresh = FreshStart::Keep(PlayerController::Player_Speed);

constexpr double kLaneSeconds = 0.3;
constexpr double kToMiddleSeconds = 1;
constexpr double kSinkSeconds = 0.5;
constexpr float kSinkDepth = 3;
constexpr double kUnfoldAfterSeconds = 2;
constexpr double kReviveAfterFallSeconds = 1;

/// How far ahead of the clock auto-play looks at a row, in milliseconds.
constexpr float kLookAheadMs = 500;

/// The tilt of a swing's seat for each lane away from the middle.
constexpr float kSeatDegreesPerLane = 15.5f;

}  // namespace

void PlayerController::Fields(FieldList& fields) {
    fields("hairPlaneCollider", hairPlaneCollider)("LongHair", LongHair);
    fields("NeedChangeHairColorHairMaterials", NeedChangeHairColorHairMaterials)("EndTrailHair", endTrailHair);
    fields("MagnetEffect", MagnetEffect);
}

void PlayerController::OnFirstFrame() {
    _controllerChild = Object().Find("FemalePlayer");
    CharacterSc = Object().Get<Character>();
    // Idle is recorded without further effects, so it can be set before the animator and the body
    // are found.
    SetPlayerState(EPlayerState::Idle);
    if (_controllerChild) {
        _playerAnimator = _controllerChild->Get<Animator>();
        _rigifbody = _controllerChild->Get<Rigidbody>();
        _headPoint = _controllerChild->Search("HeadPoint");
        _rayPoint = _controllerChild->Search("Ray");
        _starPoint = _controllerChild->Search("StarPoint");
    }
    if (endTrailHair) endTrailHair->Object().SetActive(false);
    const TextAsset& chart = GameManager::Instance().SongNoteAsset;
    // A missing chart gives an empty list, and auto-play then returns at once. Notes handed over
    // through SetNotes before this frame are replaced here.
    _readNotes = chart ? TableParser::ParseValue<NoteData>(*chart) : std::vector<std::shared_ptr<NoteData>>{};
    // This comes last because it needs the rigid body found above; any earlier it would do
    // nothing.
    LockRigibodyY();
}

// The new state is stored before its effects run, so code that they call already reads it. Nothing
// checks for a repeat: setting the same state again plays its effects again. Run leaves the height
// lock as it is, so a caller that wants her free to rise or drop has to unlock it.
void PlayerController::SetPlayerState(EPlayerState state) {
    const EPlayerState old = std::exchange(_playerState, state);
    GameController* clock = GameController::Find();
    switch (state) {
        case EPlayerState::Run:
            if (old == EPlayerState::Swing && _playerAnimator) _playerAnimator->SetBool("Swing", false);
            // A swing switches this collider off, so going back to running has to switch it on.
            if (hairPlaneCollider) hairPlaneCollider->SetEnabled(true);
            if (_playerAnimator) _playerAnimator->SetBool("Run", true);
            break;
        case EPlayerState::Swing:
            if (hairPlaneCollider) hairPlaneCollider->SetEnabled(false);
            LockRigibodyY();
            if (_playerAnimator) _playerAnimator->SetBool("Swing", true);
            break;
        case EPlayerState::Final:
            LockRigibodyY();
            SoundManager::Instance().PlaySound("final", 1);
            SetPlayerXToZero();
            break;
        case EPlayerState::LieDown: return LieDown();
        case EPlayerState::Bareheaded:
            if (clock) clock->IsPlay = false;
            Causeofdeath = ECauseofdeath::Saw;
            if (_playerAnimator) _playerAnimator->SetTrigger("Dance0");
            RunWindows::Get().Open(RunWindow::Revive);
            break;
        case EPlayerState::Fall: return FallOff();
        case EPlayerState::None:
        case EPlayerState::Idle: break;
    }
}

/// The end of the road: the run is reported and its clock stopped, and a moment later her hair unfolds.
void PlayerController::LieDown() {
    GameController* clock = GameController::Find();
    if (_playerAnimator) _playerAnimator->SetTrigger("Dance0");
    const SongPtr song = GameManager::Instance().CurrentSongData();
    // The report goes out before the clock is reset; after that, game_duration would read 0.
    sdk::EventAnalytics::Get().Track("game_finish",
                                     {{"song_id", song ? song->SongId : 0},
                                      {"song_name", song ? song->Name : std::string()},
                                      {"game_duration", static_cast<float>(clock ? clock->GameTimer : 0)},
                                      {"star", GameManager::Instance().StarCount()}});
    if (clock) {
        clock->IsPlay = false;
        clock->GameTimer = 0;
    }
    After(kUnfoldAfterSeconds, *this, [this] {
        HideLongHair();
        if (endTrailHair) endTrailHair->ShowEndTrailUnfold();
        // Two seconds pass before this runs, so the controller is looked up again instead of
        // relying on the earlier pointer.
        if (GameController* game = GameController::Find()) game->UnfoldHair();
    });
}

/// Through a hole: she sinks, the music stops, and the revive is offered once she is gone.
void PlayerController::FallOff() {
    if (GameController* clock = GameController::Find()) clock->IsPlay = false;
    LockRigibodyY();
    if (_controllerChild) {
        if (auto* capsule = _controllerChild->Get<CapsuleCollider>()) capsule->SetEnabled(false);
    }
    Causeofdeath = ECauseofdeath::Fall;
    // From a height of 0.5 she ends at -2.5 after half a second, well inside the one second before
    // the revive window opens.
    TweenPosition(Object(), Axis::Y, Object().Position().y - kSinkDepth, kSinkSeconds);
    SoundManager::Instance().PauseMusic();
    PlayerFail();
    After(kReviveAfterFallSeconds, *this, [] { RunWindows::Get().Open(RunWindow::Revive); });
}

// The text is read character by character, so separators do not matter and digits above 4 are
// dropped: "4,1,13" gives 1, 3, 4, the 13 counting as 1 and 3.
std::vector<int> PlayerController::GetIntArrayByString(const std::string& text) {
    std::set<int> digits;
    for (const char c : text) {
        if (c >= '0' && c <= '4') digits.insert(c - '0');
    }
    return {digits.begin(), digits.end()};
}

// Slots lie one unit apart around the middle slot 2: slot 0 is x = -2 and slot 4 is x = 2.
void PlayerController::MoveToSlot(int slot) {
    if (_controllerChild) TweenLocalPosition(*_controllerChild, Axis::X, static_cast<float>(slot - 2), kLaneSeconds);
}

void PlayerController::AutoRun(EPlayerState state) {
    if (_currentReadIndex < 0 || _currentReadIndex >= static_cast<int>(_readNotes.size())) return;
    // Cleared before the time check, so a call that finds no row due leaves nothing behind from
    // the row before.
    _emptyIndex = _rewardIndex = _swingIndex = _sawIndex = _halfSawIndex = _holeIndex = _magnetIndex = -1;

    const NoteData& row = *_readNotes[static_cast<size_t>(_currentReadIndex)];
    const GameController* clock = GameController::Find();
    const double nowMs = clock ? clock->GameTimer * 1000 : 0;
    // A row with StartTime 3000 is taken from 2.5 seconds on the clock. If several rows are due,
    // each call takes the next one.
    if (nowMs + kLookAheadMs < row.StartTime) return;

    lines.clear();
    for (const auto cell : Split(row.Line, ",")) lines.emplace_back(cell);
    // A cell's place in the row is its slot, and text that is no number counts as 0. When two
    // cells hold the same kind, the later slot wins.
    for (int slot = 0; slot < static_cast<int>(lines.size()); ++slot) {
        switch (static_cast<EItemType>(TryParseInt(lines[static_cast<size_t>(slot)]).value_or(0))) {
            case EItemType::Hair: _rewardIndex = slot; break;
            case EItemType::LargeSwing: _swingIndex = slot; break;
            case EItemType::Gear:
                _sawIndex = slot;
                // The lane to dodge to: a gear in the middle sends her to slot 3, one elsewhere
                // sends her to the middle.
                _emptyIndex = slot == 2 ? 3 : 2;
                break;
            case EItemType::Gear_Half:
                _halfSawIndex = slot;
                // A half gear names a way out for slots 1 to 3; for another slot _emptyIndex keeps
                // what an earlier cell gave it, or -1.
                if (slot == 1) _emptyIndex = 3;
                if (slot == 2) _emptyIndex = 0;
                if (slot == 3) _emptyIndex = 1;
                break;
            case EItemType::Hole: _holeIndex = slot; break;
            case EItemType::Magnet: _magnetIndex = slot; break;
            default: break;
        }
    }
    // The row counts as read whatever the state, so rows that come due outside Run and Swing are
    // passed over, not saved up.
    ++_currentReadIndex;

    if (state == EPlayerState::Swing) {
        if (_rewardIndex >= 0 && _swingChair) {
            // A reward in slot 4 tilts the seat by (4 - 2) × 15.5 = 31 degrees, one in slot 0 by
            // -31.
            const Vec3 seat{static_cast<float>(_rewardIndex - 2) * kSeatDegreesPerLane, -90, -180};
            TweenLocalRotation(*_swingChair, seat, kLaneSeconds);
        }
        return;
    }
    if (state != EPlayerState::Run) return;

    if (_swingIndex >= 1 && !AutoRunMagnet) MoveToSlot(_swingIndex);
    const bool danger = _holeIndex >= 0 || _halfSawIndex >= 0 || _sawIndex >= 0;
    // AutoRunMagnet changes her aim. Without it she heads for a magnet first and for hair second;
    // with it she leaves both alone and moves just when the row holds a danger and names a lane to
    // dodge to. A magnet in slot 0 is not chased.
    if (_magnetIndex >= 1 && !AutoRunMagnet) {
        MoveToSlot(_magnetIndex);
    } else if (_rewardIndex >= 0 && !AutoRunMagnet) {
        MoveToSlot(_rewardIndex);
    } else if (AutoRunMagnet && _emptyIndex >= 0 && danger) {
        MoveToSlot(_emptyIndex);
    }
}

void PlayerController::SetPlayerXToZero() {
    if (_controllerChild) TweenLocalPosition(*_controllerChild, Axis::X, 0, kToMiddleSeconds);
}

void PlayerController::SetChildV3(Vec3 localPosition) {
    if (_controllerChild) _controllerChild->SetLocalPosition(localPosition);
}

void PlayerController::SetKinematic(bool kinematic) {
    // A repeated call must stop here: a second true would save the gravity that is already
    // switched off, and letting go would then leave her without it.
    if (!_rigifbody || kinematic == m_kinematic) return;
    m_kinematic = kinematic;
    // A kinematic body does not fall; letting it go gives it back the gravity that it had.
    if (kinematic) m_gravityBeforeKinematic = std::exchange(_rigifbody->useGravity, false);
    if (!kinematic) _rigifbody->useGravity = m_gravityBeforeKinematic;
}

void PlayerController::SetChair(SceneObject* seat, float poleLength) {
    _swingChair = seat;
    _swingPoleLength = poleLength;
}

void PlayerController::SetHairColorMaterial(const MaterialRef& material) {
    for (const auto& renderer : NeedChangeHairColorHairMaterials) {
        // Hair that is hidden at this moment is skipped and keeps the material it has.
        if (renderer && renderer->Object().ActiveInHierarchy()) renderer->SetMaterial(material);
    }
}

void PlayerController::HideLongHair() {
    for (const auto& hair : LongHair) {
        if (hair) hair->SetActive(false);
    }
}

void PlayerController::ShowMagnetEffct() {
    if (MagnetEffect) MagnetEffect->Play();
}

void PlayerController::HideMagnetEffect() {
    if (MagnetEffect) MagnetEffect->Stop();
}

// The camera is given a fresh marker at her body's position to follow, so the sinking body no
// longer pulls it along. The previous marker is destroyed first, so that repeated falls do not
// pile them up. Without a camera or a body, nothing changes.
void PlayerController::PlayerFail() {
    CMCameraManager* cameras = CMCameraManager::Instance;
    VirtualCamera* camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera || !_controllerChild) return;
    Destroy(m_fallMarker.Get());
    SceneObject& marker = SceneObject::Create("FallPoint");
    marker.SetPosition(_controllerChild->Position());
    m_fallMarker = &marker;
    camera->follow = &marker;
}

void PlayerController::SetReviveCamera() {
    CMCameraManager* cameras = CMCameraManager::Instance;
    // The camera is turned back to her body before the marker goes, so it is not left following a
    // destroyed object.
    if (VirtualCamera* camera = cameras ? cameras->CurrentCamera() : nullptr) camera->follow = _controllerChild;
    Destroy(m_fallMarker.Get());
}

void PlayerController::ShowCurrentHair(bool shown) {
    if (CurrentHair) CurrentHair->Object().SetActive(shown);
}

PlayerChangeSkin* PlayerController::GetPlayerChangeSkin() {
    // The flag, not the handle, tells that the search was made: a runner without the component is
    // searched once, and a component added after that is not found.
    if (!std::exchange(m_lookedForChangeSkin, true)) _playerChangeSkin = Object().Get<PlayerChangeSkin>();
    return _playerChangeSkin;
}

void PlayerController::LockRigibodyY() {
    if (_rigifbody) _rigifbody->freezeY = true;
}

void PlayerController::UnlockRigibodyY() {
    if (_rigifbody) _rigifbody->freezeY = false;
}

// Saves the body's local height for SetPlayerY, which puts it back and keeps x and z. Without this
// call first, SetPlayerY restores whatever PlayerBeforeStairY holds, which is 0 at the start.
void PlayerController::GetPlayerY() {
    if (_controllerChild) PlayerBeforeStairY = _controllerChild->LocalPosition().y;
}

void PlayerController::SetPlayerY() {
    if (!_controllerChild) return;
    const Vec3 at = _controllerChild->LocalPosition();
    _controllerChild->SetLocalPosition({at.x, PlayerBeforeStairY, at.z});
}

void PlayerController::ClearDoubleHair() {
    Log::Info("MyTimer.GetInstance().StartTimer(5,5,(a,b)=>");
    GameManager::Instance().SetIsDoubleHair(false);
}

}  // namespace game::hair
