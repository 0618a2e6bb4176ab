/*
 * Serves text tables from a cache that is filled from built-in resources or through the resource
 * group. `PreloadItem` is the way a downloaded text gets in; `Load` looks in the cache and then
 * among the built-in tables, so a table must be preloaded before `Load` for its download to be
 * used. `m_downloaded` marks the cached texts that came from a download and is cleared along with
 * them. `SetAside` relies on that mark to drop a bad download and fall back to the built-in table.
 */
#include "content/text_asset_manager.hpp"

#include "content/manifests/ver_info.hpp"
#include "content/resmgr_native.hpp"
#include "engine/core/resources.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

/// A table that ships as a file of the group can be replaced by the server. Any other built-in table cannot.
bool IsReplacedByDownload(const std::string& groupPath) {
    const auto file = ResmgrNative::Instance().GetResInfo(Const::RES_GROUP, groupPath);
    return file && file->builtIn && file->state == ResState_UseDownloaded;
}

}  // namespace

TextAssetManager::TextAssetManager() : AssetLoader("tables/", ".txt") {}

void TextAssetManager::PreloadItem(const Item& item) {
    if (mLoadedAssets.contains(item.key)) return item.Report(true);
    // The order of the two tests matters. `FindLoadedOrBuiltIn` caches what it finds, so asking it
    // first would store the built-in text, and later preloads would stop at the check above
    // without fetching the replacement.
    if (!IsReplacedByDownload(item.groupPath) && FindLoadedOrBuiltIn(item.key)) return item.Report(true);

    const auto keep = [this, item](TextAsset table) {
        if (table) {
            mLoadedAssets[item.key] = std::move(table);
            // The mark depends on what the group reports and not on the load having succeeded, so
            // `SetAside` leaves a table alone that was not a download.
            if (ResmgrNative::Instance().IsDownloaded(Const::RES_GROUP, item.groupPath)) m_downloaded.insert(item.key);
        }
        // This is reached after a failed load too, so the item still counts as loaded if a
        // built-in table exists.
        if (FindLoadedOrBuiltIn(item.key)) return item.Report(true);
        GameLog::Error("Load Notes error: Not Found Note in bundle: <color=magenta>[{}-{}]</color>", item.groupPath,
                       item.key);
        item.Report(false);
    };
    ResmgrNative::Instance().LoadTextAsset(Const::RES_GROUP, item.groupPath, {*this, keep});
}

TextAsset TextAssetManager::Load(const std::string& assetName) {
    const std::string key = KeyOf(assetName);
    TextAsset table = FindLoadedOrBuiltIn(key);
    if (!table) GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{}]</color>", key);
    return table;
}

TextAsset TextAssetManager::FindLoadedOrBuiltIn(const std::string& key) {
    if (const auto loaded = mLoadedAssets.find(key); loaded != mLoadedAssets.end()) return loaded->second;
    auto builtIn = Resources::Read("Tables/" + key);
    if (!builtIn) return nullptr;
    return mLoadedAssets[key] = MakeTextAsset(std::move(*builtIn));
}

void TextAssetManager::UnloadAssets(const std::string& name) {
    m_downloaded.erase(name);
    if (mLoadedAssets.erase(name) > 0) GameLog::Error("删除Text,{}", name);
}

bool TextAssetManager::SetAside(const std::string& name) {
    const std::string key = KeyOf(name);
    // `erase` both tests and clears the mark, so a second call for the same table returns false
    // until it has been preloaded from a download again.
    if (!m_downloaded.erase(key)) return false;
    // With the cached text gone, the next `Load` falls through to the built-in table.
    mLoadedAssets.erase(key);
    const std::string path = GroupPathOf(name);
    GameLog::Error(
        "The downloaded {} is of no use: it does not read, or lacks what the game needs of it. The next start "
        "fetches it again, and until then it is not used.",
        path);
    ResmgrNative::Instance().SetAside(Const::RES_GROUP, path);
    return true;
}

std::vector<std::string> TextAssetManager::PublishedBeyondBuiltIn() {
    constexpr std::string_view kFolder = "tables/", kExtension = ".txt";
    std::vector<std::string> names;
    const VerInfo* group = ResmgrNative::Instance().verLocal.FindGroup(Const::RES_GROUP);
    if (!group) return names;
    for (const auto& file : group->listfiles()) {
        const std::string_view path = file->name;
        if (file->builtIn || !file->IsPresent() || !path.starts_with(kFolder) || !path.ends_with(kExtension) ||
            path.find('/', kFolder.size()) != std::string_view::npos)
            continue;
        // "tables/song_en.txt" has 18 characters; less 7 for the folder and 4 for the extension,
        // the 7 of "song_en" remain.
        names.emplace_back(path.substr(kFolder.size(), path.size() - kFolder.size() - kExtension.size()));
    }
    return names;
}

void TextAssetManager::UpdateFiles(const std::vector<std::string>& resList) {
    for (const std::string& name : resList) {
        if (name.empty()) continue;
        const std::string path = GroupPathOf(name);
        GameLog::Error("Down Load Files  {}", path);
        ResmgrNative::Instance().LoadFromRemote(
            {.path = fmt::format("{}/{}", Const::RES_GROUP, path), .download = true});
    }
}

}  // namespace game
