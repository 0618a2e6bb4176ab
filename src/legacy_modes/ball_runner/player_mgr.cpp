/*
 * Keeps one ball model in the scene and swaps it by actor id. LoadPlayer drops the old model and
 * looks up the row; Show then runs at once from a cached template, or a frame later from
 * LoadPlayerAsync, and fills CurrentPlayer and PlayerRotater. The anchor, log and light strip are
 * made only in a run and are not dropped with the ball, so SetGudingTmpParent can move them under
 * a new parent.
 */
#include "legacy_modes/ball_runner/player_mgr.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/effects/modify_color.hpp"
#include "gameplay/run/game_manager.hpp"
#include "legacy_modes/ball_runner/actions.hpp"
#include "legacy_modes/ball_runner/camera.hpp"
#include "legacy_modes/ball_runner/player.hpp"
#include "legacy_modes/ball_runner/rotater.hpp"
#include "legacy_modes/ball_runner/wood.hpp"

namespace game::ball {

int PlayerMgr::ActorInUse() {
    const auto& actors = ActorDataManager::Instance().GetAllItem();
    return actors.empty() ? 0 : actors.front()->Id;
}

void PlayerMgr::LoadPlayer(int id, SceneObject* parent) {
    // The id alone is not enough: while a load is still waiting, or after a row was not found,
    // m_shown is empty and the same id is tried again.
    if (id == m_currentViewActorId && m_shown) return;
    m_currentViewActorId = id;
    Destroy(m_shown.Get());
    m_shown = nullptr;
    CurrentPlayer = nullptr;
    CurrentPlayerActorData = ActorDataManager::Instance().GetItem(id);
    if (!CurrentPlayerActorData) return;

    // A model is read once, a frame after it is first asked for; later it is shown at once.
    const auto cached = m_models.find(CurrentPlayerActorData->Model);
    if (cached == m_models.end()) {
        GameManager::Instance().Start(LoadPlayerAsync(CurrentPlayerActorData->Model, parent));
        return;
    }
    Show(cached->second, parent);
}

Routine PlayerMgr::LoadPlayerAsync(std::string model, Handle<SceneObject> parent) {
    const int id = m_currentViewActorId;
    co_await NextFrame{};
    const Template loaded = Template::Require("Player/" + model);
    m_models[model] = loaded;
    // The state may have changed during the wait. If another id was asked for, or DestroyPlayer
    // set it to -1, the template is only cached; if two loads of one id were started, the first
    // shows the ball and the second finds m_shown set.
    if (id == m_currentViewActorId && !m_shown) Show(loaded, parent.Get());
}

// Reads CurrentPlayerActorData without a test, so LoadPlayer must have found the row first. The
// scale is a diameter: a Radius of 0.5 gives 1 on each axis.
void PlayerMgr::Show(const Template& model, SceneObject* parent) {
    SceneObject& actor = model.Instantiate(parent);
    m_shown = &actor;
    const float size = 2 * CurrentPlayerActorData->Radius;
    actor.SetLocalScale({size, size, size});
    actor.SetLocalPosition(actor.LocalPosition() + kUp * CurrentPlayerActorData->HeightOffset);
    CurrentPlayer = &actor.GetOrAdd<Player>();
    PlayerRotater = actor.GetInChildren<Rotater>(Inactive::Include);
    if (GameManager::Instance().IsInGame) {
        SetActionAndRotator();
        CreateGudingTmp();
        CreateWood();
        CreateLightWave();
    }
    SetModifyColor();
}

void PlayerMgr::SetModifyColor() {
    ModifyColorManager* colours = ModifyColorManager::Instance.Get();
    ModifyColor* target = colours ? colours->PlayerModifyColor.Get() : nullptr;
    if (!target || !CurrentPlayer) return;
    target->materials = CurrentPlayer->ChangeColorMats;
    target->rendererColoPropertyName = CurrentPlayer->ChangeColorNames;
    target->textures = CurrentPlayer->changeColorTextures;
    // Both lists match the materials in length: 3 materials give three alphas of 255 and three
    // false flags.
    target->alphas.assign(target->materials.size(), 255);
    target->useAlphas.assign(target->materials.size(), false);
}

void PlayerMgr::DestroyPlayer() {
    Destroy(m_shown.Get());
    m_shown = nullptr;
    CurrentPlayer = nullptr;
    m_currentViewActorId = -1;
}

void PlayerMgr::SetActionAndRotator() {
    IPlayerAction* action = CurrentPlayer ? CurrentPlayer->PlayerAction() : nullptr;
    // The ball's own action goes before the rotater, which is switched on only when there is no
    // action.
    if (action) {
        if (PlayerRotater) PlayerRotater->SetEnabled(false);
        action->SetCanAction(true);
    } else if (PlayerRotater) {
        PlayerRotater->SetEnabled(true);
    }
}

void PlayerMgr::CreateGudingTmp() {
    // The anchor outlives a change of ball, so a second Show picks up the same object instead of
    // adding another.
    if (m_gudingTmpGo) {
        GudingTmp = m_gudingTmpGo->Get<ball::GudingTmp>();
        return;
    }
    SceneObject& anchor = SceneObject::Create("GudingTmpGo");
    GudingTmp = &anchor.Add<ball::GudingTmp>();
    m_gudingTmpGo = &anchor;
}

void PlayerMgr::CreateWood() {
    if (MyDataManager::OtherChannel.Get() != "118_xinwanfa" || MyDataManager::OpenSettlementWndTimes.Get() < 2) return;
    if (!m_woodTemplate) m_woodTemplate = Template::Require("InMap/Wood");
    if (!Wood) Wood = &m_woodTemplate.Instantiate().Require<ball::Wood>();
}

void PlayerMgr::CreateLightWave() {
    if (!m_lightWaveTemplate) m_lightWaveTemplate = Template::Require("InMap/LightWave");
    if (!LightWave) LightWave = &m_lightWaveTemplate.Instantiate().Require<ball::LightWave>();
}

void PlayerMgr::SetGudingTmpParent(SceneObject* parent) {
    if (GudingTmp && CurrentPlayer) {
        SceneObject& anchor = GudingTmp->Object();
        const SceneObject& ball = CurrentPlayer->Object();
        anchor.SetParent(parent, Keep::Local);
        // With x fixed at 0 the anchor takes the ball's height and depth but not its sideways
        // place.
        anchor.SetLocalPosition({0, ball.Position().y, ball.Position().z});
        anchor.SetLocalRotation(ball.LocalRotation());
    }
    if (Wood) Wood->Object().SetParent(parent, Keep::Local);
    if (LightWave) {
        LightWave->Object().SetParent(parent, Keep::Local);
        LightWave->Object().SetLocalRotation(kNoRotation);
    }
}

}  // namespace game::ball

namespace game::GlobalFunc {
namespace {

constexpr int kFirstTheme = 0;
constexpr Vec3 kFacingTheCamera{0, -150, 0};

}  // namespace

Routine DelayShowActorGo(Vec3 pos) {
    ball::PlayerMgr& actors = ball::PlayerMgr::Instance();
    while (!actors.CurrentPlayer) co_await NextFrame{};
    ModifyColorManager* colours = ModifyColorManager::Instance.Get();
    // Show goes from setting CurrentPlayer to SetModifyColor without a wait, so the materials are
    // already handed over here.
    if (colours && colours->PlayerModifyColor) colours->PlayerModifyColor->SetColor(kFirstTheme);
    SceneObject& actor = actors.CurrentPlayer->Object();
    // Replaces the local position that Show worked out, HeightOffset included.
    actor.SetLocalPosition(pos);
    if (actors.CurrentPlayerActorData->NeedReviewRotateState()) actor.SetLocalEuler(kFacingTheCamera);
}

}  // namespace game::GlobalFunc
