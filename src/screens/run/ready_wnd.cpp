/*
 * Notes that the first start is past, starts the run, and replaces itself with the HUD.
 */
#include "screens/run/ready_wnd.hpp"

#include "framework/my_data_manager.hpp"
#include "gameplay/run/run_mode.hpp"
#include "screens/run/ingame_wnd.hpp"

namespace game {

void ReadyWnd::StartGame() {
    MyDataManager::IsFirstStart.Set(false);
    RunMode::Current().Start();
    Close();
    GlobalFunc::OpenWnd<IngameWnd>();
}

}  // namespace game
