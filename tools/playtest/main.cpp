/*
 * Plays a script of steps against the game and turns the outcome into an exit status. The script
 * is read whole, parsed, and cut into runs at each `restart`. Every run but the last is played in
 * a forked child and the last in this process, so no run starts on engine state that another left
 * behind. Playing stops at the first run that fails, and its status becomes the program's.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>
#include <fstream>

#include "engine/core/files.hpp"
#include "playtest/driver.hpp"

namespace {

using namespace playtest;

constexpr int kMinutesBetweenRuns = 30;

int Complain(const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}

/// The step `restart` ends one run of the game and begins the next.
std::vector<Script> SplitIntoRuns(const Script& script) {
    // Starting with one run keeps back() valid for the first step. A `restart` on the last line
    // leaves an empty run, which is still played.
    std::vector<Script> runs(1);
    for (const Step& step : script) step.Word(0) == "restart" ? void(runs.emplace_back()) : runs.back().push_back(step);
    return runs;
}

// The inner handler runs while the driver is alive, so it can still take a picture; the outer one
// catches what the driver's constructor or the screenshot itself throws. A script played to its
// end still fails if the engine has counted a fault.
int PlayRun(const Options& options, const Script& script) try {
    Driver driver(options);
    try {
        driver.Play(script);
        return engine::Log::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Complain(error);
        driver.Screenshot("failure");
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    return Complain(error);
}

/// The engine's state belongs to the process, so a run that another follows needs its own.
int PlayRunInChild(const Options& options, const Script& script) {
    const pid_t child = fork();
    // The child must exit here: returning would carry it on into the parent's loop and clean-up.
    if (child == 0) std::exit(PlayRun(options, script));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status))
        return Complain(std::runtime_error("the game crashed"));
    return WEXITSTATUS(status);
}

int PlayRuns(Options options, const std::vector<Script>& runs) {
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        if (const int status = PlayRunInChild(options, runs[i])) return status;
        // The options are a copy, so these changes stay in this loop. Preferences from the command
        // line are stored for the first run only, and three runs start 0, 30 and 60 minutes after
        // the given time.
        options.preferences.clear();
        options.startTime.minute += kMinutesBetweenRuns;
    }
    return PlayRun(options, runs.back());
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    std::string scriptPath;
    CLI::App commandLine("Plays Tempotide from a script, with no display or sound. See docs/playtest.md.", "playtest");
    game::DeclareLaunchOptions(commandLine, options.launch);
    commandLine.add_option("--fps", options.framesPerSecond, "Frame rate of the manual clock")
        ->check(CLI::Range(1, 1000));
    commandLine.add_option("--seed", options.seed, "The random seed");
    // Each --pref takes a single value, or it would swallow the script's path after it; repeat the
    // option for more.
    commandLine.add_option("--pref", options.preferences, "Stores a preference before start-up")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    commandLine.add_option("--out", options.screenshotFolder, "Where screenshots go")->type_name("DIR");
    commandLine.add_option("--trace", options.traceFile, "Records what happens, as JSON lines")->type_name("FILE");
    commandLine.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    CLI11_PARSE(commandLine, argc, argv);

    const auto text = engine::ReadFile(scriptPath == "-" ? "/dev/stdin" : scriptPath);
    if (!text) throw std::runtime_error("cannot read " + scriptPath);
    // Opening the file also creates or empties it before the first run.
    if (!options.traceFile.empty() && !std::ofstream(options.traceFile))
        throw std::runtime_error("cannot write " + options.traceFile);

    // mkdtemp replaces the six X in place, so the string then holds the real name.
    std::string temporary = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(temporary.data())) throw std::runtime_error("cannot make " + temporary);
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = temporary;
    const int status = PlayRuns(options, SplitIntoRuns(ParseScript(*text)));
    std::filesystem::remove_all(temporary);
    return status;
} catch (const std::exception& error) {
    return Complain(error);
}
