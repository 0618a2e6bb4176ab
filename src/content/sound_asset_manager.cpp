/*
 * Finds clips by name, first in memory, then among the built-in sounds and, when preloading, in a
 * resource group. Finds go into `mLoadedClips`; `Load` never downloads, so a sound that only a
 * group has must be preloaded first. `UnloadAll` empties that map but sets the menu music aside,
 * and `Reload` brings it back. Imported songs go another way: `PreLoadDIY` polls a read that ends
 * in `SetDIYAudio` or `FailDIY`.
 */
#include "content/sound_asset_manager.hpp"

#include <span>

#include "content/note_asset_manager.hpp"
#include "content/resmgr_native.hpp"
#include "engine/scene/delay.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr const char* kPreloadFolders[] = {"Sounds/SoundFX/", "Sounds/SoundUI/", "Sounds/Songs/"};
// The first folder that has the name wins, and the two lists differ in order: a name in both
// SoundUI and Songs gives the SoundUI clip when preloaded, but the Songs clip when `Load` finds
// it.
constexpr const char* kLoadFolders[] = {"Sounds/SoundFX/", "Sounds/Songs/", "Sounds/SoundUI/", "Music/", "Effect/"};

/// The music of the menus, which is kept in memory once loaded.
constexpr std::string_view kResidentPrefix = "bgm";

AudioClipPtr LoadBuiltIn(std::span<const char* const> folders, const std::string& name) {
    for (const char* folder : folders) {
        if (AudioClipPtr clip = AudioClip::Load(folder + name)) return clip;
    }
    return nullptr;
}

}  // namespace

SoundAssetManager::SoundAssetManager() : AssetLoader("sounds/", "") {}

void SoundAssetManager::PreloadItem(const Item& item) {
    const auto loaded = mLoadedClips.find(item.key);
    // An entry may hold null, left by a `Load` that found nothing. Such a name is searched for
    // again here.
    if (loaded != mLoadedClips.end() && loaded->second) return item.Report(true);
    if (Reload(item.key)) return item.Report(true);

    AudioClipPtr builtIn = LoadBuiltIn(kPreloadFolders, item.key);
    if (!builtIn) return PreloadFromGroup(item);
    mLoadedClips[item.key] = std::move(builtIn);
    item.Report(true);
}

void SoundAssetManager::PreloadFromGroup(const Item& item) {
    const auto unpack = [this, item](AssetBundlePtr bundle) {
        const AudioClipPtr clip = bundle ? bundle->LoadAsset<AudioClipPtr>(item.key) : nullptr;
        const std::string subject = fmt::format("<color=magenta>[{}-{}]</color>", item.groupPath, item.key);
        if (clip) {
            GameLog::Debug("Load Sound Success: bundle: {}", subject);
            mLoadedClips[item.key] = clip;
        } else if (bundle) {
            // A downloaded sound that does not decode is forgotten, so that the next start fetches it again,
            // instead of staying in the cache for good.
            GameLog::Warn("Load Sound error: Not Found in bundle: {}", subject);
            ResmgrNative::Instance().MarkMissing(Const::RES_GROUP1, item.groupPath);
        } else {
            // No archive came, so there is no content to judge, and the file's record is left
            // alone.
            GameLog::Warn("Load Sound error: Not Found bundle: {}", subject);
        }
        // Only a sound that decoded counts as loaded. Reported as loaded, one that does not decode would send the
        // caller on as if it had it, to find nothing when it asks for it.
        item.Report(clip != nullptr);
    };
    ResmgrNative::Instance().LoadAssetBundleAsync(Const::RES_GROUP1, item.groupPath, {*this, unpack}, item.onProgress);
}

AudioClipPtr SoundAssetManager::Load(const std::string& assetName) {
    // A stored null is an answer too: a name that was not found is not searched for or warned
    // about again until a preload fills it or `UnloadAll` clears it.
    if (const auto loaded = mLoadedClips.find(assetName); loaded != mLoadedClips.end()) return loaded->second;
    if (AudioClipPtr resident = Reload(assetName)) return resident;
    AudioClipPtr clip = LoadBuiltIn(kLoadFolders, assetName);
    if (!clip) GameLog::Warn("Load Sound error: Not Found: <color=magenta>[{}]</color>", assetName);
    return mLoadedClips[assetName] = std::move(clip);
}

