/*
 * Looks a file up in the local listing, reads it from the built-in data or the cache, or downloads
 * it first, and hands the bytes to a consumer that makes an asset of them. A consumer that returns
 * false has made nothing of the bytes, and `Read` then changes the file's state and saves it.
 * `m_unusable` names the files given up until the next `BeginInit`, and `Fetch` asks it before it
 * downloads. `BeginInit` has to come first, since lookups go through the listing it fills.
 */
#include "content/resmgr_native.hpp"

#include "content/manifests/manifest_reading.hpp"
#include "content/manifests/remote_version.hpp"
#include "engine/scene/delay.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr double kServerPatienceSeconds = 3;

template <class Asset>
bool Deliver(const ResmgrNative::OnLoad<Asset>& onLoad, const Asset& asset) {
    // The listener is called for a null asset too, as that is how it learns of a failure. The
    // result tells `Read` whether the bytes were any good.
    onLoad(asset);
    return asset != nullptr;
}

auto AsText(ResmgrNative::OnLoad<TextAsset> onLoad) {
    return [onLoad](std::string bytes) {
        // Empty bytes mean that nothing could be read, so an empty file counts as a failure as
        // well.
        return Deliver(onLoad, bytes.empty() ? nullptr : MakeTextAsset(std::move(bytes)));
    };
}

auto AsImage(std::string path, ResmgrNative::OnLoad<SpritePtr> onLoad) {
    return [path, onLoad](std::string bytes) {
        return Deliver(onLoad, bytes.empty() ? nullptr : Sprite::Decode(std::move(bytes), StemOf(path)));
    };
}

auto AsBundle(std::string path, ResmgrNative::OnLoad<AssetBundlePtr> onLoad) {
    return [path, onLoad](std::string bytes) { return Deliver(onLoad, AssetBundle::Create(path, std::move(bytes))); };
}

}  // namespace

ResmgrNative::ResmgrNative() = default;
// Defined where `RemoteVersion` is a complete type, which destroying `verRemote` requires.
ResmgrNative::~ResmgrNative() = default;

void ResmgrNative::BeginInit(std::string remoteUrl, OnResult onInit, std::vector<std::string> groups, int maxTaskCount,
                             bool checkRemote) {
    GameLog::Info("Resmgr Native Remote Url \n {} \nTaskMaxCount {}  CheckRemote {}", remoteUrl, maxTaskCount,
                  checkRemote);
    remoteurl = std::move(remoteUrl);
    // Files given up earlier get another chance with each new start.
    m_unusable.clear();
    taskMaxCount = maxTaskCount;
    verRemote.reset();
    verLocal.BeginInit(localurl, cacheurl, groups);
    GameLog::Debug("(ver)onInitLocal");
    // Without a check of the server the answer comes before this method returns.
    if (!checkRemote) return onInit({});
    CheckRemote(std::move(onInit), std::move(groups));
}

void ResmgrNative::CheckRemote(OnResult onInit, std::vector<std::string> groups) {
    GameLog::Debug("(ver)initRemote");
    m_awaitingServer = true;
    verRemote = std::make_unique<RemoteVersion>(*this, verLocal);
    // `onInit` can be called twice: with a server that answers after 5 seconds, the game goes on
    // without it at 3, and `onInit` runs again once the lists are merged. Callers have to bear the
    // second call.
    After(kServerPatienceSeconds, *verRemote, [this, onInit] {
        if (m_awaitingServer) onInit({});
    });
    const auto onAnswer = [this, onInit](const Failure& error) {
        if (!error) {
            GameLog::Debug("(ver)onInitRemote");
            m_awaitingServer = false;
            // Merged before `onInit`, so that the caller already sees the server's files in the
            // listing. After an error the local listing stays as it was.
            verLocal.Merge(*verRemote);
        }
        onInit(error);
    };
    verRemote->BeginInit({*this, onAnswer}, std::move(groups));
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, OnLoad<TextAsset> onLoad,
                                      OnProgress onProgress) {
    Fetch(group, path, AsText(std::move(onLoad)), std::move(onProgress));
}

void ResmgrNative::LoadAssetImageAsync(const std::string& group, const std::string& path, OnLoad<SpritePtr> onLoad) {
    Fetch(group, path, AsImage(path, std::move(onLoad)), {});
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path,
                                        OnLoad<AssetBundlePtr> onLoad, OnProgress onProgress) {
    // Falls back to the game's group only if the asked group is known, has no such file present,
    // and the game's group has one. Otherwise the asked group is kept, and the file is downloaded
    // into it if need be.
    const bool inGameGroup =
        CheckGroupExist(group) && !CheckFileExist(group, path) && CheckFileExist(Const::RES_GROUP, path);
    Fetch(inGameGroup ? Const::RES_GROUP : group, path, AsBundle(path, std::move(onLoad)), std::move(onProgress));
}

