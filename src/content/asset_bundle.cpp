/*
 * Creates bundles and decides which asset names they answer to.
 */
#include "content/asset_bundle.hpp"

#include "engine/core/text.hpp"
#include "engine/storage/file_system.hpp"

namespace game {

AssetBundlePtr AssetBundle::Create(std::string path, std::string bytes) {
    return bytes.empty() ? nullptr : std::make_shared<AssetBundle>(std::move(path), std::move(bytes));
}

bool AssetBundle::Holds(const std::string& name) const {
    // Folders and case do not count: `a/Song.ogg` answers to `x/SONG` and `song.ogg`, not to
    // `song.mp3`.
    const std::string wanted = FileNameOf(name);
    return !m_bytes.empty() &&
           (EqualsIgnoringCase(wanted, FileNameOf(m_path)) || EqualsIgnoringCase(wanted, StemOf(m_path)));
}

}  // namespace game
