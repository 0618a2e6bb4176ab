/*
 * Works out where the user's data, configuration and music are kept. Environment variables come
 * first and fixed places below the home folder last; the music folder is also looked up in a file
 * in the configuration folder.
 */
#include "engine/storage/user_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/files.hpp"
#include "engine/core/text.hpp"

namespace engine::UserFolders {
namespace {

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

// A relative value is ignored like a missing one. `belowHome` has to start with a slash, as it is
// simply appended.
std::string FromVariable(const char* name, const char* belowHome) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : Home() + belowHome;
}

}  // namespace

std::string Data() { return FromVariable("XDG_DATA_HOME", "/.local/share"); }

std::string Config() { return FromVariable("XDG_CONFIG_HOME", "/.config"); }

std::string Music() {
    const std::string userDirs = ReadFile(Config() + "/user-dirs.dirs").value_or("");
    for (const std::string_view line : Split(userDirs, "\n")) {
        // The line XDG_MUSIC_DIR="$HOME/Tunes" splits at its quotes into XDG_MUSIC_DIR= and
        // $HOME/Tunes. One that is commented out fails the comparison because of its leading #.
        const auto parts = Split(Trim(line), "\"");
        if (parts.size() < 2 || parts[0] != "XDG_MUSIC_DIR=") continue;
        const std::string folder = ReplaceAll(parts[1], "$HOME", Home());
        // Naming the home folder itself is how that file switches a folder off.
        if (folder != Home() && folder != Home() + "/") return folder;
    }
    return Home() + "/Music";
}

}  // namespace engine::UserFolders
