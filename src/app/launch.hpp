#pragma once

#include <string>

#include "engine/host/startup.hpp"
#include "framework/prelude.hpp"

namespace CLI {
class App;
}

namespace game {

struct LaunchOptions : StartupOptions {
    std::string mode = "live";
};

/// The options that the game and its test driver share.
void DeclareLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Wires the layers and loads the start-up scene. The engine's services must be open.
void Launch(const LaunchOptions& options);

}  // namespace game
