/*
 * Holds one pending import as a function, `continueEvent`, until the player decides. Continue
 * takes the function and runs it under a waiting overlay, while closing drops it.
 */
#include "diy/import/diy_song_cofirm_wnd.hpp"

#include "diy/import/song_import.hpp"
#include "engine/storage/file_system.hpp"
#include "screens/notices/ad_wating_wnd.hpp"

namespace game {
namespace {

/// The overlay covers the file's decoding and analysis. The import closes it.
constexpr float kWaitSeconds = 3;

}  // namespace

void DIYSongCofirmWnd::OnOpen() {
    WinStyle += WindowStyle::KeepOriginal;
    continueEvent = {};
    BindClick("CloseRaycast", &DIYSongCofirmWnd::CloseEvent);
    BindClick("CloseButton", &DIYSongCofirmWnd::CloseEvent);
    BindClick("continueBtn", &DIYSongCofirmWnd::PlaySong);
}

void DIYSongCofirmWnd::AskToImport(std::string path) {
    GlobalFunc::OpenWnd<DIYSongCofirmWnd>([path] {
        DIYSongCofirmWnd& confirmation = *Find();
        confirmation.SetChestData(path);
        // OnOpen empties `continueEvent`, so it has to be filled after that has run.
        confirmation.continueEvent = [path] {
            GlobalFunc::StartDIY(path);
            // Looked up afresh instead of captured, so that nothing is touched if the window is
            // gone by now.
            if (DIYSongCofirmWnd* open = Find()) open->continueEvent = {};
        };
    });
}

void DIYSongCofirmWnd::SetChestData(const std::string& path) { SetPlayerText("musicNameTxt", StemOf(path)); }

void DIYSongCofirmWnd::CloseEvent() {
    if (closeEvent) closeEvent();
    continueEvent = {};
    Close();
}

void DIYSongCofirmWnd::PlaySong() {
    AdWatingWnd::Show(kWaitSeconds);
    // Taken out before it is called: a second press finds it empty and starts nothing, and the
    // running function is not destroyed when it clears `continueEvent` itself.
    if (const auto action = std::exchange(continueEvent, {})) action();
    SetShown("CloseRaycast", false);
    SetShown("CloseButton", false);
}

}  // namespace game
