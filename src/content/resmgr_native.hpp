#pragma once

#include <set>

#include "content/asset_bundle.hpp"
#include "content/downloads/request_queue.hpp"
#include "content/manifests/local_version.hpp"
#include "framework/singleton.hpp"

namespace game {

class RemoteVersion;

/// The resource manager: it knows which files of each group are built in, cached or only on the server, and loads them
/// from the right place. Every load answers once, with null if it fails.
class ResmgrNative final : public RequestQueue, public Singleton<ResmgrNative> {
public:
    template <class Asset>
    using OnLoad = Callback<void(Asset)>;
    using OnProgress = Callback<void(float)>;
    using OnResult = Callback<void(const Failure&)>;

    ResmgrNative();
    ~ResmgrNative();

    /// Reads the device's records and, with `checkRemote`, merges the server's into them. `onInit` is called when that
    /// is done, and also after 3 s if it has not succeeded by then, so it may be called twice.
    void BeginInit(std::string remoteUrl, OnResult onInit, std::vector<std::string> groups, int maxTaskCount,
                   bool checkRemote);

    /// These download a file that is not on the device. Raw data comes as text does.
    void LoadAssetTextAsync(const std::string& group, const std::string& path, OnLoad<TextAsset> onLoad,
                            OnProgress onProgress = {});
    void LoadAssetImageAsync(const std::string& group, const std::string& path, OnLoad<SpritePtr> onLoad);

    /// An archive that the group "game-112" has on the device is taken from there rather than downloaded.
    void LoadAssetBundleAsync(const std::string& group, const std::string& path, OnLoad<AssetBundlePtr> onLoad,
                              OnProgress onProgress = {});

    /// These never download.
    void LoadTextAsset(const std::string& group, const std::string& path, OnLoad<TextAsset> onLoad);
    void LoadAssetBundle(const std::string& group, const std::string& path, OnLoad<AssetBundlePtr> onLoad);

    /// By a path relative to the cache folder, one to a frame.
    void LoadBytesFromCache(const std::string& path, OnLoad<TextAsset> onLoad);
    void LoadAssetBundleFromCache(const std::string& path, OnLoad<AssetBundlePtr> onLoad);

    /// Fetches a file into the cache, listing it first if the group does not, and stores the record.
    void Download(const std::string& group, const std::string& path, OnResult onDown, OnProgress onProgress = {});

    /// For a file whose content turned out to be of no use: the next start downloads it again, and until then every
    /// load of it answers null.
    void MarkMissing(const std::string& group, const std::string& path);

    /// For a downloaded file that turned out to be of no use: the next start downloads it again, and until then the
    /// built-in copy, if there is one, is read in its place, and otherwise every load of it answers null. Another file
    /// is left alone.
    void SetAside(const std::string& group, const std::string& path);

    /// Whether the file came whole this start but was of no use: then it is not asked for again before the next start.
    bool IsUnusable(const std::string& group, const std::string& path);

    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(const std::vector<std::string>& groups);
    std::shared_ptr<ResInfo> GetResInfo(const std::string& group, const std::string& path);
    bool CheckGroupExist(const std::string& group) { return verLocal.FindGroup(group) != nullptr; }
    bool CheckResInfoExist(const std::string& group, const std::string& path) { return !!GetResInfo(group, path); }

    /// Whether the record has the file on this device.
    bool CheckFileExist(const std::string& group, const std::string& path);

    /// Whether the record has the file from the cache.
    bool IsDownloaded(const std::string& group, const std::string& path);

    /// Whether the disk has it in the cache.
    bool CheckFileExistCache(const std::string& group, const std::string& path) const;

    LocalVersion verLocal;

private:
    /// Gets the file's bytes, none if they cannot be had, and answers whether they were of use.
    using Consumer = std::function<bool(std::string bytes)>;

    void CheckRemote(OnResult onInit, std::vector<std::string> groups);
    void Fetch(const std::string& group, const std::string& path, Consumer consume, OnProgress onProgress);
    void ReadIfPresent(const std::string& group, const std::string& path, Consumer consume);
    void Read(std::shared_ptr<ResInfo> file, Consumer consume);
    void Forget(ResInfo& file, ResState state);

    void RefuseForThisStart(const ResInfo& file);

    std::unique_ptr<RemoteVersion> verRemote;
    bool m_awaitingServer = false;

    /// "GROUP/NAME" of the files that came but were of no use. A broken publication costs one download a start,
    /// not one each time the file is wanted.
    std::set<std::string> m_unusable;
};

}  // namespace game
