/*
 * Loads archives through `ResmgrNative` and remembers them by lower-case path, so that a repeated
 * request is answered from memory at once. A path is marked as loading before its request goes out
 * and unmarked when the answer comes, which keeps a second request from starting meanwhile. Covers
 * are remembered by path as well, but no function here drops one.
 */
#include "content/resource_manager.hpp"

#include <set>

#include "content/resmgr_native.hpp"
#include "engine/core/fresh_start.hpp"
#include "engine/core/text.hpp"
#include "engine/gui/image.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game::ResourceManager {
namespace {

std::set<std::string> mLoadingAssetBundles;
std::set<std::string> mDontUnloadAssetBundles;
std::map<std::string, AssetBundlePtr> mLoadedAssetBundles;
std::map<std::string, SpritePtr> loadedSprites;

const bool kFresh = FreshStart::Keep(mLoadingAssetBundles, mDontUnloadAssetBundles, mLoadedAssetBundles, loadedSprites);

}  // namespace

void LoadAssetBundleAsync(const std::string& assetBundlePath, OnBundle onLoad, Callback<void(float)> onProgress,
                          bool dontUnload) {
    const std::string path = ToLower(assetBundlePath);
    if (AssetBundlePtr loaded = GetAssetBundleInfo(path)) return onLoad(std::move(loaded));
    // The second caller is not queued: it gets null at once, so null here does not prove that the
    // archive is missing.
    if (!mLoadingAssetBundles.insert(path).second) return onLoad(nullptr);

    // The records are updated before `onLoad` runs, so a callback that asks for the same archive
    // finds it, or can try again after a failure.
    const auto keep = [path, onLoad, dontUnload](AssetBundlePtr bundle) {
        mLoadingAssetBundles.erase(path);
        if (bundle) mLoadedAssetBundles[path] = bundle;
        if (bundle && dontUnload) mDontUnloadAssetBundles.insert(path);
        onLoad(std::move(bundle));
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(fmt::format("{}/{}", Const::RES_BASE, Const::RES_GROUP), path,
                                                  {Owner::Process(), keep}, std::move(onProgress));
}

void LoadAssetAsync(const std::string& group, const std::string& path, OnBundle onLoad,
                    Callback<void(float)> onProgress) {
    ResmgrNative::Instance().LoadAssetBundleAsync(group, path, std::move(onLoad), std::move(onProgress));
}

AssetBundlePtr GetLoadedAssetBundle(const std::string& path) {
    AssetBundlePtr bundle = GetAssetBundleInfo(ToLower(path));
    if (!bundle) GameLog::Error("Fail to load bundle, {}", path);
    return bundle;
}

AssetBundlePtr GetAssetBundleInfo(const std::string& path) {
    const auto found = mLoadedAssetBundles.find(path);
    return found == mLoadedAssetBundles.end() ? nullptr : found->second;
}

void UnloadAssetBundle(const std::string& path) {
    // The entry leaves the map before the archive is unloaded, and the node still has the key for
    // the log. The `dontUnload` mark is not looked at here.
    const auto loaded = mLoadedAssetBundles.extract(ToLower(path));
    if (!loaded) return;
    loaded.mapped()->Unload();
    GameLog::Debug("AssetBundle [{}] has been unloaded successfully", loaded.key());
}

void UnloadAllAssetBunblde() {
    // Walks a copy, because `UnloadAssetBundle` erases from the map and would invalidate the
    // loop's iterator.
    for (const auto& [path, bundle] : std::map(mLoadedAssetBundles)) {
        if (!mDontUnloadAssetBundles.contains(path)) UnloadAssetBundle(path);
    }
}

std::string GetImagePath(const std::string& file) { return "covers/" + file + ".png"; }

void LoadTexture(const std::string& file, Callback<void(SpritePtr)> onload, Image* image) {
    if (file.empty()) return;
    // "a" becomes "covers/a.png", while "covers/a.png" is taken as it stands.
    const std::string path = file.ends_with(".png") ? file : GetImagePath(file);
    const auto show = [path, onload, target = Handle(image)](SpritePtr sprite) {
        if (!sprite) return GameLog::Debug("没有加载到:{}", path);
        // Two requests for one cover can be under way together. The first sprite to arrive is
        // kept, and the later request gets that one too.
        sprite = loadedSprites.try_emplace(path, std::move(sprite)).first->second;
        onload(sprite);
        if (target) target->SetSprite(sprite);
    };
    if (const auto cached = loadedSprites.find(path); cached != loadedSprites.end()) return show(cached->second);
    ResmgrNative::Instance().LoadAssetImageAsync(Const::RES_GROUP1, path, {Owner::Process(), show});
}

bool SaveToCache(const std::string& path, std::string_view data) {
    return ResmgrNative::Instance().SaveToCache(path, data);
}

}  // namespace game::ResourceManager
