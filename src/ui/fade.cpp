/*
 * Tweens a canvas group's alpha from its present value, so a fade that replaces another continues
 * without a jump.
 */
#include "ui/fade.hpp"

#include "engine/animation/tween.hpp"
#include "ui/ui_const.hpp"

namespace game {

void FadeGroup(CanvasGroup& group, float alpha, Owner& fade, std::function<void()> onDone) {
    // Must come before the tween is tied to fade, or it would cancel the new one.
    fade.RenewLife();
    // A handle, because the group may be gone before the tween ends.
    const auto apply = [target = Handle(&group)](float value) {
        if (target) target->SetAlpha(value);
    };
    TweenValue(fade, group.Alpha(), alpha, UIConst::UI_Fade_Time, apply).OnComplete(fade, std::move(onDone));
}

}  // namespace game
