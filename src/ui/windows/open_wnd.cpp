/*
 * Opens a window or shows it again, runs the caller's callback after that, and logs how long both
 * took together; the second entry point sets the fog first and then hands over.
 */
#include <algorithm>

#include "engine/core/wall_clock.hpp"
#include "engine/render/render_settings.hpp"
#include "framework/game_log.hpp"
#include "ui/windows/window.hpp"

namespace game {
namespace {

constexpr std::string_view kWindowsWithFog[] = {"IngameWnd", "PrepareWnd", "ReadyWnd"};

}  // namespace

void UIGlobalFunc::OpenWnd(IWindow& window, const std::function<void()>& onOpen) {
    const std::string name = window.ClassName();
    const double start = WallClock::SinceStartup();
    GameLog::Debug("{}_startTime:{}", name, start);

    // A hidden window still has its object, so it takes this branch and its `OnOpen` does not run
    // again.
    if (window.WndObject()) {
        window.Show();
    } else {
        window.Open();
    }
    if (onOpen) onOpen();

    const double end = WallClock::SinceStartup();
    GameLog::Debug("{}_endTime:{}", name, end);
    GameLog::Debug("{}_delta:{}", name, end - start);
}

void GlobalFunc::OpenWnd(IWindow& window, const std::function<void()>& onOpen) {
    RenderSettings::Current().fog = std::ranges::count(kWindowsWithFog, window.ClassName()) > 0;
    UIGlobalFunc::OpenWnd(window, onOpen);
}

}  // namespace game
