#pragma once

#include "content/manifests/ver_info.hpp"

namespace game {

class RemoteVersion;

/// What this device holds: the built-in record, with the record stored in the cache laid over it.
class LocalVersion {
public:
    /// Reads both records for the requested groups. On a first run it writes the stored one.
    void BeginInit(const std::string& builtInFolder, std::string cacheFolder, std::vector<std::string> requested);

    /// Marks what the server has added or changed, and saves.
    void Merge(const RemoteVersion& remote);

    void Save() const { Save(mGroups); }
    void Save(const std::vector<std::string>& names) const;
    void SaveGroup(const std::string& groupname) const;

    VerInfo* FindGroup(std::string_view name);

    /// Where the stored record and the downloads lie.
    const std::string& CacheFolder() const { return m_cacheFolder; }

    /// The files at or below a path that starts with a group's name.
    std::vector<std::shared_ptr<ResInfo>> GetResInfoList(std::string_view path) const;

    int ver = 0;

private:
    void ReadBuiltIn(const std::string& folder);
    void ReadBuiltInGroup(VerInfo& group, const std::string& folder) const;
    void CombineWithStored();
    std::string StoredPath(std::string_view name) const;

    std::string m_cacheFolder;
    std::vector<std::string> mGroups;
    std::map<std::string, VerInfo, std::less<>> groups;
};

}  // namespace game
