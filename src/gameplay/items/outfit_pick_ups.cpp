/*
 * Shows outfits and hair colours on the road and applies them to the rider on touch. For the
 * outfits, a derived Init calls InitOutfit, whose LoadModel asks Draw for a table row, builds and
 * fits its model, and lets OnModelLoaded colour it; Hit later passes the drawn row on through
 * PutOn. The spraying machine stands apart from that base: it draws only a colour and repaints a
 * model that it already has. Both kinds listen on the message bus, so what they show can change
 * before they are touched.
 */
#include "gameplay/items/outfit_pick_ups.hpp"

#include <algorithm>
#include <glm/matrix.hpp>
#include <optional>

#include "content/sound_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/message_bus.hpp"
#include "framework/game_log.hpp"
#include "framework/message_types.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/model_data.hpp"
#include "gameplay/effects/rt_mono.hpp"
#include "gameplay/effects/sound_tag_type.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/player/current_player.hpp"

namespace game {
namespace {

constexpr char kTintProperty[] = "_TintColor";

/// Outfits are modelled where they sit on the rider, and a board is many times the size of a hair style.
void FitToUnitCube(SceneObject& model) {
    // Measures each mesh in the model's own space, so the model's current place, turn and scale do
    // not affect the result.
    const Mat4 toModel = glm::inverse(model.WorldMatrix());
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Bounds part = renderer->mesh->Extent().Transformed(toModel * renderer->Object().WorldMatrix());
        // Starts from the first mesh's box, so that the bounds hold nothing but meshes.
        if (!bounds) bounds = part;
        bounds->Include(part.min);
        bounds->Include(part.max);
    }
    if (!bounds) return;
    const Vec3 size = bounds->Size();
    // The longest side becomes 1 and the proportions stay: a box of 4 by 2 by 1 is scaled by 0.25.
    const float scale = 1 / std::max({size.x, size.y, size.z});
    model.SetLocalScale(Vec3(scale));
    // Scaling also moves the centre, so the shift uses the scaled centre: at scale 0.25 a centre
    // at y = 3 needs y = -0.75.
    model.SetLocalPosition(-bounds->Centre() * scale);
}

/// Any colour but that of the rider's hair style and of the colour item before. If none is left, the first.
int DrawColor(const ObjItem& item) {
    // The item must already be in the colour list, or no predecessor is found and its colour is
    // not excluded. With colours 1 to 4, the rider on 2 and the predecessor on 3, the draw is
    // between 1 and 4.
    const ObjItem* previous = ObjItemManager::Instance().GetPreColorItem(item);
    std::vector<int> candidates;
    for (const auto& color : ActorHairColorDataManager::Instance().GetAllItem()) {
        const bool taken = color->Id == CurrentPlayer().DefColor || (previous && color->Id == previous->RandomColorID);
        if (!taken) candidates.push_back(color->Id);
    }
    return candidates.empty() ? 1 : candidates[Random().Range(0, static_cast<int>(candidates.size()))];
}

MaterialRef MaterialOfColor(const RTMono& parts, int colorId) {
    const std::vector<MaterialRef> materials = parts.FindObjectArray(kColorMaterials);
    // Colour ids count from 1 and the array from 0, so id 3 takes materials[2]. An id outside the
    // array gives null, which Paint answers by leaving the model as it is.
    return colorId >= 1 && colorId <= std::ssize(materials) ? materials[colorId - 1] : nullptr;
}

void Paint(SceneObject& model, const MaterialRef& material) {
    if (!material) return;
    for (auto* renderer : model.GetAllInChildren<MeshRenderer>()) renderer->SetMaterial(material);
}

void Tint(SceneObject* effect, const ActorHairColorData& row, float alpha) {
    // Includes inactive children, so an effect can be tinted before it is switched on. A null
    // effect is skipped.
    auto* renderer = effect ? effect->GetInChildren<Renderer>(Inactive::Include) : nullptr;
    // A colour text that cannot be parsed falls back to white.
    const Color color = Color::FromHex(row.Color).value_or(kWhite);
    if (renderer) renderer->OwnMaterial()->SetColor(kTintProperty, color.WithAlpha(alpha));
}

}  // namespace

REGISTER_COMPONENT(ObjBody);
REGISTER_COMPONENT(ObjHair);
REGISTER_COMPONENT(ObjSurfer);
REGISTER_COMPONENT(ObjPenfaji);

void OutfitPickUp::InitOutfit(const char* message) {
    ObjItem::Init();
    LoadModel();
    MessageBus::AddListener(message, *this, [this](const std::any&) {
        // Body and hair share the ChangeModel message, so the comparison keeps a change of one
        // from redrawing the other.
        if (WornId() != m_wornId) LoadModel();
    });
}

