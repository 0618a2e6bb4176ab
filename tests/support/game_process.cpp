#include "support/game_process.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace support {
namespace {

/// The strings of a list, as a program's arguments or environment take them.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// This one's environment, with the locale fixed so that the song table in use does not depend on the machine.
std::vector<std::string> GameEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("LC_ALL=")) environment.emplace_back(*entry);
    }
    environment.emplace_back("LC_ALL=C.UTF-8");
    return environment;
}

}  // namespace

GameExit PlayInOwnProcess(const std::string& dataFolder, const std::string& script,
                          const std::vector<std::string>& arguments) {
    const std::string folder = TemporaryFolder();
    const std::string scriptFile = folder + "/start.play";
    if (!engine::WriteFileAtomically(scriptFile, script)) throw std::runtime_error("cannot write " + scriptFile);

    std::vector<std::string> command = {engine::Resources::ShareFolder() + "/../../bin/playtest", "--data-dir",
                                        dataFolder, "--out", folder};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.push_back(scriptFile);

    // Everything the child needs is made before it is forked: between fork and exec, a child of a process with
    // threads may only make calls that take no lock.
    std::vector<std::string> environment = GameEnvironment();
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(environment);
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the game");
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error("cannot start the game");
    }
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);

    GameExit exit;
    std::array<char, 4096> chunk{};
    ssize_t read = 0;
    while ((read = ::read(pipeEnds[0], chunk.data(), chunk.size())) != 0) {
        if (read > 0)
            exit.output.append(chunk.data(), static_cast<size_t>(read));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the game's process");
    }
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux counts the resident set's peak in kilobytes.
    exit.peakMemoryBytes = static_cast<size_t>(usage.ru_maxrss) * 1024;
    return exit;
}

}  // namespace support
