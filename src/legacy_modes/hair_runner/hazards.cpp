/*
 * Runs the level's moving hazards and settles what a blade does to the hair. A saw's contact goes
 * one of two ways by the tag of what it touched: a hair segment loses the chain from there down
 * and the score follows the length left, while her body loses all the hair and the score drops to
 * zero. Scissors keep their own small state machine of sweep, turn and wait, whose ends Init works
 * out from where they were placed.
 */
#include "legacy_modes/hair_runner/hazards.hpp"

#include <glm/geometric.hpp>

#include "content/sound_manager.hpp"
#include "engine/animation/tween.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hanging_chain.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/delay.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/vibration.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/dynamic_hair.hpp"
#include "legacy_modes/hair_runner/hair_manager.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"

namespace game::hair {

REGISTER_COMPONENT(SawAni);
REGISTER_COMPONENT(SawColldierDecide);
REGISTER_COMPONENT(TempSawCollider);
REGISTER_COMPONENT(ScissorControl);
REGISTER_COMPONENT(SwingManager);

namespace {

Axis AxisOf(SawAni::ERotateType type) { return static_cast<Axis>(static_cast<int>(type)); }

// The enumerator doubles as the vector's index, so X, Y and Z must keep the values 0, 1 and 2: Z
// with 15 gives {0, 0, 15}.
Vec3 Along(SawAni::ERotateType type, float amount) {
    Vec3 vector{};
    vector[static_cast<int>(type)] = amount;
    return vector;
}

void CutSound() {
    Vibration::Vibrate(SawColldierDecide::kVibrationMs);
    SoundManager::Instance().PlaySound("cuthair", 1);
}

void FlagCameraDistance() {
    if (CMCameraManager::Instance) CMCameraManager::Instance->isCanChangeCameraDisatan = true;
}

}  // namespace

// The saw.

void SawAni::Fields(FieldList& fields) {
    fields("_saw", _saw)("_rotateSaw", _rotateSaw)("_needMoveSaw", _needMoveSaw)("_targetDistance", _targetDistance);
    fields("_duration", _duration)("_ratateRate", _ratateRate)("_rotateType", _rotateType)("_moveType", _moveType);
}

void SawAni::OnFirstFrame() {
    if (!_needMoveSaw || !_saw) return;
    // The saved value replaces the duration of one leg, so a larger one makes a slower saw. A
    // negative value leaves the saw's own _duration in force.
    if (const float speed = MyDataManager::SawMoveSpeed.Get(); speed >= 0) _duration = speed;
    TweenLocalPosition(*_saw, AxisOf(_moveType), _targetDistance, _duration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Loop::Yoyo);
}

void SawAni::Update(float) {
    // A fixed turn a frame, whatever the frame's length.
    if (_rotateSaw) _rotateSaw->Rotate(Along(_rotateType, _ratateRate));
}

void SawColldierDecide::HideAllChild(SceneObject& segment) {
    for (SceneObject* link = &segment; link; link = link->ChildCount() > 0 ? &link->Child(0) : nullptr) {
        link->SetActive(false);
    }
}

// Unlike HideAllChild, this leaves the links active and only flattens them along x.
void SawColldierDecide::CutAllChildHair(SceneObject& segment) {
    for (SceneObject* link = &segment; link; link = link->ChildCount() > 0 ? &link->Child(0) : nullptr) {
        link->SetLocalScale({0, 1, 1});
    }
}

void SawColldierDecide::Burst(Vec3 position) {
    const SpawnItem* spawner = SpawnItem::Instance;
    const auto found =
        spawner ? spawner->AllItemDic.find("HairEffect") : std::map<std::string, Template>::const_iterator{};
    // The null test has to come first: without a spawner, found is an empty iterator that must not
    // be compared with anything.
    if (!spawner || found == spawner->AllItemDic.end() || !found->second) return;
    SceneObject& burst = ItemPool::Take(found->second, nullptr, position);
    burst.SetLocalEuler({0, 180, 0});
    if (HairManager::Instance) {
        const MaterialRef colour =
            HairManager::Instance->GetMaterialByColorId(HairManager::Instance->CurrentHairColorId());
        // A pooled burst may still wear the colour of its last use, so it is given the current
        // hair colour each time one is available.
        if (auto* particles = burst.GetInChildren<ParticleSystem>(); particles && colour)
            particles->SetMaterial(colour);
    }
    // The delay is tied to the burst itself, and the capture refers to that object rather than to
    // a local of this call.
    After(2, burst, [&burst] { ItemPool::Return(burst); });
}

void SawColldierDecide::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.Tag() == ConstData::HairBoneTag) {
        const SpawnItem* spawner = SpawnItem::Instance;
        // Only the sound, the vibration and the burst hang on the effect's template; the cut below
        // happens without it.
        if (spawner && spawner->AllItemDic.contains("HairEffect") && spawner->AllItemDic.at("HairEffect")) {
            CutSound();
            Burst(touched.Position());
        }
        DynamicHair* chain = touched.GetInParents<DynamicHair>();
        if (!chain) return;
        FlagCameraDistance();
        chain->HideAllChild(touched);
        // The length is read after the cut, and the score is set from it rather than added to.
        GameManager::Instance().SetScore(chain->GetCurrentLength() * ConstData::SingleHairScore);
        return;
    }
    if (touched.Tag() != ConstData::PlayerTag) return;

    CutSound();
    // Inactive children count too, so hair that is switched off is still found.
    DynamicHair* chain = touched.GetInChildren<DynamicHair>(Inactive::Include);
    if (!chain) return MetBareHead();
    // Taken before the cut, because both the character's cut and the bare-head test at the end
    // need the length she had on contact.
    const int length = chain->GetCurrentLength();
    FlagCameraDistance();
    // The cut goes through the character when there is one, and straight to the chain otherwise.
    if (PlayerController* controller = PlayerController::Instance; controller && controller->CharacterSc) {
        controller->CharacterSc->ExecuteCutHair(length);
    } else {
        chain->CutHair(length);
    }
    Burst(touched.Position());
    GameManager::Instance().SetScore(0);
    if (length == 0) MetBareHead();
}

