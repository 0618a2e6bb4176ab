/*
 * Builds the record of the files on this device and keeps it on disk. BeginInit loads the built-in
 * index and the lists of the requested groups, then lays the stored record over them; Merge
 * compares the result with the server's lists, marks the files that need fetching and saves. The
 * `groups` map is the shared state, and `mGroups` names the groups that are merged and, by
 * default, saved. A group's own listverid decides between its built-in and its stored lines.
 */
#include "content/manifests/local_version.hpp"

#include <algorithm>

#include "content/cache_space.hpp"
#include "content/manifests/manifest_reading.hpp"
#include "content/manifests/remote_version.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/game_log.hpp"

namespace game {
namespace {

constexpr std::string_view kStoredIndexName = "vercache";

/// Each write waits for the disk, so an unchanged record is spared it.
void Store(const std::string& path, const std::string& text) {
    if (ReadFile(path) != text && !WriteFileAtomically(path, text)) GameLog::Error("(ver)Cannot save {}", path);
}

/// A newer build of the game overrides what an older one had downloaded.
void LayOver(VerInfo& stored, const VerInfo& builtIn) {
    // With stored version 5 and built-in 7, the built-in line replaces the stored one; with 9 and
    // 7, the stored line stays and is only flagged as built in. Files that just the stored record
    // names are left alone.
    for (const auto& file : builtIn.listfiles()) {
        if (!stored.Find(file->name)) {
            stored.Add(file->ToLine(), ResState_UseLocal);
        } else if (stored.listverid < builtIn.listverid) {
            stored.Put(file->ToLine(), ResState_UseLocal);
        }
        stored.Find(file->name)->builtIn = true;
    }
    GameLog::Debug("(ver)覆盖Group: {} local ver {} {}", stored.groupname, stored.listverid, builtIn.listverid);
    // Raised after the loop, because the comparison inside it needs the old number.
    stored.listverid = std::max(stored.listverid, builtIn.listverid);
}

struct Changes {
    int added = 0;
    int updated = 0;
};

void MarkChanges(VerInfo& group, const std::vector<manifest::FileLine>& serverFiles, Changes& changes) {
    // Held files that the server's list does not name are not touched.
    for (const manifest::FileLine& wanted : serverFiles) {
        const auto held = group.Find(wanted.name);
        if (!held) {
            GameLog::Debug("(ver)add:{}", wanted.name);
            group.Add(wanted, ResState_UseRemote).needupdate = true;
            ++changes.added;
        } else if (held->hash != wanted.hash || held->size != wanted.size) {
            GameLog::Debug("(ver)update:{}", wanted.name);
            // A resumed download is checked against this hash, perhaps at a later start that fetches no manifest.
            held->hash = wanted.hash;
            held->size = wanted.size;
            held->needupdate = true;
            ++changes.updated;
        }
    }
}

}  // namespace

void LocalVersion::BeginInit(const std::string& builtInFolder, std::string cacheFolder,
                             std::vector<std::string> requested) {
    m_cacheFolder = std::move(cacheFolder);
    mGroups = std::move(requested);
    // The order matters: the built-in record sets `ver` and fills `groups`, which the stored one
    // is then matched against.
    ReadBuiltIn(builtInFolder);
    CombineWithStored();
}

void LocalVersion::ReadBuiltIn(const std::string& folder) {
    const manifest::Index index = manifest::ReadIndex(ReadFile(folder + "/" + manifest::IndexPath()).value_or(""));
    ver = index.version;
    groups.clear();
    for (const manifest::GroupLine& line : index.groups) groups.insert_or_assign(line.name, VerInfo(line));
    for (const std::string& name : mGroups) {
        if (VerInfo* group = FindGroup(name)) ReadBuiltInGroup(*group, folder);
    }
    GameLog::Debug("(ver)InitEmbedVer LoadFinish.");
}

void LocalVersion::ReadBuiltInGroup(VerInfo& group, const std::string& folder) const {
    const std::string path = fmt::format("{}/{}{}{}", folder, group.grouppath, group.groupname, manifest::kExtension);
    const std::string text = ReadFile(path).value_or("");
    // This mismatch and the two below are only logged, and the list is used all the same.
    if (Base64(Sha1(text)) != group.grouphash) GameLog::Debug("(Ver)hash 不匹配:{}", group.groupname);

    const auto list = manifest::ReadFileList(text, manifest::Form::Published);
    if (!list) return;
    if (list->version != ver) GameLog::Debug("版本不匹配:{}", group.groupname);
    if (list->fileCount != group.groupfilecount) GameLog::Debug("文件数量不匹配:{}", group.groupname);
    group.listverid = list->version;
    for (const manifest::FileLine& line : list->files) group.Put(line, ResState_UseLocal).builtIn = true;
}

void LocalVersion::CombineWithStored() {
    const auto text = ReadFile(StoredPath(kStoredIndexName));
    if (!text) return Save();

    const manifest::Index index = manifest::ReadIndex(*text);
    // The index versions are compared just for the log; LayOver settles each group by its own
    // listverid.
    if (index.version < ver) GameLog::Debug("(ver)储存版本旧了,使用嵌入");
    if (index.version > ver) GameLog::Debug("(ver)储存版本新，覆盖嵌入");
    for (const manifest::GroupLine& line : index.groups) {
        VerInfo* builtIn = FindGroup(line.name);
        VerInfo stored(line);
        if (builtIn) stored.grouppath = builtIn->grouppath;
        // A stored group that the built-in index does not name is skipped. If only its stored list
        // cannot be read, the built-in group stays in use.
        if (!builtIn || !stored.ReadLocal(StoredPath(line.name))) {
            GameLog::Debug("Group读取失败:{}", line.name);
            continue;
        }
        LayOver(stored, *builtIn);
        *builtIn = std::move(stored);
    }
}

void LocalVersion::Merge(const RemoteVersion& remote) {
    ver = remote.ver;
    Changes changes;
    for (const std::string& name : mGroups) {
        const RemoteVersion::Group* served = remote.FindGroup(name);
        if (!served) {
            if (!FindGroup(name)) GameLog::Warn("group:{} 在服务器和本地均不存在", name);
            continue;
        }
        // An existing group is kept as it is; a name new to this device gets a fresh group, which
        // MarkChanges then fills from the server's list.
        VerInfo& group = groups.try_emplace(name, manifest::GroupLine{name}).first->second;
        // Logged only: a server with a lower version is still followed.
        if (remote.ver < group.listverid) GameLog::Debug("(ResmgrNative) Local version > Remote version {}", name);

        // A group that took the version without the list would never ask for that list again.
        if (!served->files) continue;
        MarkChanges(group, *served->files, changes);
        // Without `whole`, the changes are marked but the old hash and listverid stay, so the
        // group does not pass for one that matches the server's version.
        if (!served->whole) continue;
        group.grouphash = served->line.hash;
        group.listverid = remote.ver;
    }
    GameLog::Debug("(ver)Addcount:{},Updatecount:{}", changes.added, changes.updated);
    Save();
}

void LocalVersion::Save(const std::vector<std::string>& names) const {
    // Without room nothing is written, and the changes live on in memory alone.
    if (!HasCacheSpace("VersionInfoLocal")) return;
    manifest::Index index{ver};
    for (const std::string& name : names) {
        const auto group = groups.find(name);
        if (group == groups.end()) {
            GameLog::Warn("指定的Group:{} 不存在于版本库中，无法保存", name);
            continue;
        }
        SaveGroup(name);
        // The index lists just the names given here, and is written after their group files.
        index.groups.push_back(group->second.ToLine());
    }
    Store(StoredPath(kStoredIndexName), Format(index));
    GameLog::Debug("(ver)SaveLocalVer 生成全部信息");
}

void LocalVersion::SaveGroup(const std::string& groupname) const {
    const auto group = groups.find(groupname);
    if (group != groups.end()) Store(StoredPath(groupname), group->second.StoredText());
}

VerInfo* LocalVersion::FindGroup(std::string_view name) {
    const auto found = groups.find(name);
    // Map nodes do not move, so the pointer outlasts later insertions, but not the `clear` in
    // ReadBuiltIn.
    return found == groups.end() ? nullptr : &found->second;
}

std::vector<std::shared_ptr<ResInfo>> LocalVersion::GetResInfoList(std::string_view path) const {
    std::vector<std::string_view> prefix = ResInfo::GetPathList(path);
    const auto group = groups.find(prefix.front());
    if (group == groups.end()) {
        GameLog::Debug("path err{}", path);
        return {};
    }
    prefix.erase(prefix.begin());
    std::vector<std::shared_ptr<ResInfo>> matches;
    for (const auto& file : group->second.listfiles()) {
        const std::vector<std::string_view> parts = file->PathList();
        // The whole prefix must be used up: the parts ui, icons match ui, icons, a.png but not ui,
        // icons2, a.png. A bare group name leaves an empty prefix, which matches each file of the
        // group.
        if (std::ranges::mismatch(prefix, parts).in1 == prefix.end()) matches.push_back(file);
    }
    return matches;
}

std::string LocalVersion::StoredPath(std::string_view name) const {
    return fmt::format("{}/{}{}", m_cacheFolder, name, manifest::kExtension);
}

}  // namespace game
