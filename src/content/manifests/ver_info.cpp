/*
 * Keeps a group's files in listing order, beside a map from each name to its position. `Put` is
 * the one place that fills both, which keeps them in step.
 */
#include "content/manifests/ver_info.hpp"

#include "content/manifests/manifest_reading.hpp"
#include "engine/storage/file_system.hpp"

namespace game {

VerInfo::VerInfo(const manifest::GroupLine& line)
    : groupname(line.name), grouppath(line.path), grouphash(line.hash), groupfilecount(line.fileCount) {}

std::shared_ptr<ResInfo> VerInfo::Find(std::string_view name) const {
    const auto found = m_positions.find(name);
    return found == m_positions.end() ? nullptr : m_files[found->second];
}

ResInfo& VerInfo::Put(const manifest::FileLine& line, ResState state) {
    // The size before the push is the new file's position. For a known name `emplace` changes
    // nothing and gives the old position.
    const auto [position, isNew] = m_positions.emplace(line.name, m_files.size());
    if (isNew) m_files.push_back(std::make_shared<ResInfo>());
    // Assigned through the pointer, so holders of the file see the new record. `needupdate` and
    // `builtIn` fall back to false.
    return *m_files[position->second] = ResInfo{groupname, grouppath, line.name, line.hash, line.size, state};
}

ResInfo& VerInfo::Add(const manifest::FileLine& line, ResState state) {
    ++groupfilecount;
    return Put(line, state);
}

std::string VerInfo::StoredText() const {
    manifest::FileList list{listverid, groupfilecount};
    for (const auto& file : m_files) list.files.push_back(file->ToLine());
    return Format(list, manifest::Form::Stored);
}

bool VerInfo::ReadLocal(const std::string& path) {
    const auto list = manifest::ReadFileList(engine::ReadFile(path).value_or(""), manifest::Form::Stored);
    if (!list) return false;
    listverid = list->version;
    groupfilecount = list->fileCount;
    for (const manifest::FileLine& line : list->files) {
        // Undoes the packing of `ToLine`: 18 gives state 2 with an update needed, while 16 gives
        // state 0 and is left out.
        const int state = line.code % ResState_NeedUpdate;
        if (state < ResState_UseLocal || state > ResState_UseRemote) continue;
        Put(line, static_cast<ResState>(state)).needupdate = line.code >= ResState_NeedUpdate;
    }
    return !m_files.empty();
}

}  // namespace game
