/*
 * Passes the text of an animation event named ExecAction to the callback in `action`, or logs an
 * error when no callback is set.
 */
#include "gameplay/player/animator_action.hpp"

#include "engine/scene/handlers.hpp"
#include "framework/game_log.hpp"

namespace game {

REGISTER_COMPONENT(AnimatorAction);

void AnimatorAction::Handlers(HandlerList& handlers) { handlers("ExecAction", this, &AnimatorAction::ExecAction); }

void AnimatorAction::ExecAction(const std::string& param) {
    if (action) return action(param);
    GameLog::Error("对象[{0}]播放动画时，调用函数ExecAction[{1}]没有设置Action<String>", Object().Name(), param);
}

}  // namespace game
