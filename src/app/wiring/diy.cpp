#include "app/wiring/wiring.hpp"
#include "content/sound_asset_manager.hpp"
#include "diy/chart/live_level.hpp"
#include "diy/import/diy_search_wnd.hpp"
#include "diy/import/song_import.hpp"
#include "gameplay/run/live_mode.hpp"
#include "ui/root/ui_root.hpp"

namespace game {

void WireDiy() {
    const Owner& process = Owner::Process();
    UIRoot::DIYSearchRequested().Connect(process, [] { GlobalFunc::OpenWnd<DIYSearchWnd>(); });
    LiveMode::ConvertImportedChart = {
        process, [](SongData& song, const std::string& chart) -> TextAsset {
            // An authored song of the catalogue has a chart of the same layout, beside a clip of its own.
            SoundAssetManager& sounds = SoundAssetManager::Instance();
            const AudioClipPtr clip = song.IsDIY() ? sounds.LoadDIY() : sounds.Load(song.File);
            if (!clip) return nullptr;
            auto level = LiveLevelOf(song, chart, {.seconds = clip->Length(), .sampleRate = clip->SampleRate()});
            return level ? MakeTextAsset(std::move(*level)) : nullptr;
        }};
    SongImport::Initialize();
}

}  // namespace game
