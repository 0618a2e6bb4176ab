#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/manifests/manifest_text.hpp"

namespace game {

/// Where a file is read from. The numbers are those of the stored manifests.
enum ResState {
    ResState_Error = 0,
    ResState_UseLocal = 1,
    ResState_UseDownloaded = 2,
    ResState_UseRemote = 3,
    /// Not a state: it is added to the stored state of a file that needs an update.
    ResState_NeedUpdate = 16,
};

/// One file of a resource group.
struct ResInfo {
    std::string groupname;
    std::string grouppath;

    /// Relative to the group's folder.
    std::string name;

    /// Base64 SHA-1 and length. While `needupdate` is set they describe the version that is wanted.
    std::string hash;
    int size = 0;

    ResState state = ResState_UseLocal;
    bool needupdate = false;

    /// The built-in data folder has a copy, though perhaps an older one.
    bool builtIn = false;

    /// The same below the built-in folder, the cache and the server's root.
    std::string RelativePath() const { return grouppath + groupname + "/" + name; }

    std::vector<std::string_view> PathList() const { return GetPathList(name); }
    std::string_view FileName() const { return PathList().back(); }
    bool IsPresent() const { return state != ResState_UseRemote; }

    manifest::FileLine ToLine() const;

    static std::vector<std::string_view> GetPathList(std::string_view path);
};

}  // namespace game