void SoundAssetManager::UnloadAll() {
    for (const auto& [name, clip] : mLoadedClips) {
        // Nulls are passed over, so whatever `Reload` finds in `m_residentClips` is a real clip.
        if (clip && name.starts_with(kResidentPrefix)) m_residentClips[name] = clip;
    }
    mLoadedClips.clear();
}

AudioClipPtr SoundAssetManager::Reload(const std::string& name) {
    const auto resident = m_residentClips.find(name);
    return resident == m_residentClips.end() ? nullptr : mLoadedClips[name] = resident->second;
}

// Built-in sounds are not considered, so false does not mean that `Load` will fail.
bool SoundAssetManager::CheckFileExist(const std::string& path) const {
    ResmgrNative& resources = ResmgrNative::Instance();
    const std::string file = GroupPathOf(path);
    if (resources.CheckFileExist(Const::RES_GROUP1, file) || resources.CheckFileExist(Const::RES_GROUP, file))
        return true;
    GameLog::Debug("(ResmgrNative) File {} Exist False", file);
    return false;
}

bool SoundAssetManager::IsUnusable(const std::string& name) const {
    ResmgrNative& resources = ResmgrNative::Instance();
    const std::string file = GroupPathOf(name);
    return resources.IsUnusable(Const::RES_GROUP1, file) || resources.IsUnusable(Const::RES_GROUP, file);
}

void SoundAssetManager::Predown(const std::string& path) {
    const std::string file = GroupPathOf(path);
    // Only this group counts, because `PreloadFromGroup` fetches from it and from no other.
    const bool present = ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP1, file);
    GameLog::Debug("(ResmgrNative) File {} Exist {}", file, present ? "True" : "False");
    if (!present) Preload({file});
}

void SoundAssetManager::PreLoadDIY(const std::string& audioPath, Callback<> onFinish, Callback<> onFailed) {
    // Comes before the shortcut below, so that choosing the held song again also drops a pending
    // read. With A held and B being read, a return to A would otherwise end with B replacing it.
    m_diyRead.RenewLife();
    if (AudioDIY && !audioPath.empty() && audioPath == currentDIYPath) return onFinish();
    AwaitDIY(std::make_shared<AudioClipLoad>(audioPath), audioPath, std::move(onFinish), std::move(onFailed));
}

void SoundAssetManager::AwaitDIY(std::shared_ptr<AudioClipLoad> load, std::string audioPath, Callback<> onFinish,
                                 Callback<> onFailed) {
    After(0, m_diyRead, [=, this] {
        if (!load->Done()) return AwaitDIY(load, audioPath, onFinish, onFailed);
        if (!load->Clip()) {
            // The state is settled before the caller hears of it, here and on success: `onFailed`
            // finds no clip held, and `onFinish` can call `LoadDIY` at once.
            FailDIY(audioPath);
            return onFailed();
        }
        SetDIYAudio(load->Clip(), audioPath);
        onFinish();
    });
}

void SoundAssetManager::FailDIY(const std::string& audioPath) {
    GameLog::Error("{0} cannot be read, so its imported level is removed", audioPath);
    ClearAudioDIY();
    DIYAudioMissing();
    NoteAssetManager::Instance().DeleteDIYNote(StemOf(audioPath));
}

void SoundAssetManager::SetDIYAudio(AudioClipPtr clip, std::string path) {
    AudioDIY = std::move(clip);
    currentDIYPath = std::move(path);
    GameLog::Error(currentDIYPath);
}

void SoundAssetManager::ClearAudioDIY() {
    // Clip and path change together, because `PreLoadDIY` takes a held clip with a matching path
    // as already loaded.
    AudioDIY = nullptr;
    currentDIYPath.clear();
}

}  // namespace game
