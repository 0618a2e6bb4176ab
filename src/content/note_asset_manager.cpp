/*
 * Serves note charts in two steps: a preload puts them into `mLoadedAssets`, from the built-in
 * resources or else through `ResmgrNative`, and `Load` later answers from that map without reading
 * a file. `m_downloaded` notes which keys came from the cache, because only those can be set
 * aside. Imported songs have a map of their own, filled from files by `PreLoadDIY`.
 */
#include "content/note_asset_manager.hpp"

#include "content/resmgr_native.hpp"
#include "engine/core/resources.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/const.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

/// Nothing for a name that would lead out of the folder.
std::optional<std::string> DIYChartFile(const std::string& name) {
    // The extension is added before the check, so that the name tested is the name opened.
    const std::string file = name + ".txt";
    if (!StaysInsideFolder(file)) return std::nullopt;
    return NoteAssetManager::DIYNotePath() + "/" + file;
}

}  // namespace

NoteAssetManager::NoteAssetManager() : AssetLoader("notes/", ".txt") {}

void NoteAssetManager::PreloadItem(const Item& item) {
    // A chart already loaded is not read again, but the item still has to be reported or its
    // preload would not end.
    if (mLoadedAssets.contains(item.key)) return item.Report(true);

    const auto keep = [this, item](TextAsset chart) {
        if (chart) {
            mLoadedAssets[item.key] = chart;
        } else {
            GameLog::Warn("Load Notes error: Not Found Note in bundle: <color=magenta>[{}-{}]</color>", item.groupPath,
                          item.key);
        }
        item.Report(chart != nullptr);
    };
    // A built-in chart wins over the group's, and its key never enters `m_downloaded`.
    if (auto builtIn = Resources::Read("Notes/" + item.key)) return keep(MakeTextAsset(std::move(*builtIn)));

    const auto keepFetched = [this, item, keep](TextAsset chart) {
        // Asked only after the load, when the file's state tells where the chart was read from.
        // The key is noted before `keep` reports the item, so that a listener who calls
        // `IsDownloaded` gets the right answer.
        if (chart && ResmgrNative::Instance().IsDownloaded(Const::RES_GROUP1, item.groupPath))
            m_downloaded.insert(item.key);
        keep(std::move(chart));
    };
    ResmgrNative::Instance().LoadAssetTextAsync(Const::RES_GROUP1, item.groupPath, {*this, keepFetched},
                                                item.onProgress);
}

TextAsset NoteAssetManager::Load(const std::string& assetName, bool isDIY) const {
    if (isDIY) return LoadDIY(assetName);
    const std::string key = KeyOf(assetName);
    if (const auto loaded = mLoadedAssets.find(key); loaded != mLoadedAssets.end()) return loaded->second;
    GameLog::Warn("Load Notes error: Not Found Text: <color=magenta>[{}]</color>", key);
    return nullptr;
}

bool NoteAssetManager::SetAside(const std::string& name) {
    const std::string key = KeyOf(name);
    // The erase is also the test: a chart that was not downloaded, or was set aside before, gives
    // 0 and nothing more happens.
    if (!m_downloaded.erase(key)) return false;
    // Without this the next preload would find the useless chart and report success.
    mLoadedAssets.erase(key);
    const std::string path = GroupPathOf(name);
    GameLog::Error("The downloaded {} makes no level. The next start fetches it again.", path);
    ResmgrNative::Instance().SetAside(Const::RES_GROUP1, path);
    return true;
}

bool NoteAssetManager::IsUnusable(const std::string& name) const {
    return ResmgrNative::Instance().IsUnusable(Const::RES_GROUP1, GroupPathOf(name));
}

void NoteAssetManager::Predown(const std::string& path) {
    if (!ResmgrNative::Instance().CheckFileExist(Const::RES_GROUP, GroupPathOf(path))) Preload({path});
}

void NoteAssetManager::PreLoadDIY(const std::string& name, Callback<> onFailed) {
    const auto file = DIYChartFile(name);
    // An unsafe name and a file that cannot be read end alike, in `onFailed`. A chart read earlier
    // under the name then stays in the map.
    if (auto text = file ? ReadFile(*file) : std::nullopt) {
        mDIYAssetsNotes[name] = MakeTextAsset(std::move(*text));
        return;
    }
    onFailed();
    GameLog::Error("bucunzai note");
}

TextAsset NoteAssetManager::LoadDIY(const std::string& name) const {
    const auto found = mDIYAssetsNotes.find(name);
    return found == mDIYAssetsNotes.end() ? nullptr : found->second;
}

void NoteAssetManager::DeleteDIYNote(const std::string& fileName) {
    // A name that leads out of the folder deletes nothing.
    if (const auto file = DIYChartFile(fileName)) RemoveFile(*file);
}

std::string NoteAssetManager::DIYNotePath() { return DataFolder::Path("DIYNotes"); }

}  // namespace game
