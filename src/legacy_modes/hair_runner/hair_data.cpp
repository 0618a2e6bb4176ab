/*
 * Dresses a lock of road hair whenever it is enabled, makes it glow while double hair is on, and
 * returns it to the pool when its time is up. Pooled objects are used again, so colour, glow and
 * remaining life are set in OnEnable, while the animator and the double hair signal are hooked up
 * just once, in the first frame.
 */
#include "legacy_modes/hair_runner/hair_data.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/hair_runner/hair_manager.hpp"
#include "legacy_modes/hair_runner/item_pool.hpp"
#include "legacy_modes/hair_runner/my_timer.hpp"

namespace game::hair {

REGISTER_COMPONENT(HairData);

void HairData::Fields(FieldList& fields) {
    fields("HairColorId", HairColorId)("HairRender", HairRender)("Hairs", Hairs);
}

void HairData::OnFirstFrame() {
    animator = Object().Get<Animator>();
    GameManager::Instance().SwitchDoubleHiarAct.Connect(*this, [this](bool on) { SwitchDoubleHairFunc(on); });
}

void HairData::OnEnable() {
    if (HairManager::Instance) {
        const MaterialRef ground = HairManager::Instance->GetGroundMaterialByColorId(HairColorId);
        for (const auto& renderer : HairRender) {
            if (renderer && ground) renderer->SetMaterial(ground);
        }
    }
    // A lock put out in the middle of double hair has missed the signal, so it catches up here.
    if (GameManager::Instance().IsDoubleHair()) SwitchDoubleHairFunc(true);
    timeLeft = kLifeSeconds;
}

void HairData::Update(float dt) {
    const GameController* clock = GameController::Find();
    // Life runs down only during play: a pause, however long, takes nothing from it.
    if (!clock || !clock->IsPlay || GameManager::Instance().PauseGame) return;
    timeLeft -= dt;
    if (timeLeft <= 0) ItemPool::Return(Object());
}

void HairData::SetOutline(int width) {
    // All the hair on the road glows at once, so the width goes on the shared material: no renderer needs its own.
    for (const auto& renderer : HairRender) {
        const MaterialRef& material = renderer ? renderer->SharedMaterial() : nullptr;
        if (material) material->SetFloat("_OutlineWidth", static_cast<float>(width));
    }
}

void HairData::SwitchDoubleHairFunc(bool on) {
    if (on) {
        SetOutline(kOutlineWidth);
        if (animator) animator->SetTrigger("Open");
        return;
    }
    if (animator) animator->SetTrigger("Close");
    // The outline stays on while Close begins and is cleared by the timer. As the width sits on
    // the shared material, this clears it for the other locks of that material too.
    MyTimer::GetInstance().StartTimer(1, 1, *this, [this](TimerHandler&, const TimeEventArgs&) { SetOutline(0); });
}

void HairData::ResetTransform() {
    for (const auto& strand : Hairs) {
        if (!strand) continue;
        strand->SetLocalRotation(kNoRotation);
        strand->SetLocalScale({1, 1, 1});
        strand->SetLocalPosition({0, -0.3f, 0});
    }
}

}  // namespace game::hair
