#include "app/wiring/wiring.hpp"
#include "content/text_asset_manager.hpp"
#include "framework/tables/table_parser.hpp"

namespace game {

void WireContent() {
    TableParser::SetTextSource([](const std::string& name) {
        const TextAsset table = TextAssetManager::Instance().Load(name);
        return table ? std::optional(*table) : std::nullopt;
    });
}

}  // namespace game
