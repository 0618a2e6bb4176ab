#include "devtools/diagnostics/show_fps.hpp"

#include <fmt/core.h>

#include "engine/core/wall_clock.hpp"
#include "framework/gold_finger_manager.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

REGISTER_COMPONENT(UIFps);
REGISTER_COMPONENT(ShowFPS);

void UIFps::ShowRate(double framesPerSecond) const { SetText(fpsText(), fmt::format("{:.2f}", framesPerSecond)); }

void ShowFPS::OnFirstFrame() {
    f_LastInterval = WallClock::SinceStartup();
    i_Frames = 0;
    GoldFingerManager::fpsMin = GoldFingerManager::FPSMin.Get();
}

void ShowFPS::Update(float) {
    constexpr double kUpdateIntervalSeconds = 0.5;
    ++i_Frames;
    const double now = WallClock::SinceStartup();
    if (now > f_LastInterval + kUpdateIntervalSeconds)
        f_Fps = std::exchange(i_Frames, 0) / (now - std::exchange(f_LastInterval, now));

    const UIRoot* root = UIRoot::Find();
    const auto* item = root ? dynamic_cast<UIFps*>(root->Fps()) : nullptr;
    if (item && GoldFingerManager::showFps.Get()) item->ShowRate(f_Fps);
}

}  // namespace game
