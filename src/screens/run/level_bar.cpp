/*
 * Moves the gauge in two ways: a pick-up's arrival slides it to a new share in a tenth of a
 * second, while a drain ties it to the rider's position frame by frame. The slider's value is the
 * one source for the percent text, which is rewritten from it once a slide ends and on each frame
 * of a drain.
 */
#include "screens/run/level_bar.hpp"

#include "engine/core/time.hpp"
#include "engine/gui/slider.hpp"
#include "engine/gui/text.hpp"
#include "engine/render/particle_system.hpp"
#include "gameplay/run/run_mode.hpp"

namespace game {
namespace {

constexpr double kSlideSeconds = 0.1;
constexpr double kSecondsBetweenBursts = 0.4;
constexpr double kSwellSeconds = 0.1;
constexpr float kSwellScale = 1.2f;
constexpr Color kFullColor = Color::FromBytes(0xFF, 0x51, 0x3F);
constexpr Color kDrainingColor = Color::FromBytes(0x1A, 0x1A, 0x1A);

}  // namespace

REGISTER_COMPONENT(LevelBar);

void LevelBar::Fields(FieldList& fields) { fields("slider", m_slider)("percent", m_percent)("sparks", m_sparks); }

Vec3 LevelBar::HandlePosition() const { return m_slider->HandleRect()->Object().Position(); }

void LevelBar::Receive(float share) {
    Burst();
    SlideTo(share).OnComplete(*this, [this] { Celebrate(); });
}

void LevelBar::Burst() {
    // Pick-ups in quick succession share one burst: after sparks at 10.0 s, an arrival at 10.3
    // gets none and one at 10.5 does.
    if (Time::Now() <= m_nextBurstTime) return;

    m_nextBurstTime = Time::Now() + kSecondsBetweenBursts;
    m_sparks->SetActive(true);
    m_sparks->GetInChildren<ParticleSystem>()->Play();
}

void LevelBar::Celebrate() {
    if (m_slider->Value() >= 1) m_percent->SetColor(kFullColor);
    WritePercent();

    SceneObject& text = m_percent->Object();
    // Ends a swell still under way, so that two don't pull at the same scale. The new one starts
    // from the size it finds and settles at 1.
    KillTweens(text);
    Sequence(text)
        .Append(TweenScale(text, Vec3(kSwellScale), kSwellSeconds))
        .Append(TweenScale(text, Vec3(1), kSwellSeconds));
}

void LevelBar::Drain(float fromZ, float toZ) {
    m_drain.Stop();
    m_drain = Start(FollowRider(fromZ, toZ));
}

Routine LevelBar::FollowRider(float fromZ, float toZ) {
    const RunMode& mode = RunMode::Current();
    const float startShare = m_slider->Value();
    m_percent->SetColor(kDrainingColor);

    while (!mode.IsOver() && mode.Rider()) {
        // The bounds are swapped, so the factor falls from 1 at `fromZ` to 0 at `toZ`. Starting at
        // 0.5 and going from 100 to 200, a rider at 150 gives 0.25, shown as 25%.
        m_slider->SetValue(startShare * InverseLerp(toZ, fromZ, mode.Rider()->Position().z));
        WritePercent();
        co_await NextFrame{};
    }
    // Reached when the run ends or the rider is gone, perhaps well before `toZ`; the slide takes
    // away what is left.
    SlideTo(0).OnComplete(*this, [this] { WritePercent(); });
}

Tween LevelBar::SlideTo(float share) {
    m_slide.Kill();
    m_slide = TweenValue(*this, m_slider->Value(), share, kSlideSeconds, [this](float at) { m_slider->SetValue(at); });
    return m_slide;
}

// The cast drops the fraction, so 0.999 still reads 99%.
void LevelBar::WritePercent() { m_percent->SetText(std::to_string(static_cast<int>(m_slider->Value() * 100)) + "%"); }

}  // namespace game
