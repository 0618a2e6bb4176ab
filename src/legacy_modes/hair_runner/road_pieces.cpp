/*
 * Turns road tiles into holes, starts the finish effects and merges meshes. On its first frame a
 * tile works out its lane and row from the number in its name, then asks the spawner whether that
 * spot is to be empty and how high the stair is there. If both agree, it hides itself, puts a box
 * collider in its place and notes the hole in the spawner's table.
 */
#include "legacy_modes/hair_runner/road_pieces.hpp"

#include <fmt/format.h>

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "framework/numbers.hpp"
#include "gameplay/run/game_controller.hpp"
#include "legacy_modes/hair_runner/const_data.hpp"
#include "legacy_modes/hair_runner/spawn_item.hpp"

namespace game::hair {

REGISTER_COMPONENT(RoadItem);
REGISTER_COMPONENT(RoadFinish);
REGISTER_COMPONENT(CombineMeshes);

namespace {

constexpr float kTallestFlatStep = 0.3f;
constexpr Vec3 kHoleSize{0.8f, 1.5f, 0.8f};

}  // namespace

float RoadItem::OffsetOf(int number) {
    if (number <= 0 || number > SpawnItem::kTilesPerPiece) return 0;
    // Integer division gives a whole row one offset: the first kLanes numbers get 1.5, the next
    // 0.5, then -0.5. Numbers start at 1, so without the - 1 the last tile of a row would slip
    // into the next.
    return 1.5f - static_cast<float>((number - 1) / SpawnItem::kLanes);
}

void RoadItem::OnFirstFrame() {
    const std::optional<int> parsed = TryParseInt(Object().Name());
    if (!parsed) Log::Info("This tile has no number: " + Object().Name());
    const int number = parsed.value_or(0);
    SceneObject* piece = Object().Parent();
    SpawnItem* spawner = SpawnItem::Instance;
    if (number <= 0 || !piece || !piece->Parent() || !spawner) return;

    const int slot = (number - 1) % SpawnItem::kLanes;
    // The spot comes from the number and the piece, not from the tile's own position: tile 1 of a
    // piece at z = 40 is at x = -2, z = 41.5.
    const Vec3 spot{static_cast<float>(slot - 2), 0, piece->LocalPosition().z + OffsetOf(number)};
    if (!spawner->DudgeRoadShouldEmpty(spot) || spawner->GetStairCurrentY(slot, spot.z) < kTallestFlatStep) return;

    Object().SetActive(false);
    GameController* clock = GameController::Find();
    SceneObject& hole = SceneObject::Create("HoleCollider", clock ? clock->NeedRecyleContent.Get() : nullptr);
    hole.SetTag(ConstData::HoleTag);
    hole.SetLocalPosition({spot.x, 0.5f, spot.z});
    hole.Add<BoxCollider>().SetSize(kHoleSize);
    // Holes are filed under their z, with the lane as its distance from the middle, not as a slot:
    // slot 4 is stored as 2.
    spawner->HoleOutDic[spot.z].push_back(static_cast<int>(spot.x));
}

void RoadFinish::Fields(FieldList& fields) { fields("FinishEffect", FinishEffect); }

void RoadFinish::PlayFinishEffect() {
    for (const auto& effect : FinishEffect) {
        if (effect) effect->Play();
    }
}

void CombineMeshes::CombineMeshe() {
    std::vector<MeshRenderer*> sources = Object().GetAllInChildren<MeshRenderer>();
    // The object's own renderer receives the result, so it must not be a source; an earlier result
    // would be merged in again.
    std::erase_if(sources, [this](const MeshRenderer* renderer) { return &renderer->Object() == &Object(); });
    Log::Info(fmt::format("{}____{}", sources.size(), sources.size()));

    std::vector<MeshPlacement> placements;
    std::vector<MaterialRef> materials;
    // Each mesh goes from its own space to the world and from there into this object's space, so
    // the result moves with the object.
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    for (MeshRenderer* source : sources) {
        // A source without a mesh is left out of both lists, which keeps each mesh and its
        // material at the same index. Its object is still switched off below.
        if (!source->mesh) continue;
        placements.push_back({source->mesh, toLocal * source->Object().WorldMatrix()});
        materials.push_back(source->SharedMaterial());
    }
    MeshRenderer& combined = Object().GetOrAdd<MeshRenderer>();
    combined.mesh = Mesh::Combine(placements, false);
    combined.SetMaterials(materials);
    for (MeshRenderer* source : sources) source->Object().SetActive(false);
    Object().SetActive(true);
}

}  // namespace game::hair
