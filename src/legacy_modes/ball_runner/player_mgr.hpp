#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/routine.hpp"
#include "engine/scene/template.hpp"
#include "framework/singleton.hpp"
#include "framework/tables/actor_data.hpp"

namespace game::ball {

class Player;
class Rotater;
class GudingTmp;
class LightWave;
class Wood;

/// Shows one ball at a time, for a run, and what goes with it there.
class PlayerMgr final : public Singleton<PlayerMgr> {
public:
    /// Builds the ball of that actor row, unless it is the one shown. Without `parent` it stands at the top of the
    /// scene.
    void LoadPlayer(int id, SceneObject* parent = nullptr);

    /// The ball of the first actor row, which is the one a run uses.
    static int ActorInUse();
    void DestroyPlayer();

    /// A preview of that actor under `parent`.
    void ReviewPlayer(const ActorData& actorData, SceneObject* parent) { LoadPlayer(actorData.Id, parent); }

    /// Hands the shown actor's recolourable materials to the stage's colour themes.
    void SetModifyColor();

    /// Puts the camera anchor, the log and the light strip under the ball's parent.
    void SetGudingTmpParent(SceneObject* parent);

    void SetActionAndRotator();
    void CreateGudingTmp();
    void CreateWood();
    void CreateLightWave();

    Handle<Player> CurrentPlayer;
    std::shared_ptr<ActorData> CurrentPlayerActorData;
    Handle<Rotater> PlayerRotater;
    Handle<ball::GudingTmp> GudingTmp;
    Handle<ball::Wood> Wood;
    Handle<ball::LightWave> LightWave;

    /// The ball's size, from its actor row.
    float Radius() const { return CurrentPlayerActorData ? CurrentPlayerActorData->Radius : 0.5f; }

private:
    Routine LoadPlayerAsync(std::string model, Handle<SceneObject> parent);
    void Show(const Template& model, SceneObject* parent);

    std::map<std::string, Template> m_models;
    Handle<SceneObject> m_shown;
    Handle<SceneObject> m_gudingTmpGo;
    Template m_woodTemplate, m_lightWaveTemplate;
    int m_currentViewActorId = -1;
};

}  // namespace game::ball

namespace game::GlobalFunc {

/// Waits until the preview shows its actor, then gives it the first colour theme and stands it at `pos` in its
/// parent's space, turned to face the camera where its actor row asks for that.
Routine DelayShowActorGo(Vec3 pos);

}  // namespace game::GlobalFunc
