/*
 * Slides a stage between two ends and fades the edge items to match its heading. The controller
 * announces the coming direction through the spawner's SwitchMoveStageMaterialAction, and each
 * item that found a spawner on its first frame listens there. Items need Init before they respond,
 * since it finds the renderer and sets the side that the fade depends on.
 */
#include "legacy_modes/hair_runner/move_stage.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/delay.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"

namespace game::hair {

REGISTER_COMPONENT(MoveStageController);
REGISTER_COMPONENT(MoveStageItem);

void MoveStageController::Update(float dt) {
    if (!isCanMove) return;
    // A wider stage stops sooner: Width 1 travels from -2 to 2, Width 3 from -2 to 0.
    const float right = 3.0f - static_cast<float>(Width);
    constexpr float kLeft = -2;
    Vec3 at = Object().Position();
    at.x = Clamp(at.x + (_moveRight ? _speed : -_speed) * dt, kLeft, right);
    Object().SetPosition(at);

    const bool atRight = at.x >= right;
    const bool atLeft = at.x <= kLeft;
    if (!atRight && !atLeft) return;
    SpawnItem* spawner = SpawnItem::Instance;
    // The argument is the direction it will take next: true at the left end, where it is about to
    // head right.
    if (spawner && !spawner->SwitchMoveStageMaterialAction.Empty()) spawner->SwitchMoveStageMaterialAction(atLeft);
    // It waits at the end, and then heads back.
    if (std::exchange(m_turning, true)) return;
    // Only the first frame at an end gets here, so one timer runs per stop. Direction and flag
    // change together when it fires.
    After(MoveStageDelayTime, *this, [this, atLeft] {
        _moveRight = atLeft;
        m_turning = false;
    });
}

void MoveStageItem::OnCreate() {
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int i = 0; i < renderer->MaterialCount(); ++i) {
            const MaterialRef& material = renderer->OwnMaterial(i);
            // A material already met in another slot or renderer is set up just once.
            if (std::ranges::find(materials, material) != materials.end()) continue;
            material->SetFloat("_SrcBlend", 5);
            material->SetFloat("_DstBlend", 10);
            material->SetFloat("_ZWrite", 0);
            material->blend = Blend::Alpha;
            material->SetWritesDepth(false);
            material->SetKeyword("_ALPHATEST_ON", false);
            material->SetKeyword("_ALPHABLEND_ON", true);
            material->SetKeyword("_ALPHAPREMULTIPLY_ON", false);
            material->SetRenderQueue(3010);
            materials.push_back(material);
        }
    }
}

void MoveStageItem::OnFirstFrame() {
    if (SpawnItem* spawner = SpawnItem::Instance) {
        spawner->SwitchMoveStageMaterialAction.Connect(*this, [this](bool right) { SwitchMaterial(right); });
    }
}

MoveStageItem& MoveStageItem::Init(int index, float startTime, bool edge, bool right, int width) {
    Index = index;
    StartTime = startTime;
    isEdge = edge;
    isRight = right;
    Width = width;
    _meshRender = Object().GetInChildren<MeshRenderer>(Inactive::Include);
    // The two slots swap order by kind: slot 1 gets the higher queue on an edge item, slot 0 on
    // the others.
    if (_meshRender && _meshRender->MaterialCount() >= 2) {
        _meshRender->OwnMaterial(1)->SetRenderQueue(edge ? 3010 : 3009);
        _meshRender->OwnMaterial(0)->SetRenderQueue(edge ? 3009 : 3010);
    }
    return *this;
}

void MoveStageItem::SwitchMaterial(bool headingRight) {
    if (!isEdge || !_meshRender || _meshRender->MaterialCount() < 2) return;
    const MaterialRef material = _meshRender->OwnMaterial(1);
    // An edge shows when its side matches the heading: going right, the right edge fades to 1 and
    // the left to 0.
    const float to = isRight == headingRight ? 1 : 0;
    // The running fade is stopped so that two never write the same colour, and the new one starts
    // from the alpha it had reached.
    _fadeTween.Kill();
    const Color from = material->GetColor();
    _fadeTween = TweenValue(*this, from.a, to, 1, [material](float alpha) {
        Color colour = material->GetColor();
        colour.a = alpha;
        material->SetColor(colour);
    });
}

void MoveStageItem::OnDisable() {
    _fadeTween.Kill();
    // Leaves the overlay fully transparent, so the next use does not begin with a half-finished
    // fade.
    if (_meshRender && _meshRender->MaterialCount() >= 2) _meshRender->OwnMaterial(1)->SetColor({1, 1, 1, 0});
}

}  // namespace game::hair
