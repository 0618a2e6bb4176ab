#pragma once

#include <map>
#include <memory>

#include "content/manifests/res_info.hpp"

namespace game {

/// One resource group as this device knows it.
class VerInfo {
public:
    explicit VerInfo(const manifest::GroupLine& line);

    /// In the order in which they were first listed.
    const std::vector<std::shared_ptr<ResInfo>>& listfiles() const { return m_files; }
    std::shared_ptr<ResInfo> Find(std::string_view name) const;

    /// Lists a file, in the place of any earlier one of that name.
    ResInfo& Put(const manifest::FileLine& line, ResState state);

    /// Lists one more file than the group's count allowed for.
    ResInfo& Add(const manifest::FileLine& line, ResState state);

    std::string StoredText() const;

    /// False unless the stored manifest lists at least one file.
    bool ReadLocal(const std::string& path);

    manifest::GroupLine ToLine() const { return {groupname, grouppath, grouphash, groupfilecount}; }

    std::string groupname;

    /// Empty, or with its own closing slash.
    std::string grouppath;
    std::string grouphash;
    int groupfilecount = 0;

    /// The version of the file list.
    int listverid = 0;

private:
    std::vector<std::shared_ptr<ResInfo>> m_files;
    std::map<std::string, size_t, std::less<>> m_positions;
};

}  // namespace game
