/*
 * Keeps a chain's segments in one list and shows them from the root down as far as currentLength.
 * OnCreate fills the list, the first frame folds it away, and AddHair and CutHair then move the
 * boundary a segment at a time. A hit on the collider chain goes up to the runner's Character,
 * which cuts all the chains by the same number.
 */
#include "legacy_modes/hair_runner/dynamic_hair.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/hanging_chain.hpp"
#include "legacy_modes/hair_runner/character.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"

namespace game::hair {

REGISTER_COMPONENT(DynamicHair);

namespace {

constexpr Vec3 kFolded{0, 1, 1};

Character* RunnersCharacter() {
    PlayerController* controller = PlayerController::Instance;
    return controller ? controller->CharacterSc.Get() : nullptr;
}

}  // namespace

void DynamicHair::OnCreate() {
    const auto list = [this](SceneObject& object) {
        existHairObject.emplace_back(&object);
        _bonesPosV3.push_back(object.Position());
    };
    Object().Walk(list, Inactive::Include);
    hairPhysics = Object().GetInParents<HangingChain>();
    if (hairPhysics) hairPhysics->SetRoot(Object());
}

void DynamicHair::OnFirstFrame() {
    _isColliderNode = Object().Parent() && Object().Parent()->Name() == "BoneFollower";
    ResetHair();
}

void DynamicHair::Show(int index, bool shown) {
    SceneObject* segment = existHairObject[static_cast<size_t>(index)];
    if (!segment) return;
    segment->SetLocalScale(shown ? Vec3{1, 1, 1} : kFolded);
    // The collider chain also switches its folded segments off, so that hair which is gone cannot
    // be hit.
    if (_isColliderNode) segment->SetActive(shown);
}

void DynamicHair::ResetHair() {
    // Entry 0 is left out here and in Capacity: it is not counted as hair and is never folded.
    for (size_t i = 1; i < existHairObject.size(); ++i) {
        if (existHairObject[i]) existHairObject[i]->SetLocalScale(kFolded);
    }
    currentLength = 0;
    if (hairPhysics) {
        hairPhysics->elasticity = kElasticity;
        hairPhysics->damping = kDamping;
    }
}

void DynamicHair::AddHair(int count) {
    for (int i = 0; i < count; ++i) {
        if (currentLength >= Capacity()) return;
        // The length goes up before the call: from 3, segment 4 is shown.
        Show(++currentLength, true);
    }
}

void DynamicHair::CutHair(int count) {
    // The length goes down after its value is taken: from 4, segment 4 is hidden and 3 remain.
    for (int i = 0; i < count && currentLength > 0; ++i) Show(currentLength--, false);
}

void DynamicHair::HideAllChild(const SceneObject& segment) {
    if (!_isColliderNode) return;
    for (size_t i = 1; i < existHairObject.size(); ++i) {
        if (existHairObject[i].Get() != &segment) continue;
        // With 8 segments shown and a hit on segment 3, 5 are cut and the struck one stays. A hit
        // at or beyond the length gives 0 or less, which CutHair ignores.
        if (Character* character = RunnersCharacter()) character->ExecuteCutHair(currentLength - static_cast<int>(i));
        if (CMCameraManager::Instance) CMCameraManager::Instance->SetCameraDistance(0);
        return;
    }
}

void DynamicHair::HideAllChild() {
    Log::Info("当前法术" + std::to_string(currentLength));
    if (currentLength == 0) return Log::Info("秃");
    if (Character* character = RunnersCharacter()) character->ExecuteCutHair(currentLength);
}

}  // namespace game::hair
