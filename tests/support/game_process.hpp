#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace support {

/// What a whole game, started in a process of its own, did.
struct GameExit {
    int status = -1;
    /// Its terminal output: a failed step names its line and the open windows.
    std::string output;
    /// The most memory that the process held at once, as the system counted it when the process ended. The count
    /// begins at the fork, so it is never below what the test's own process held then: a bound it meets, the game
    /// meets too.
    size_t peakMemoryBytes = 0;
};

/// Plays a script in the whole game as a player would, in a process of its own, on this data folder. `arguments` are
/// the driver's options, such as "--pref KEY=VALUE" or "--set KEY=VALUE". A status of 0 means that every step held
/// and the engine logged no fault.
GameExit PlayInOwnProcess(const std::string& dataFolder, const std::string& script,
                          const std::vector<std::string>& arguments = {});

}  // namespace support
