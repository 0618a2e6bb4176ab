/*
 * Keeps the HUD and the windows of a run in one Immortal pair that both Get and Install go
 * through. It starts as plain base objects, so Get has something to dereference before any
 * Install; what is installed must not be null.
 */
#include "engine/core/fresh_start.hpp"
#include "engine/core/immortal.hpp"
#include "gameplay/run/run_hud.hpp"
#include "gameplay/run/run_windows.hpp"

namespace game {
namespace {

struct Screens {
    std::unique_ptr<RunHud> hud = std::make_unique<RunHud>();
    std::unique_ptr<RunWindows> windows = std::make_unique<RunWindows>();
};

// A fresh start assigns a new pair, which drops whatever was installed.
const bool kFresh = FreshStart::Add([] { Immortal<Screens>() = {}; });

}  // namespace

RunHud& RunHud::Get() { return *Immortal<Screens>().hud; }
void RunHud::Install(std::unique_ptr<RunHud> hud) { Immortal<Screens>().hud = std::move(hud); }

RunWindows& RunWindows::Get() { return *Immortal<Screens>().windows; }
void RunWindows::Install(std::unique_ptr<RunWindows> windows) { Immortal<Screens>().windows = std::move(windows); }

}  // namespace game
