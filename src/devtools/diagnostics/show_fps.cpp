#include "devtools/diagnostics/show_fps.hpp"

#include <fmt/core.h>

#include "engine/core/wall_clock.hpp"
#include "engine/host/run_frame.hpp"
#include "framework/gold_finger_manager.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

REGISTER_COMPONENT(UIFps);
REGISTER_COMPONENT(ShowFPS);

void UIFps::ShowRate(double framesPerSecond) const { SetText(fpsText(), fmt::format("{:.2f}", framesPerSecond)); }

void ShowFPS::OnFirstFrame() {
    f_LastInterval = WallClock::SinceStartup();
    i_Frames = 0;
    // The frame this starts in is the first it counts.
    m_countedFrame = FramesRun() - 1;
    GoldFingerManager::fpsMin = GoldFingerManager::FPSMin.Get();
}

void ShowFPS::Update(float) {
    constexpr double kUpdateIntervalSeconds = 0.5;
    // A slow frame runs as several logic steps, and each would count as a frame of its own: the read-out could then
    // never fall below the step rate. So it counts the host's frames, once a frame, and those it did not see too.
    const std::int64_t frame = FramesRun();
    if (frame == m_countedFrame) return;
    i_Frames += frame - std::exchange(m_countedFrame, frame);
    const double now = WallClock::SinceStartup();
    if (now > f_LastInterval + kUpdateIntervalSeconds)
        f_Fps = static_cast<double>(std::exchange(i_Frames, 0)) / (now - std::exchange(f_LastInterval, now));

    const UIRoot* root = UIRoot::Find();
    const auto* item = root ? dynamic_cast<UIFps*>(root->Fps()) : nullptr;
    if (item && GoldFingerManager::showFps.Get()) item->ShowRate(f_Fps);
}

}  // namespace game
