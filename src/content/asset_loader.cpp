/*
 * Turns names into cache keys and group paths, and hands each name of a preload to the derived
 * loader.
 */
#include "content/asset_loader.hpp"

namespace game {

void AssetLoader::Preload(const std::vector<std::string>& resList, Callback<void(int)> onLoad,
                          Callback<void(float)> onProgress) {
    for (int index = 0; index < std::ssize(resList); ++index) {
        const std::string& name = resList[index];
        if (name.empty()) {
            // An empty name counts as loaded, so the caller's count still comes out right.
            onLoad(index);
        } else {
            PreloadItem({KeyOf(name), GroupPathOf(name), index, onLoad, onProgress});
        }
    }
}

std::string AssetLoader::KeyOf(std::string_view name) const {
    // With base `T/` and extension `.x`, `T/a` and `a.x` both give `a.x`.
    if (name.starts_with(m_basePath)) name.remove_prefix(m_basePath.size());
    return std::string(name).append(name.ends_with(m_extension) ? "" : m_extension);
}

std::string AssetLoader::GroupPathOf(std::string_view name) const { return std::string(m_basePath) + KeyOf(name); }

}  // namespace game
