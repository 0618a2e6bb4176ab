#pragma once

#include <map>

#include "content/downloads/down_task.hpp"
#include "content/manifests/manifest_text.hpp"

namespace game {

class LocalVersion;
class RequestQueue;

/// What the content server holds: its index, and the file lists of the groups that are newer there.
class RemoteVersion final : public Owner {
public:
    struct Group {
        manifest::GroupLine line;

        /// Nothing if the list was not needed, or could not be had.
        std::optional<std::vector<manifest::FileLine>> files;

        /// False when lines of the list were refused. The lines that read are still used, but the group keeps its
        /// older version, so that the next start asks for the list again.
        bool whole = false;
    };

    RemoteVersion(RequestQueue& queue, LocalVersion& local) : m_queue(queue), m_local(local) {}

    /// Only a failure to fetch the index is reported as one.
    void BeginInit(Callback<void(const Failure&)> onFinish, std::vector<std::string> requested);

    const Group* FindGroup(const std::string& name) const;

    int ver = 0;

private:
    void ReadVerAll(std::string_view text);
    void RequestIfChanged(const std::string& name);
    void ReadGroup(Group& group, const Response& response) const;

    RequestQueue& m_queue;
    LocalVersion& m_local;
    Callback<void(const Failure&)> m_onFinish;
    std::map<std::string, Group> groups;
    int m_pendingLists = 0;
};

}  // namespace game
