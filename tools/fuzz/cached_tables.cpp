#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/file_system.hpp"
#include "fuzz/fuzz_input.hpp"
#include "fuzz/table_loads.hpp"
#include "playtest/driver.hpp"

namespace {

constexpr char kGroup[] = "game-112";

/// The lines of the built-in manifest of the tables' group, "tables/NAME.txt|HASH|SIZE".
const std::vector<std::string>& BuiltInLines() {
    static const std::vector<std::string> lines = [] {
        fuzz::IndexBuiltInAssets();
        const std::string path = fmt::format("{}/content/{}.ver.txt", engine::Resources::ShareFolder(), kGroup);
        const std::string manifest = engine::ReadFile(path).value_or("");
        std::vector<std::string> found;
        for (const std::string_view line : engine::Split(manifest, "\n")) {
            if (line.starts_with("tables/")) found.emplace_back(line);
        }
        if (found.empty()) std::abort();
        return found;
    }();
    return lines;
}

std::string Hash(std::string_view bytes) { return engine::Base64(engine::Sha1(bytes)); }

/// A data folder whose cache holds `text` as the downloaded copy of the table on `line`, as a server's newer version
/// would have left it; every other table is the built-in one.
void WriteCache(const std::string& folder, const std::string& line, std::string_view text) {
    const std::string file = line.substr(0, line.find('|'));
    std::string manifest = fmt::format("Ver:2|FileCount:{}\n", BuiltInLines().size());
    for (const std::string& other : BuiltInLines()) {
        manifest += other == line ? fmt::format("{}|{}|{}|2\n", file, Hash(text), text.size()) : other + "|1\n";
    }
    const std::string cache = folder + "/vercache/";
    const bool written =
        engine::WriteFileAtomically(fmt::format("{}{}/{}", cache, kGroup, file), text) &&
        engine::WriteFileAtomically(fmt::format("{}{}.ver.txt", cache, kGroup), manifest) &&
        engine::WriteFileAtomically(cache + "resources.ver.txt", "Ver:2|FileCount:0\n") &&
        engine::WriteFileAtomically(cache + "vercache.ver.txt",
                                    fmt::format("Ver:2\n{}||{}|{}\nresources||{}|0\n", kGroup, Hash(manifest),
                                                BuiltInLines().size(), Hash("Ver:2|FileCount:0\n")));
    if (!written) std::abort();
}

/// What a player does first: the song list, a preview and Play, the store, and a few seconds of a run. Each step may
/// fail, as one does when a table leaves the player nowhere to tap; only an engine fault counts.
constexpr const char* kVisit[] = {
    "until PrepareWnd 10",
    "gone StartUpWnd 10",
    "tap PrepareWnd/SonglistBtn",
    "poke SongListWnd/NormalSongCard/PlayMusicBtn",
    "wait 1",
    "poke SongListWnd/NormalSongCard/playBtn",
    "poke SongListWnd/NormalSongCard/diamondBtn",
    "poke GetDiamondWnd/CloseBtn",
    "poke SongListWnd/CloseButton",
    "until PrepareWnd 10",
    "tap PrepareWnd/SkinBtn",
    "poke StoreWnd/Content/1",
    "poke StoreWnd/DiamondButton",
    "poke GetDiamondWnd/CloseBtn",
    "poke StoreWnd/CloseButton",
    "tap PrepareWnd/StartBtn",
    "pilot on",
    "wait 5",
};

/// Starts the whole game on this data folder and plays the visit. Never returns.
[[noreturn]] void StartAndVisit(const std::string& folder) {
    playtest::Options options;
    options.launch.dataFolder = folder;
    // Nothing answers there, so the game goes on with what its cache holds.
    options.launch.settings = {"content_server=http://127.0.0.1:9"};
    options.preferences = {"my_is_first_start=0", "DiamondCount=100"};
    options.screenshotFolder = folder;
    try {
        playtest::Driver game(std::move(options));
        for (const char* step : kVisit) {
            try {
                game.Play(step);
            } catch (const std::runtime_error& failed) {
                if (engine::Log::FaultCount() == 0) continue;
                fprintf(stderr, "%s\n", failed.what());
                _exit(2);
            }
        }
    } catch (const std::exception& failed) {
        fprintf(stderr, "the game did not start: %s\n", failed.what());
        _exit(2);
    }
    _exit(0);
}

/// The fuzzer sees the coverage of this process only, not the game's in the child. Reading the text here with the
/// table's manager, as the game will, gives it that to go by.
void ReadAsTheGameWill(const std::string& file, std::string_view text) {
    std::string name = file.substr(7, file.size() - 7 - 4);
    if (name.starts_with("songdata_")) name = "songdata";
    if (name.starts_with("config_")) name = "config";
    const auto known = std::ranges::find(fuzz::tables::kNames, name);
    if (known == fuzz::tables::kNames.end()) return;
    fuzz::tables::LoadTable(known - fuzz::tables::kNames.begin(), text);
    game::TableParser::SetTextSource(
        [](const std::string& table) { return engine::Resources::Read("tables/" + table); });
}

}  // namespace

/// A table in the cache, as a server could have published it: the game starts on it in a process of its own, since a
/// process holds one game, and a crash or an engine fault there is a crash here. The first byte picks the table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::AsText(data, size);
    const std::string& line = BuiltInLines()[fuzz::TakeChoice(text) % BuiltInLines().size()];

    std::string folder = std::filesystem::temp_directory_path() / "fuzz-cached-tables-XXXXXX";
    if (!mkdtemp(folder.data())) std::abort();
    WriteCache(folder, line, text);
    ReadAsTheGameWill(line.substr(0, line.find('|')), text);

    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) StartAndVisit(folder);
    // The fuzzer's own timer interrupts the wait.
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) std::abort();
    }
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "the game on a cached %s ended with %s %d\n", line.substr(0, line.find('|')).c_str(),
                WIFEXITED(status) ? "status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        std::abort();
    }
    return 0;
}
