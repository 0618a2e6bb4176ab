#pragma once

#include <map>
#include <set>

#include "content/asset_loader.hpp"
#include "content/text_asset.hpp"
#include "framework/singleton.hpp"

namespace game {

/// Data tables: built in under "Tables/", or as the start-up update left them in the group "game-112".
class TextAssetManager final : public AssetLoader, public Singleton<TextAssetManager> {
public:
    TextAssetManager();

    /// The preloaded text, else the built-in one.
    TextAsset Load(const std::string& assetName);

    void UnloadAll() {
        mLoadedAssets.clear();
        m_downloaded.clear();
    }

    /// Whether the preloaded text of that table came from the cache. `name` may include ".txt".
    bool IsDownloaded(const std::string& name) const { return m_downloaded.contains(KeyOf(name)); }

    /// Makes the next preload read that table again. `name` includes ".txt".
    void UnloadAssets(const std::string& name);

    /// For a downloaded table that turned out to be of no use: the built-in one, if any, takes its place, and the next
    /// start fetches it again. False if the table was not a download.
    bool SetAside(const std::string& name);

    /// The tables on the device that the group lists and the game does not ship, such as a channel's variant of one.
    static std::vector<std::string> PublishedBeyondBuiltIn();

    /// Downloads tables into the cache without touching the version record.
    void UpdateFiles(const std::vector<std::string>& resList);

private:
    void PreloadItem(const Item& item) override;
    TextAsset FindLoadedOrBuiltIn(const std::string& key);

    std::map<std::string, TextAsset> mLoadedAssets;

    /// The keys of those texts that came from the cache.
    std::set<std::string> m_downloaded;
};

}  // namespace game