void ResmgrNative::LoadTextAsset(const std::string& group, const std::string& path, OnLoad<TextAsset> onLoad) {
    // Never downloads: a file that is not present gives the listener null.
    ReadIfPresent(group, path, AsText(std::move(onLoad)));
}

void ResmgrNative::LoadAssetBundle(const std::string& group, const std::string& path, OnLoad<AssetBundlePtr> onLoad) {
    ReadIfPresent(group, path, AsBundle(path, std::move(onLoad)));
}

void ResmgrNative::LoadBytesFromCache(const std::string& path, OnLoad<TextAsset> onLoad) {
    // Reads by path alone, past the groups. The consumer's verdict is dropped here, so a bad file
    // changes no state.
    AddFrameTask([this, path, onLoad] { AsText(onLoad)(LoadFromCacheDirect(path).value_or("")); });
}

void ResmgrNative::LoadAssetBundleFromCache(const std::string& path, OnLoad<AssetBundlePtr> onLoad) {
    AddFrameTask([this, path, onLoad] { AsBundle(path, onLoad)(LoadFromCacheDirect(path).value_or("")); });
}

void ResmgrNative::Fetch(const std::string& group, const std::string& path, Consumer consume, OnProgress onProgress) {
    // Comes before the other cases so that a file given up is not downloaded again. A built-in
    // copy can still be read, as `SetAside` puts the file back to that state.
    if (IsUnusable(group, path)) return ReadIfPresent(group, path, std::move(consume));
    if (CheckFileExist(group, path)) return Read(GetResInfo(group, path), std::move(consume));
    // The failure itself is not passed on. After a good download the file is present and is read;
    // after a bad one it is still absent, and the consumer gets empty bytes.
    const auto onDown = [this, group, path, consume](const Failure&) { ReadIfPresent(group, path, consume); };
    Download(group, path, {*this, onDown}, std::move(onProgress));
}

void ResmgrNative::ReadIfPresent(const std::string& group, const std::string& path, Consumer consume) {
    if (CheckFileExist(group, path)) return Read(GetResInfo(group, path), std::move(consume));
    consume("");
}

void ResmgrNative::Read(std::shared_ptr<ResInfo> file, Consumer consume) {
    // Kept from before the read, because the state may change while it runs and the steps below
    // concern the copy that was read.
    const bool cached = file->state == ResState_UseDownloaded;
    const auto onRead = [this, file, consume, cached](Response response) {
        // A cached copy that is gone or empty gives way to the built-in one. The second read has
        // `cached` false, so this happens once at most.
        if (response.body.empty() && cached && file->builtIn) {
            Forget(*file, ResState_UseLocal);
            return Read(file, consume);
        }
        if (consume(std::move(response.body))) return;
        GameLog::Error("(Res) Failed to load {}", file->RelativePath());
        // Only a cached copy is given up for this start, since fetching it again now would likely
        // bring the same bytes. A built-in file that fails is merely marked as remote, and the
        // next `Fetch` downloads it.
        if (cached) RefuseForThisStart(*file);
        Forget(*file, ResState_UseRemote);
    };
    if (cached) return LoadFromStreamingAssetsCache(file->RelativePath(), {*this, onRead});
    LoadFromStreamingAssets(file->RelativePath(), {*this, onRead});
}

void ResmgrNative::MarkMissing(const std::string& group, const std::string& path) {
    const auto file = GetResInfo(group, path);
    if (!file) return;
    // Tested before `Forget`, which overwrites the state.
    if (file->state == ResState_UseDownloaded) RefuseForThisStart(*file);
    Forget(*file, ResState_UseRemote);
}

void ResmgrNative::SetAside(const std::string& group, const std::string& path) {
    if (!IsDownloaded(group, path)) return;
    // `IsDownloaded` has just found the file, so the pointer is not null.
    ResInfo& file = *GetResInfo(group, path);
    RefuseForThisStart(file);
    Forget(file, file.builtIn ? ResState_UseLocal : ResState_UseRemote);
}

bool ResmgrNative::IsUnusable(const std::string& group, const std::string& path) {
    const auto file = GetResInfo(group, path);
    // The key has to be built just as `RefuseForThisStart` builds it, or nothing would be found.
    return file && m_unusable.contains(file->groupname + "/" + file->name);
}

