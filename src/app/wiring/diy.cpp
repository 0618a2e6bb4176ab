#include "app/wiring/wiring.hpp"
#include "content/sound_asset_manager.hpp"
#include "diy/chart/live_level.hpp"
#include "gameplay/run/live_mode.hpp"

namespace game {

void WireDiy() {
    const Owner& process = Owner::Process();
    LiveMode::ConvertImportedChart = {
        process, [](SongData& song, const std::string& chart) -> TextAsset {
            const AudioClipPtr clip = SoundAssetManager::Instance().LoadDIY();
            if (!clip) return nullptr;
            auto level = LiveLevelOf(song, chart, {.seconds = clip->Length(), .sampleRate = clip->SampleRate()});
            return level ? MakeTextAsset(std::move(*level)) : nullptr;
        }};
}

}  // namespace game
