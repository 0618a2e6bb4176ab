/*
 * Binds the command line to the fields of `LaunchOptions`: parsing writes straight into them, and
 * an option left out keeps its default.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/launch.hpp"

namespace game {

void DeclareLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.set_version_flag("--version", "Tempotide " TEMPOTIDE_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Where the player's files are kept")->type_name("DIR");
    // One value per flag: a list option would otherwise take the words after it as well.
    commandLine.add_option("--assets", options.assetFolders, "A folder to search before the built-in assets")
        ->type_name("DIR")
        ->allow_extra_args(false);
    commandLine.add_option("--set", options.settings, "Overrides a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // Any other mode is refused while parsing, before `Launch` sees it.
    commandLine.add_option("--mode", options.mode, "Which runner to play")
        ->check(CLI::IsMember({"live", "ball", "hair"}));
    commandLine.add_flag("--verbose", options.verbose, "Copies the log to the terminal");
}

}  // namespace game
