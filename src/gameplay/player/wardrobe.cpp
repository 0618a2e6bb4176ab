/*
 * Turns table rows into visible parts of the rider. RefreshBodyAndHair looks up the stored ids,
 * with a fallback row, while the setters by id look up just that row; both end in the setters by
 * row, which record the id and swap the shown objects through Change. Hair takes a further step,
 * since its materials are read from the style's model and painted on after the swap. Each slot
 * keeps a list of the objects it shows, and that list is what the next swap hides.
 */
#include "gameplay/player/wardrobe.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/model_data.hpp"
#include "framework/tables/outfit_data.hpp"
#include "gameplay/effects/rt_mono.hpp"

namespace game {
namespace {

/// Hides what is worn, and shows in its place the objects that the row names.
void Change(std::vector<Handle<SceneObject>>& worn, SceneObject& parent, const OutfitData& row) {
    // Hiding comes first, so an object that both the old and the new row name ends up shown. The
    // exchange also empties the list for the walk to fill.
    for (SceneObject* node : std::exchange(worn, {})) node->SetActive(false);
    const auto names = Split(row.Node, ",");
    parent.Walk([&](SceneObject& node) {
        if (std::ranges::count(names, node.Name()) > 0) worn.emplace_back(&node);
    });
    for (SceneObject* node : worn) node->SetActive(true);
}

/// The stored id's row. A new version of the table may have dropped it: then the first row the player owns, else the
/// first row, so that the rider never goes without hair, clothes or a board.
template <class Manager>
auto StoredRow(int id) -> decltype(Manager::Instance().GetItem(id)) {
    const Manager& table = Manager::Instance();
    if (auto row = table.GetItem(id)) return row;

    const auto& rows = table.GetAllItem();
    const auto keyed = [&table](const auto& row) { return table.ContainsItem(row->Id); };
    const auto owned = std::ranges::find_if(rows, [&](const auto& row) { return keyed(row) && row->IsUnLock(); });
    const auto any = std::ranges::find_if(rows, keyed);
    // With rows 1, 2 and 3 of which only 3 is owned, this gives 3; with none owned, it gives 1.
    const auto found = owned != rows.end() ? owned : any;
    if (found == rows.end()) return nullptr;
    GameLog::Error("(Wardrobe) No {} row {}, wearing {}", table.TableName(), id, (*found)->Id);
    return *found;
}

}  // namespace

void Wardrobe::ListWardrobeFields(FieldList& fields) {
    fields("NodeParent", NodeParent)("SurferNodeParent", SurferNodeParent);
}

void Wardrobe::RefreshBodyAndHair() {
    if (const auto hair = StoredRow<ActorHairDataManager>(MyDataManager::PlayerHairID.Get())) SetHair(*hair, nullptr);
    if (const auto body = StoredRow<ActorClothDataManager>(MyDataManager::PlayerSkinID.Get())) SetBody(*body);
    if (const auto board = StoredRow<ActorSurferDataManager>(MyDataManager::PlayerSurferID.Get())) SetSurfer(*board);
}

void Wardrobe::SetHair(int id) {
    if (const auto row = ActorHairDataManager::Instance().GetItem(id)) SetHair(*row, nullptr);
}

void Wardrobe::SetBody(int id) {
    if (const auto row = ActorClothDataManager::Instance().GetItem(id)) SetBody(*row);
}

void Wardrobe::SetSurfer(int id) {
    if (const auto row = ActorSurferDataManager::Instance().GetItem(id)) SetSurfer(*row);
}

void Wardrobe::SetHair(const ActorHairData& row, MaterialRef material) {
    if (!NodeParent) return;
    if (!material) {
        // Must come before HairMaterial, which reads the DefColor and HairArrMat that this call
        // fills in.
        TakeHairColors(row);
        material = HairMaterial(DefColor);
    }
    ActorHair = row.Id;
    Change(CurrentHair, *NodeParent, row);
    PaintHair(material);
}

void Wardrobe::SetBody(const ActorClothData& row) {
    if (!NodeParent) return;
    ActorBody = row.Id;
    Change(CurrentBody, *NodeParent, row);
}

void Wardrobe::SetSurfer(const ActorSurferData& row) {
    if (!SurferNodeParent) return;
    ActorSurfer = row.Id;
    // CurrentSurfer starts out empty, so a board that the model itself shows would stay visible
    // beside the chosen one if Change alone did the hiding.
    for (SceneObject* board : SurferNodeParent->Children()) board->SetActive(false);
    Change(CurrentSurfer, *SurferNodeParent, row);
}

void Wardrobe::SetHairColor(const ActorHairColorData& row) { PaintHair(HairMaterial(row.Id)); }

void Wardrobe::TakeHairColors(const ActorHairData& row) {
    const auto modelRow = ModelDataManager::Instance().GetItem(row.Model);
    const Template model = modelRow ? modelRow->GetResGameObject() : Template{};
    if (!model) return;

    // The materials can only be read from a live object, so one copy is made for the reading and
    // destroyed again before this returns. Without a model or an RTMono, the colours taken earlier
    // stay.
    SceneObject& sample = model.Instantiate();
    if (const RTMono* parts = sample.Get<RTMono>()) {
        HairArrMat = parts->FindObjectArray(kColorMaterials);
        DefColor = row.DefColor;
    }
    DestroyNow(&sample);
}

MaterialRef Wardrobe::HairMaterial(int colorId) const {
    // Colour ids count from 1: id 3 is the material at index 2. An id outside the list gives null,
    // and PaintHair then leaves the hair as it is.
    return colorId >= 1 && colorId <= std::ssize(HairArrMat) ? HairArrMat[colorId - 1] : nullptr;
}

void Wardrobe::PaintHair(const MaterialRef& material) {
    if (!material) return;
    for (SceneObject* node : CurrentHair) {
        for (MeshRenderer* renderer : node->GetAllInChildren<MeshRenderer>()) renderer->SetMaterial(material);
    }
}

}  // namespace game
