#pragma once

#include <map>

#include "content/asset_loader.hpp"
#include "engine/audio/audio_clip_load.hpp"
#include "engine/core/signal.hpp"
#include "framework/singleton.hpp"

namespace game {

/// Audio clips: built in under "Sounds/", else from the resource groups, downloaded when missing.
/// It also holds the clip of the one imported ("DIY") song that is in use.
class SoundAssetManager final : public AssetLoader, public Singleton<SoundAssetManager> {
public:
    SoundAssetManager();

    /// A preloaded or built-in clip, or null.
    AudioClipPtr Load(const std::string& assetName);

    /// Whether a resource group holds the sound on this device.
    bool CheckFileExist(const std::string& path) const;

    /// Whether the sound came from the server this start but does not decode, so that its song cannot be loaded now.
    bool IsUnusable(const std::string& name) const;

    /// Starts fetching a sound that will be needed later.
    void Predown(const std::string& path);

    /// Forgets every clip. Those whose names begin with "bgm" stay in memory, where a later load finds them again;
    /// any other stays only while somebody holds it.
    void UnloadAll();

    /// `audioPath` is a file's path, with or without "file://". If it cannot be read, its chart is deleted too.
    void PreLoadDIY(const std::string& audioPath, Callback<> onFinish = {}, Callback<> onFailed = {});
    AudioClipPtr LoadDIY() const { return AudioDIY; }
    void SetDIYAudio(AudioClipPtr clip, std::string path);
    void ClearAudioDIY();

    /// The player should be told that an imported song's file is gone.
    Signal<> DIYAudioMissing;

private:
    void PreloadItem(const Item& item) override;
    void PreloadFromGroup(const Item& item);
    void AwaitDIY(std::shared_ptr<AudioClipLoad> load, std::string audioPath, Callback<> onFinish, Callback<> onFailed);
    void FailDIY(const std::string& audioPath);

    /// Back in the cache from memory, if it was unloaded there.
    AudioClipPtr Reload(const std::string& name);

    std::map<std::string, AudioClipPtr> mLoadedClips;
    std::map<std::string, AudioClipPtr> m_residentClips;
    AudioClipPtr AudioDIY;
    std::string currentDIYPath;

    /// Owns the read of an imported song, so that a slow one cannot replace a song that was chosen after it.
    Owner m_diyRead;
};

}  // namespace game
