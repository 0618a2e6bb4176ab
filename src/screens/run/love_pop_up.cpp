/*
 * Shows a value for 1.5 seconds in all: it grows from nothing, shrinks to its resting size, holds
 * and fades.
 */
#include "screens/run/love_pop_up.hpp"

#include "engine/gui/canvas_group.hpp"
#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/text.hpp"
#include "framework/numbers.hpp"

namespace game {
namespace {

constexpr float kMaxSize = 1.5f;
constexpr float kRestSize = 0.8f;
constexpr double kZoomInTime = 0.2;
constexpr double kZoomOutTime = 0.3;
constexpr double kDelayTime = 0.5;
constexpr double kFadeTime = 0.5;

}  // namespace

REGISTER_COMPONENT(LovePopUp);

void LovePopUp::Play(float value) {
    CanvasGroup& group = Object().Require<CanvasGroup>();
    Object().GetInChildren<Text>()->SetText(ToText(value));
    // An earlier play leaves the object at its resting size and transparent. Without both resets
    // the next value would stay invisible.
    Object().SetLocalScale(Vec3(0));
    group.SetAlpha(1);

    m_playing.RenewLife();
    Sequence(m_playing)
        .Append(TweenScale(Object(), Vec3(kMaxSize), kZoomInTime))
        .Append(TweenScale(Object(), Vec3(kRestSize), kZoomOutTime))
        .AppendInterval(kDelayTime)
        .Append(TweenAlpha(group, 0, kFadeTime));
}

}  // namespace game
