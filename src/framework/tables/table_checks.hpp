#pragma once

#include <string>

namespace game::TableChecks {

/// Holds the current text of the table `name` (as the start-up's list names it) to what its rows need, so that a
/// download of no use is set aside before anything reads it. False for a name that is no table of the game.
bool Check(const std::string& name);

/// Whether the table `other` may stand in for the table `name`: both hold rows of one kind, or either is no table of
/// the game, whose text is held to the rows of the table it stands for when that is read.
bool SameKind(const std::string& name, const std::string& other);

}  // namespace game::TableChecks
