/*
 * Passes growth and cuts on to all the hair chains below this object, which are looked up afresh
 * on each call, inactive ones included. The chains keep their own lengths, so nothing is counted
 * here and HairLength asks them. On the UI screen the model grows by itself, through GrowForShow.
 */
#include "legacy_modes/hair_runner/character.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/device/input.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/cm_camera_manager.hpp"
#include "legacy_modes/hair_runner/dynamic_hair.hpp"

namespace game::hair {

REGISTER_COMPONENT(Character);

namespace {

constexpr int kShowFrames = 6;
constexpr int kCutsToBald = 10;

}  // namespace

std::vector<DynamicHair*> Character::LookUpHairs() { return Object().GetAllInChildren<DynamicHair>(Inactive::Include); }

void Character::Fields(FieldList& fields) { fields("CurrentPlayerScene", CurrentPlayerScene)("animator", animator); }

void Character::OnCreate() { Log::Info("dynamicHairs" + std::to_string(LookUpHairs().size())); }

void Character::OnFirstFrame() {
    if (CurrentPlayerScene != EPlyaerScene::UI) return;
    Log::Info("CharacterStart ");
    Start(GrowForShow());
}

Routine Character::GrowForShow() {
    for (int frame = 0; frame < kShowFrames; ++frame) {
        // Waiting before each growth keeps even the first one clear of the frame in which it was
        // started, when a chain's own first frame may still set its length back to 0.
        co_await NextFrame{};
        ExecuteAddHair(1);
    }
}

void Character::Update(float) {
    if (Input::KeyPressed(Input::Key{' '})) ExecuteAddHair(1);
}

void Character::ExecuteAddHair(int count) {
    const int grown = GameManager::Instance().IsDoubleHair() ? 2 * count : count;
    for (DynamicHair* hair : LookUpHairs()) hair->AddHair(grown);
    if (CMCameraManager::Instance) CMCameraManager::Instance->SetCameraDistance(1);
}

void Character::ExecuteCutHair(int count) {
    for (DynamicHair* hair : LookUpHairs()) hair->CutHair(count);
}

void Character::InitializeHair() {
    // Ten cuts of ten take up to 100 segments off each chain; a shorter one stops at 0.
    for (int i = 0; i < kCutsToBald; ++i) ExecuteCutHair(kCutsToBald);
}

void Character::PlayAnim(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

int Character::HairLength() {
    int longest = 0;
    for (const DynamicHair* hair : LookUpHairs()) longest = std::max(longest, hair->GetCurrentLength());
    return longest;
}

}  // namespace game::hair
