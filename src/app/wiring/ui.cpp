#include "app/wiring/wiring.hpp"
#include "content/sound_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/gui/button.hpp"
#include "framework/player_signals.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void WireUi() {
    const Owner& process = Owner::Process();
    Button::SoundRequested().Connect(process,
                                     [](const std::string& name) { SoundManager::Instance().PlaySound(name); });
    Device::StoragePermissionGranted.Connect(process, [] { UIRoot::Instance().OpenDIYSearchWndDirect(); });
    PlayerSignals::DiamondsChanged.Connect(process, [](bool animate) {
        const UIRoot* root = UIRoot::Find();
        if (root && root->ResourceBar()) root->ResourceBar()->UpdateDiamond(animate);
    });
}

}  // namespace game
