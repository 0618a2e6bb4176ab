#pragma once

#include <map>
#include <set>

#include "content/asset_loader.hpp"
#include "content/text_asset.hpp"
#include "framework/singleton.hpp"

namespace game {

/// Note charts: built in under "Notes/", else from the group "resources", downloaded when missing.
/// The charts of imported ("DIY") songs are files in `DIYNotePath`.
class NoteAssetManager final : public AssetLoader, public Singleton<NoteAssetManager> {
public:
    NoteAssetManager();

    /// Answers only what a preload has fetched.
    TextAsset Load(const std::string& assetName, bool isDIY = false) const;

    /// Starts fetching a chart that will be needed later.
    void Predown(const std::string& path);
    void UnloadAll() {
        mLoadedAssets.clear();
        m_downloaded.clear();
    }

    /// For a downloaded chart that turned out to be of no use: it is not fetched again before the next start. False if
    /// the chart was not a download.
    bool SetAside(const std::string& name);

    /// Whether the loaded chart came from the cache.
    bool IsDownloaded(const std::string& name) const { return m_downloaded.contains(KeyOf(name)); }

    /// Whether the chart came from the server this start but was of no use, so that its song cannot be loaded now.
    bool IsUnusable(const std::string& name) const;

    /// Reads the chart of an imported song, at once.
    void PreLoadDIY(const std::string& name, Callback<> onFailed = {});
    TextAsset LoadDIY(const std::string& name) const;
    void DeleteDIYNote(const std::string& fileName);

    static std::string DIYNotePath();

private:
    void PreloadItem(const Item& item) override;

    std::map<std::string, TextAsset> mDIYAssetsNotes;
    std::map<std::string, TextAsset> mLoadedAssets;

    /// The keys of those charts that came from the cache.
    std::set<std::string> m_downloaded;
};

}  // namespace game
