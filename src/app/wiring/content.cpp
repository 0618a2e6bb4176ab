/*
 * Gives the table parser its texts from `TextAssetManager`, and shows a hint when an imported
 * song's audio is missing or progress could not be saved.
 */
#include "app/wiring/wiring.hpp"
#include "content/sound_asset_manager.hpp"
#include "content/text_asset_manager.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/tables/table_parser.hpp"
#include "screens/notices/hint_box_wnd.hpp"

namespace game {

void WireContent() {
    TableParser::SetTextSource([](const std::string& name) {
        const TextAsset table = TextAssetManager::Instance().Load(name);
        // The parser gets a copy of the text, or `nullopt` if the manager has no such table.
        return table ? std::optional(*table) : std::nullopt;
    });
    TableParser::SetTextRejection([](const std::string& name) { return TextAssetManager::Instance().SetAside(name); });
    SoundAssetManager::Instance().DIYAudioMissing.Connect(
        Owner::Process(), [] { HintBoxWnd::Show(UILocalization::Name("unable_to_find_mp3_file")); });
    Preferences::CommitFailed().Connect(Owner::Process(),
                                        [] { HintBoxWnd::Show(UILocalization::Name("progress_not_saved")); });
}

}  // namespace game
