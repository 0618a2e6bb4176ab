/*
 * Connects interface signals to what answers them: button sounds, the search window for imported
 * songs, and the diamond count.
 */
#include "app/wiring/wiring.hpp"
#include "content/sound_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/gui/button.hpp"
#include "framework/global_func.hpp"
#include "framework/player_signals.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void WireUi() {
    const Owner& process = Owner::Process();
    Button::SoundRequested().Connect(process,
                                     [](const std::string& name) { SoundManager::Instance().PlaySound(name); });
    // Shared by both permission signals below, so either grant leads to the search window.
    const auto openSearch = [] { UIRoot::Instance().OpenDIYSearchWndDirect(); };
    Device::StoragePermissionGranted.Connect(process, openSearch);
    GlobalFunc::ScanningPermitted.Connect(process, openSearch);
    PlayerSignals::DiamondsChanged.Connect(process, [](bool animate) {
        const UIRoot* root = UIRoot::Find();
        // The root or its bar may not exist yet; the update is then skipped.
        if (root && root->ResourceBar()) root->ResourceBar()->UpdateDiamond(animate);
    });
}

}  // namespace game