void TempSawCollider::OnFirstFrame() {
    if (auto* physics = Object().Get<HangingChain>()) physics->SetEnabled(false);
}

// Scissors.

void ScissorControl::Fields(FieldList& fields) {
    fields("ScissorType", ScissorType)("_moveSpeed", _moveSpeed)("_dealyTime", _dealyTime);
}

// This clears both ends of the sweep, so Init has to run after the object is enabled, or its range
// is lost.
void ScissorControl::OnEnable() {
    _currentPosx = 0;
    _targetPosx = 0;
    _scissorIsLeft = true;
}

// The placed x becomes the right end of the sweep, and the type sets how far left it reaches: a
// FiveTrackScissor placed at x = 2 sweeps down to -2. Types not listed keep the range and movement
// flag they had.
void ScissorControl::Init() {
    Log::Info("当前剪刀类型 " + std::string(EnumName(ScissorType)));
    const float x = Object().LocalPosition().x;
    _currentPosx = x;
    switch (ScissorType) {
        case EItemType::SingleTrackScissorOrientationRight:
        case EItemType::SingleTrackScissor: _isCanMove = false; break;
        case EItemType::DoubleTrackScissor:
            _isCanMove = true;
            _targetPosx = x - 1;
            break;
        case EItemType::ThreeTrackScissor:
            _isCanMove = true;
            _targetPosx = x - 2;
            break;
        case EItemType::FiveTrackScissor:
            _isCanMove = true;
            _targetPosx = x - 4;
            break;
        default: break;
    }
}

void ScissorControl::Update(float dt) {
    if (!_isCanMove) return;
    if (_timer > 0) {
        _timer -= dt;
        return;
    }
    Vec3 at = Object().LocalPosition();
    if (_scissorIsLeft) {
        // The position is tested before the step, so the scissors may pass the end by up to one
        // step and turn on the following frame.
        if (at.x >= _targetPosx) {
            at.x -= _moveSpeed * dt;
            return Object().SetLocalPosition(at);
        }
        // They turn about first and then wait out _dealyTime, already facing the way back.
        Object().SetLocalEuler({0, 180, 0});
        _timer = _dealyTime;
        _scissorIsLeft = false;
        return;
    }
    if (at.x <= _currentPosx) {
        at.x += _moveSpeed * dt;
        return Object().SetLocalPosition(at);
    }
    Object().SetLocalEuler({0, 0, 0});
    _timer = _dealyTime;
    _scissorIsLeft = true;
}

// The swing.

void SwingManager::OnEnable() {
    if (!seatTrs) return;
    // Set on every enable, so a seat left in mid-swing by an earlier use starts from the same
    // pose.
    seatTrs->SetLocalPosition({0, 5, 0});
    seatTrs->SetLocalEuler({0, -90, -180});
}

}  // namespace game::hair
