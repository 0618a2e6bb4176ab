/*
 * Lights a star with a short animation, or puts it out and shows its background. Lighting starts
 * from scale and alpha 0, grows past full size while fading in, fires the optional burst at the
 * peak, then dips and settles at 1.
 */
#include "ui/widgets/com_star.hpp"

#include "engine/animation/tween.hpp"
#include "engine/render/particle_system.hpp"

namespace game {

REGISTER_COMPONENT(ComStar);

void ComStar::Fields(FieldList& fields) {
    fields("starBg", starBg)("star", star)("activeEffect", activeEffect);
    fields("timeScale", timeScale)("Threshold", Threshold);
}

void ComStar::ActiveStar(bool lit) {
    m_lit = lit;
    star->Object().SetActive(lit);
    if (lit) return Pop();
    starBg->Object().SetActive(true);
}

void ComStar::Pop() {
    m_pop.RenewLife();
    SceneObject& object = star->Object();
    object.SetLocalScale(Vec3(0));
    star->SetAlpha(0);

    // With the default `timeScale` of 0.75, `grow` is 0.1125 and `settle` 0.075; settling runs
    // twice, so the whole pop takes 0.2625.
    const double grow = 0.15 * timeScale;
    const double settle = 0.1 * timeScale;
    Sequence(m_pop)
        .Append(TweenScale(object, Vec3(1.5f), grow))
        .Join(TweenValue(*star, 0.0f, 1.0f, grow, [this](float alpha) { star->SetAlpha(alpha); }))
        .AppendCallback([this] { Burst(); })
        .Append(TweenScale(object, Vec3(0.7f), settle))
        .Append(TweenScale(object, Vec3(1), settle));
}

void ComStar::Burst() {
    if (!activeEffect) return;

    activeEffect->SetPosition({starBg->Box().ScreenArea().Centre(), 0});
    activeEffect->SetActive(true);
    activeEffect->Require<ParticleSystem>().Play();
}

}  // namespace game
