/*
 * Lays out a chain of nested first children at an even spacing and shows the leading part of it.
 * OnCreate gathers the links, UpdateHair sorts them into shown and folded ones, and Update
 * rebuilds the bounding box from the shown ones. A change of l therefore takes effect at the next
 * UpdateHair.
 */
#include "legacy_modes/hair_runner/hair_test.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/physics/hanging_chain.hpp"
#include "engine/scene/scene.hpp"
#include "framework/my_data_manager.hpp"

namespace game::hair {

namespace {
const bool kFresh = FreshStart::Keep(HairTest::chuckLength);
}

REGISTER_COMPONENT(HairTest);

void HairTest::OnCreate() {
    chuckLength = -MyDataManager::HairLength.Get();
    // The first link sits half a spacing from its parent, the others a full one: a saved length of
    // 0.4 gives x = -0.2, then -0.4 for each.
    for (SceneObject* link = &Object(); link; link = link->ChildCount() > 0 ? &link->Child(0) : nullptr) {
        const bool first = chuckTransforms.empty();
        chuckTransforms.emplace_back(link);
        const Vec3 at = link->LocalPosition();
        link->SetLocalPosition({first ? chuckLength * 0.5f : chuckLength, at.y, at.z});
    }
}

void HairTest::Init(float) {
    hairPhysics = Object().GetInParents<HangingChain>();
    if (!hairPhysics) return;
    if (ChainPlane* plane = FindComponent<ChainPlane>()) hairPhysics->AddPlane(*plane);
}

void HairTest::UpdateHair() {
    activeTransform.clear();
    activePosition.clear();
    for (size_t i = 0; i < chuckTransforms.size(); ++i) {
        SceneObject* link = chuckTransforms[i];
        if (!link) continue;
        // The bound is inclusive: l = 2 shows links 0, 1 and 2.
        if (static_cast<int>(i) <= l) {
            activeTransform.emplace_back(link);
            activePosition.push_back(link->Position());
            TweenScale(*link, {1, 1, 1}, 0.3);
        } else {
            TweenScale(*link, {0, 1, 0}, 0.1);
        }
    }
}

void HairTest::Update(float) {
    activeBound = Bounds::Around(Object().Position());
    for (const auto& link : activeTransform) {
        if (link) activeBound.Include(link->Position());
    }
}

}  // namespace game::hair
