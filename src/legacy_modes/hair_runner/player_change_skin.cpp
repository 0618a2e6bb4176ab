/*
 * Shows one hair style and one outfit on a model by turning on the children named by the stored
 * ids. The first frame remembers and shows the equipped pair; a later switch turns the remembered
 * piece off, shows the new one and remembers that instead. The shown hair's renderer is also
 * handed to the player controller, if there is one, which turns the hair on and off through it.
 */
#include "legacy_modes/hair_runner/player_change_skin.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/my_data_manager.hpp"
#include "legacy_modes/hair_runner/player_controller.hpp"

namespace game::hair {

REGISTER_COMPONENT(PlayerChangeSkin);

namespace {

void HandOverHair(SceneObject* hair) {
    PlayerController* controller = PlayerController::Instance;
    if (controller && hair) controller->CurrentHair = hair->GetInChildren<MeshRenderer>(Inactive::Include);
}

void Show(SceneObject* object) {
    if (object) object->SetActive(true);
}

}  // namespace

void PlayerChangeSkin::Fields(FieldList& fields) {
    fields("ClothesContent", ClothesContent)("HairContent", HairContent)("SkinnedMeshRenderers", SkinnedMeshRenderers);
    fields("State", State);
}

void PlayerChangeSkin::OnCreate() {
    Instance = this;
    if (State == EState::GetReward) _framePlayer = Object().Search("FemalePlayer");
}

// A settlement model looks the stored ids up again each time it is enabled. This turns pieces on
// but hides none, and leaves the remembered pieces as they are.
void PlayerChangeSkin::OnEnable() {
    if (State == EState::Settlement) ShowEquipped();
}

void PlayerChangeSkin::Init() {
    _lastHairObj = GetObjById(MyDataManager::PlayerHairID.Get(), EStoreType::Hair);
    _lastSkinObj = GetObjById(MyDataManager::PlayerSkinID.Get(), EStoreType::Pose);
    ShowEquipped();
    if (State == EState::Ingame) HandOverHair(_lastHairObj);
}

void PlayerChangeSkin::ShowEquipped() {
    Show(GetObjById(MyDataManager::PlayerHairID.Get(), EStoreType::Hair));
    Show(GetObjById(MyDataManager::PlayerSkinID.Get(), EStoreType::Pose));
}

SceneObject* PlayerChangeSkin::GetObjById(int id, EStoreType type) const {
    SceneObject* parent = nullptr;
    if (type == EStoreType::Hair) {
        parent = HairContent;
    } else if (type == EStoreType::Pose) {
        parent = ClothesContent;
    } else {
        Log::Info("检查类型:" + std::string(EnumName(type)));
        return nullptr;
    }
    return parent ? parent->Find(std::to_string(id)) : nullptr;
}

void PlayerChangeSkin::SetHeadHairObj() { HandOverHair(_lastHairObj); }

void PlayerChangeSkin::SwitchHairOrSkin(int id, EStoreType type) { Start(Switch(id, type)); }

void PlayerChangeSkin::HideAllchild(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        if (child->ActiveSelf()) child->SetActive(false);
    }
}

Routine PlayerChangeSkin::Switch(int id, EStoreType type) {
    co_await NextFrame{};
    co_await NextFrame{};
    const bool hair = type == EStoreType::Hair;
    // A reference, so that the assignment further down updates the member itself.
    Handle<SceneObject>& last = hair ? _lastHairObj : _lastSkinObj;
    SceneObject* content = hair ? HairContent.Get() : ClothesContent.Get();
    if (last) {
        last->SetActive(false);
    } else if (content) {
        // With no piece remembered, the one on show is unknown, so all are hidden. This also
        // serves the switch that follows an id without a child, which leaves null here.
        HideAllchild(*content);
    }
    last = GetObjById(id, type);
    Show(last);
    if (hair) HandOverHair(last);
    if (State == EState::GetReward) Show(_framePlayer);
}

}  // namespace game::hair
