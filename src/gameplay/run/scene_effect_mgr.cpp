/*
 * Switches on the scene's listed start effects and passes over empty handles.
 */
#include "gameplay/run/scene_effect_mgr.hpp"

namespace game {

REGISTER_COMPONENT(SceneEffectMgr);

void SceneEffectMgr::StartGame() {
    for (SceneObject* effect : EffectStartGame) {
        if (effect) effect->SetActive(true);
    }
}

}  // namespace game
