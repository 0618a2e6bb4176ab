/*
 * Opens the cheat window when the resource bar asks for the console.
 */
#include "app/wiring/wiring.hpp"
#include "devtools/console/cheat_wnd2.hpp"
#include "screens/bars/ui_resource_bar.hpp"

namespace game {

void WireDevtools() {
    UIResourceBar::ConsoleRequested.Connect(Owner::Process(), [] { GlobalFunc::OpenWnd<CheatWnd2>(); });
}

}  // namespace game