void ResmgrNative::RefuseForThisStart(const ResInfo& file) {
    GameLog::Error("{} is of no use. It is not asked for again before the next start.", file.RelativePath());
    m_unusable.insert(file.groupname + "/" + file.name);
}

void ResmgrNative::Forget(ResInfo& file, ResState state) {
    file.state = state;
    // Marks the file as wanted, so `GetNeedDownloadRes` lists it. Saving carries this over to the
    // next start: a remote file is stored with code 3 + 16 = 19.
    file.needupdate = true;
    verLocal.SaveGroup(file.groupname);
}

void ResmgrNative::Download(const std::string& group, const std::string& path, OnResult onDown, OnProgress onProgress) {
    VerInfo* listing = verLocal.FindGroup(group);
    if (!listing) return onDown("There is no group " + group);
    // Both name checks come before the file is listed, as the name becomes a line of the stored
    // manifest and a path in the cache. Each refusal answers `onDown` at once.
    if (!manifest::AcceptName(path)) return onDown("The name is not safe");
    if (!manifest::FitsInCache(cacheurl, listing->grouppath + listing->groupname, path))
        return onDown("The name is too long to store");
    // A file missing from the listing may still lie on the server, so it is listed as remote and
    // tried. It stays listed if the download fails.
    if (!listing->Find(path)) {
        GameLog::Debug("remote:{} {}", group, path);
        listing->Add({path}, ResState_UseRemote);
    }

    const auto onFetched = [this, group, path, onDown](const Response& response) {
        // A server that has no such file will not have it at the next try either: the song that needs it can't be
        // loaded, and the file is not asked for again before the next start.
        if (const auto file = response.notServed ? GetResInfo(group, path) : nullptr) RefuseForThisStart(*file);
        // Looked up again by name, since the listing may have changed while the download ran.
        // After an error the record is left alone, so an older copy remains in use.
        if (const auto file = response.error ? nullptr : GetResInfo(group, path)) {
            file->hash = response.hash;
            file->size = response.size;
            // Set before `onDown` is called: the callback of `Fetch` reads the file only if its
            // state says that it is present.
            file->state = ResState_UseDownloaded;
            file->needupdate = false;
            verLocal.Save();
        }
        onDown(response.error);
    };
    GameLog::Debug("(ResmgrNative)   Download {}", path);
    // Cannot be null, as a missing file was added above.
    const auto file = listing->Find(path);
    LoadFromRemote({.path = file->RelativePath(),
                    .onload = {*this, onFetched},
                    .onProgress = std::move(onProgress),
                    .download = true,
                    .listedHash = file->hash});
}

std::vector<std::shared_ptr<ResInfo>> ResmgrNative::GetNeedDownloadRes(const std::vector<std::string>& groups) {
    std::vector<std::shared_ptr<ResInfo>> needed;
    for (const std::string& name : groups) {
        const VerInfo* group = verLocal.FindGroup(name);
        if (!group) continue;
        for (const auto& file : group->listfiles()) {
            // `FileName` is the last part of the path, so such files are skipped in subfolders
            // too, as in "art/Thumbs.db".
            const bool isThumbnailCache = file->FileName() == "Thumbs.db" || file->FileName() == "thumbs.db";
            // The result shares its records with the listing, so a later download shows in them.
            if (file->needupdate && !isThumbnailCache) needed.push_back(file);
        }
    }
    return needed;
}

std::shared_ptr<ResInfo> ResmgrNative::GetResInfo(const std::string& group, const std::string& path) {
    const VerInfo* listing = verLocal.FindGroup(group);
    return listing ? listing->Find(path) : nullptr;
}

bool ResmgrNative::CheckFileExist(const std::string& group, const std::string& path) {
    const auto file = GetResInfo(group, path);
    // Goes by the recorded state and does not look at the disk. `Read` corrects the record when
    // the file turns out to be missing.
    return file && file->IsPresent();
}

bool ResmgrNative::IsDownloaded(const std::string& group, const std::string& path) {
    const auto file = GetResInfo(group, path);
    return file && file->state == ResState_UseDownloaded;
}

bool ResmgrNative::CheckFileExistCache(const std::string& group, const std::string& path) const {
    const std::string relative = group + "/" + path;
    // Looks at the disk itself, whatever the listing says. The group and path are checked as one
    // joined name, so neither can lead out of the cache folder.
    return manifest::AcceptName(relative) && FileExists(cacheurl + "/" + relative);
}

}  // namespace game
