/*
 * Fetches the server's index, then the file list of each requested group that is newer there, and
 * reports once when the last list has been answered. `m_pendingLists` counts the lists under way.
 * The lists are kept in `groups` for others to look up; the local version is only read here, for
 * its list versions and its cache folder.
 */
#include "content/manifests/remote_version.hpp"

#include "content/downloads/request_queue.hpp"
#include "content/manifests/local_version.hpp"
#include "content/manifests/manifest_reading.hpp"
#include "framework/game_log.hpp"

namespace game {

void RemoteVersion::BeginInit(Callback<void(const Failure&)> onFinish, std::vector<std::string> requested) {
    m_onFinish = std::move(onFinish);
    const auto onIndex = [this, requested = std::move(requested)](const Response& response) {
        if (response.error) return m_onFinish(response.error);
        ReadVerAll(response.body);
        for (const std::string& name : requested) RequestIfChanged(name);
        // When no list was needed, no answer will come to finish the start, so it is finished
        // here.
        if (m_pendingLists == 0) m_onFinish({});
    };
    m_queue.LoadFromRemote({.path = manifest::IndexPath(), .onload = {*this, onIndex}});
}

const RemoteVersion::Group* RemoteVersion::FindGroup(const std::string& name) const {
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : &found->second;
}

void RemoteVersion::ReadVerAll(std::string_view text) {
    const manifest::Index index = manifest::ReadIndex(text);
    ver = index.version;
    // Replaces the whole record, so the group starts without files and with `whole` false. The
    // last line of a repeated name wins.
    for (const manifest::GroupLine& line : index.groups) groups[line.name] = {line};
}

void RemoteVersion::RequestIfChanged(const std::string& name) {
    const Group* served = FindGroup(name);
    if (!served) return GameLog::Warn("(ver)指定的group:{} 在资源服务器上不存在", name);
    const VerInfo* held = m_local.FindGroup(name);
    // The index has one version for all groups. With the index at 7, a group held at 7 is skipped,
    // one held at 6 or not held is asked for.
    if (held && ver <= held->listverid) return GameLog::Debug("(ver)group未改变:{}", name);

    GameLog::Debug("Server Down File ------>{}{}", name, manifest::kExtension);
    ++m_pendingLists;
    const auto onList = [this, name](const Response& response) {
        ReadGroup(groups.at(name), response);
        // Counted down for a failed list too, or the start would wait for it forever.
        if (--m_pendingLists == 0) m_onFinish({});
    };
    m_queue.LoadFromRemote(
        {.path = fmt::format("{}{}{}", served->line.path, name, manifest::kExtension), .onload = {*this, onList}});
}

void RemoteVersion::ReadGroup(Group& group, const Response& response) const {
    size_t refused = 0;
    auto list = response.error ? std::nullopt
                               : manifest::ReadFileList(response.body, manifest::Form::Published, &refused,
                                                        manifest::MostFileLines(group.line.name));
    // `files` stays without a value here, which tells a list that could not be had from one that
    // is empty.
    if (!list) return GameLog::Warn("下载{}错误", response.url);
    const std::string folder = group.line.path + group.line.name;
    // Names too long for the cache count as refused lines: two bad lines and one such name give 3,
    // and the group is not whole.
    refused += std::erase_if(list->files, [&](const manifest::FileLine& file) {
        return !manifest::FitsInCache(m_local.CacheFolder(), folder, file.name);
    });
    group.whole = refused == 0;
    if (!group.whole)
        GameLog::Error("(ver){} lines refused in the list of {}; it is asked for again", refused, response.url);
    // A wrong version or count is only logged; the files that were read are used all the same.
    if (list->version != ver) GameLog::Debug("ver 不匹配:{}", group.line.name);
    if (list->fileCount != std::ssize(list->files)) GameLog::Debug("FileCount 不匹配:{}", group.line.name);
    group.files = std::move(list->files);
}

}  // namespace game
