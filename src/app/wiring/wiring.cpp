#include "app/wiring/wiring.hpp"

namespace game {

void WireLayers() {
    // Each of these has a source of its own in this folder.
    WireContent();
    WireUi();
    WireGameplay();
    WireServices();
    WireRunHud();
    WireRunWindows();
    WireDevtools();
    WireDiy();
    WireLegacyModes();
}

}  // namespace game
