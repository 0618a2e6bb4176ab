/*
 * Sends each changed user property to analytics as a set of one entry under its own name.
 */
#include "app/wiring/wiring.hpp"
#include "framework/player_signals.hpp"
#include "services/analytics/analytic_helper.hpp"

namespace game {

void WireServices() {
    PlayerSignals::UserPropertyChanged.Connect(Owner::Process(), [](std::string_view name, int value) {
        AnalyticHelper::AddUserSet(name, {{std::string(name), value}});
    });
}

}  // namespace game