void OutfitPickUp::LoadModel() {
    // Model is cleared before anything can fail, so it stays null when no outfit or model row is
    // found.
    Destroy(std::exchange(Model, nullptr));
    m_wornId = WornId();
    const OutfitData* outfit = Draw();
    const auto model = outfit ? ModelDataManager::Instance().GetItem(outfit->Model) : nullptr;
    if (!model) return;
    Model = &model->CreateModel(m_holder);
    FitToUnitCube(*Model);
    OnModelLoaded();
}

void OutfitPickUp::Hit() {
    Object().SetActive(false);
    if (!itemData) return;
    // A model exists only if Draw returned a row, which is what lets each PutOn dereference its
    // outfit data unchecked.
    if (Model) PutOn();
    SoundManager::Instance().PlaySound(SoundTagType::Change);
    ObjItem::Hit();
}

void ObjBody::Init() { InitOutfit(EMessageType::ChangeModel); }
int ObjBody::WornId() const { return MyDataManager::PlayerSkinID.Get(); }
void ObjBody::PutOn() { CurrentPlayer().SetBody(*actorClothData); }

const OutfitData* ObjBody::Draw() {
    actorClothData = ActorClothDataManager::Instance().GetItem(ObjItemManager::Instance().GetBodyRandom());
    if (actorClothData) GameLog::Info("(data.Model){0}", actorClothData->Model);
    return actorClothData.get();
}

void ObjHair::Init() {
    // Registered before the outfit loads, because DrawColor looks up the predecessor through this
    // entry.
    ObjItemManager::Instance().AddColorItemList(*this);
    InitOutfit(EMessageType::ChangeModel);
}

int ObjHair::WornId() const { return MyDataManager::PlayerHairID.Get(); }

const OutfitData* ObjHair::Draw() {
    actorHairData = ActorHairDataManager::Instance().GetItem(ObjItemManager::Instance().GetHairRandom());
    return actorHairData.get();
}

void ObjHair::OnModelLoaded() {
    const auto* parts = Model->Get<RTMono>();
    if (!parts) return;
    RandomColorID = DrawColor(*this);
    // Uses the same id that PutOn looks up again, so the rider gets the colour that was on show.
    const MaterialRef dye = MaterialOfColor(*parts, RandomColorID);
    for (MeshRenderer* lock : Model->GetAllInChildren<MeshRenderer>()) Paint(lock->Object(), dye);
}

void ObjHair::PutOn() {
    const auto* parts = Model->Get<RTMono>();
    // The player receives the model's whole set of colour materials, besides the single one passed
    // to SetHair.
    if (parts) CurrentPlayer().HairArrMat = parts->FindObjectArray(kColorMaterials);
    CurrentPlayer().SetHair(*actorHairData, parts ? MaterialOfColor(*parts, RandomColorID) : nullptr);
}

void ObjSurfer::Init() { InitOutfit(EMessageType::ChangeSurfer); }
int ObjSurfer::WornId() const { return MyDataManager::PlayerSurferID.Get(); }
void ObjSurfer::PutOn() { CurrentPlayer().SetSurfer(*actorSurferData); }

const OutfitData* ObjSurfer::Draw() {
    actorSurferData = ActorSurferDataManager::Instance().GetItem(ObjItemManager::Instance().GetSurferRandom());
    return actorSurferData.get();
}

void ObjPenfaji::Init() {
    ObjItemManager::Instance().AddColorItemList(*this);
    ObjItem::Init();
    TurnAround(IsOnLeftLane());
    LoadModel();
    // Redraws at each message without comparing worn ids, since the choice of colour depends on
    // the rider's DefColor instead.
    MessageBus::AddListener(EMessageType::ChangeModel, *this, [this](const std::any&) { LoadModel(); });
}

void ObjPenfaji::LoadModel() {
    RandomColorID = DrawColor(*this);
    colorData = ActorHairColorDataManager::Instance().GetItem(RandomColorID);
    // Without a colour row the machine keeps its look, and Hit then skips the dyeing but still
    // gives the common response.
    if (!colorData) return;
    const auto& parts = Object().Require<RTMono>();
    Tint(parts.FindGameObject("特效颜色"), *colorData, 0.5f);
    Paint(Object().Require("model"), MaterialOfColor(parts, RandomColorID));
}

void ObjPenfaji::Hit() {
    if (colorData) {
        CurrentPlayer().SetHairColor(*colorData);
        // Tinted before ObjItem::Hit below plays the same effect node, and at full alpha, where
        // the machine's own effect has 0.5.
        Tint(CurrentPlayer().EffectManager->Find(itemData->EffectNode), *colorData, 1);
    }
    SoundManager::Instance().PlaySound(SoundTagType::Color);
    ObjItem::Hit();
}

}  // namespace game
