/*
 * Keeps the registered mode factories and the one mode in use, which is made by `Select` or,
 * failing that, on the first call of `Current`.
 */
#include "gameplay/run/run_mode.hpp"

#include <map>
#include <stdexcept>

#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

namespace game {
namespace {

constexpr std::string_view kDefaultMode = "live";

/// For a song that names none, as an imported one may.
constexpr char kDefaultScene[] = "lagoon";

struct Modes {
    std::map<std::string, RunMode::Factory, std::less<>> factories;
    std::unique_ptr<RunMode> current;
};

// Drops only the mode in use; the factories stay, as static initialisers do not run again.
const bool kFresh = FreshStart::Add([] { Immortal<Modes>().current.reset(); });

}  // namespace

bool RunMode::Register(std::string_view name, Factory factory) {
    // A second registration under a name returns false and keeps the first factory.
    return Immortal<Modes>().factories.emplace(name, factory).second;
}

void RunMode::Select(std::string_view name) {
    Modes& modes = Immortal<Modes>();
    const auto entry = modes.factories.find(name);
    if (entry == modes.factories.end()) throw std::runtime_error("There is no mode named " + std::string(name));
    modes.current = entry->second();
}

RunMode& RunMode::Current() {
    if (!Immortal<Modes>().current) Select(kDefaultMode);
    return *Immortal<Modes>().current;
}

std::string RunMode::SceneFor(const SongData& song) {
    if (song.Scene.empty()) return kDefaultScene;
    const auto names = Split(song.Scene, ",");
    // Drawn anew on each call, so a load must ask once and keep the answer.
    return std::string(names[Random().Range(0, static_cast<int>(names.size()))]);
}

}  // namespace game
