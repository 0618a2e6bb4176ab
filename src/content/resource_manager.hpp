#pragma once

#include "content/asset_bundle.hpp"
#include "engine/core/callback.hpp"

namespace engine {
class Image;
}

/// Keeps loaded archives, by paths in which case does not matter, and downloaded covers.
namespace game::ResourceManager {

using OnBundle = Callback<void(AssetBundlePtr)>;

/// Answers null while an earlier load of the same archive is running. `dontUnload` spares it from
/// `UnloadAllAssetBunblde`.
void LoadAssetBundleAsync(const std::string& assetBundlePath, OnBundle onLoad, Callback<void(float)> onProgress = {},
                          bool dontUnload = false);

inline void LoadAssetBundle(const std::string& path, OnBundle onLoad, bool dontUnload = false) {
    LoadAssetBundleAsync(path, std::move(onLoad), {}, dontUnload);
}

/// An archive of any group. It is not kept here.
void LoadAssetAsync(const std::string& group, const std::string& path, OnBundle onLoad,
                    Callback<void(float)> onProgress);

/// Calls back only if the archive can be had.
template <class Asset>
void LoadAssetAsync(const std::string& assetBundlePath, const std::string& assetName, Callback<void(Asset)> onLoad) {
    const auto take = [assetName, onLoad](AssetBundlePtr bundle) {
        if (bundle) onLoad(bundle->LoadAsset<Asset>(assetName));
    };
    LoadAssetBundle(assetBundlePath, {Owner::Process(), take});
}

/// Logs an error if the archive is not loaded.
AssetBundlePtr GetLoadedAssetBundle(const std::string& path);

/// Silent, and expects the path in lower case.
AssetBundlePtr GetAssetBundleInfo(const std::string& path);

/// From an archive that is already loaded.
template <class Asset>
Asset LoadAsset(const std::string& abPath, const std::string& assetName) {
    if (const AssetBundlePtr bundle = GetLoadedAssetBundle(abPath)) return bundle->LoadAsset<Asset>(assetName);
    Log::Error("Fail to load asset from resouse manager, " + abPath + "-" + assetName);
    return nullptr;
}

/// Assets taken from an archive last as long as somebody holds them.
void UnloadAssetBundle(const std::string& path);
void UnloadAllAssetBunblde();

std::string GetImagePath(const std::string& file);

/// A cover from the group "resources", by its name or its path. Nothing is called if it cannot be had.
void LoadTexture(const std::string& file, Callback<void(SpritePtr)> onload, Image* image = nullptr);

bool SaveToCache(const std::string& path, std::string_view data);

}  // namespace game::ResourceManager
