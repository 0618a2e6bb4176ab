#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.hpp"
#include "framework/prelude.hpp"

namespace game {

/// What the loaders of charts, tables and sounds share: how names map to cache keys and group files, and how a list of
/// them is reported on.
class AssetLoader {
public:
    static constexpr int kFailed = -1;

    /// `onLoad` is called once for each name, with its index or `kFailed`, possibly before this returns.
    /// `onProgress` follows a download from 0 to 1.
    void Preload(const std::vector<std::string>& resList, Callback<void(int)> onLoad = {},
                 Callback<void(float)> onProgress = {});

    /// The loader's folder within a resource group.
    std::string_view BasePath() const { return m_basePath; }

protected:
    /// One name of a preload.
    struct Item {
        std::string key;
        std::string groupPath;
        int index;
        Callback<void(int)> onLoad;
        Callback<void(float)> onProgress;

        void Report(bool loaded) const { onLoad(loaded ? index : kFailed); }
    };

    AssetLoader(std::string_view basePath, std::string_view extension) : m_basePath(basePath), m_extension(extension) {}
    virtual ~AssetLoader() = default;

    virtual void PreloadItem(const Item& item) = 0;

    /// With the extension, without the base path.
    std::string KeyOf(std::string_view name) const;
    std::string GroupPathOf(std::string_view name) const;

private:
    std::string_view m_basePath;
    std::string_view m_extension;
};

}  // namespace game
