/*
 * Turns colour ids into materials and puts the chosen colour on the runner. The three lists share
 * one picker, which clamps ids that are out of range and gives null for an empty list.
 * SetHairColor colours the head itself, and hands the trailing hair's material to the player
 * controller.
 */
#include "legacy_modes/hair_runner/hair_manager.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "legacy_modes/hair_runner/player_change_skin.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"

namespace game::hair {

REGISTER_COMPONENT(HairManager);

namespace {

/// Colour 1 is the first entry; 0 and below take the first too, and a large id the last entry that it may have.
MaterialRef Pick(const std::vector<MaterialRef>& materials, int colorId, int usable) {
    if (materials.empty()) return nullptr;
    // With 5 usable materials, id 3 gives index 2 and id 9 gives index 4; id 0 gives -1, which the
    // next line raises to 0.
    const int index = std::min(colorId, usable) - 1;
    return materials[static_cast<size_t>(std::max(index, 0))];
}

}  // namespace

void HairManager::Fields(FieldList& fields) {
    fields("HairColorMaterials", HairColorMaterials)("groundHairColorMaterials", groundHairColorMaterials);
    fields("HeadHairColorMaterials", HeadHairColorMaterials);
}

MaterialRef HairManager::GetMaterialByColorId(int colorId) const {
    // One fewer is usable than the list holds: of 5 materials, ids 4 and 5 both take index 3.
    return Pick(HairColorMaterials, colorId, static_cast<int>(HairColorMaterials.size()) - 1);
}

MaterialRef HairManager::GetGroundMaterialByColorId(int colorId) const {
    return Pick(groundHairColorMaterials, colorId, static_cast<int>(groundHairColorMaterials.size()));
}

MaterialRef HairManager::GetHeadHairMaterialByColorId(int colorId) const {
    return Pick(HeadHairColorMaterials, colorId, static_cast<int>(HeadHairColorMaterials.size()));
}

void HairManager::SetHairColor(int colorId) {
    if (colorId == _currentHairColorId) return;
    _currentHairColorId = colorId;
    PlayerController* controller = PlayerController::Instance;
    const MaterialRef head = GetHeadHairMaterialByColorId(colorId);
    // A hair renderer of her own comes first. Without one, the skin's renderers are coloured, but
    // only those active and enabled.
    if (controller && controller->CurrentHair) {
        controller->CurrentHair->SetMaterial(head);
    } else if (const PlayerChangeSkin* skin = controller ? controller->GetPlayerChangeSkin() : nullptr) {
        for (const auto& renderer : skin->SkinnedMeshRenderers) {
            if (renderer && renderer->ActiveAndEnabled()) renderer->SetMaterial(head);
        }
    }
    if (controller) controller->SetHairColorMaterial(GetMaterialByColorId(colorId));
}

}  // namespace game::hair
