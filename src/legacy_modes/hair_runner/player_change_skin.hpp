#pragma once

#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "screens/store/outfit_kind.hpp"

namespace engine {
class MeshRenderer;
}

namespace game::hair {

/// Dresses a model that carries every hair style and every outfit as hidden children named by their ids: it shows the
/// equipped ones, and can switch either later.
class PlayerChangeSkin final : public Component {
public:
    enum class EState { Ingame, Store, Settlement, GetReward };

    static inline Handle<PlayerChangeSkin> Instance;

    /// The child of that id, of `Hair` or `Pose`; null for another kind or an id without a child.
    SceneObject* GetObjById(int id, EStoreType type) const;

    /// The hair on show becomes the runner's head hair.
    void SetHeadHairObj();

    /// Two frames later.
    void SwitchHairOrSkin(int id, EStoreType type);
    static void HideAllchild(SceneObject& parent);

    void Fields(FieldList& fields) override;

    Handle<SceneObject> ClothesContent;
    Handle<SceneObject> HairContent;
    std::vector<Handle<MeshRenderer>> SkinnedMeshRenderers;
    EState State = EState::Ingame;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void ShowEquipped();
    Routine Switch(int id, EStoreType type);

    Handle<SceneObject> _lastHairObj;
    Handle<SceneObject> _lastSkinObj;
    Handle<SceneObject> _framePlayer;
};

ENUM_NAMES(PlayerChangeSkin::EState, Ingame, Store, Settlement, GetReward)

}  // namespace game::hair
