#pragma once

#include <string>

namespace game::TableChecks {

/// Holds the current text of the table `name` (as the start-up's list names it) to what its rows need, so that a
/// download of no use is set aside before anything reads it. False for a name that is no table of the game.
bool Check(const std::string& name);

}  // namespace game::TableChecks
