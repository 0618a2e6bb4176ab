#include "support/game_process.hpp"

#include <fmt/core.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "engine/core/resources.hpp"
#include "engine/storage/file_system.hpp"
#include "support/engine.hpp"

namespace support {
namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

GameExit PlayInOwnProcess(const std::string& dataFolder, const std::string& script,
                          const std::vector<std::string>& arguments) {
    const std::string folder = TemporaryFolder();
    const std::string scriptFile = folder + "/start.play";
    if (!engine::WriteFileAtomically(scriptFile, script)) throw std::runtime_error("cannot write " + scriptFile);

    // The locale is fixed so that the song table in use does not depend on the machine.
    std::string command = fmt::format("LC_ALL=C.UTF-8 {} --data-dir {} --out {}",
                                      Quoted(engine::Resources::ShareFolder() + "/../../bin/playtest"),
                                      Quoted(dataFolder), Quoted(folder));
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " " + Quoted(scriptFile) + " 2>&1";

    GameExit exit;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start the game");
    std::array<char, 4096> chunk{};
    while (const size_t read = fread(chunk.data(), 1, chunk.size(), pipe)) exit.output.append(chunk.data(), read);
    const int status = pclose(pipe);
    exit.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit;
}

}  // namespace support
