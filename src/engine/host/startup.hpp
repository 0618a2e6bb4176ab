#pragma once

#include <string>
#include <vector>

namespace engine {

struct StartupOptions {
    /// Empty stands for the user's default folder.
    std::string dataFolder;

    /// Searched before the built-in assets, the last one first.
    std::vector<std::string> assetFolders;

    /// "KEY=VALUE", laid over the settings file.
    std::vector<std::string> settings;
    bool readSettingsFile = true;

    /// Copies the log to the terminal.
    bool verbose = false;
};

/// Keeps the engine's services open while it exists: assets, settings, the data folder, its log and its preferences.
class EngineScope {
public:
    /// Throws `std::runtime_error`, with one line for the user, if any of them cannot be had.
    explicit EngineScope(const StartupOptions& options);
    EngineScope(const EngineScope&) = delete;
    ~EngineScope();
};

}  // namespace engine
