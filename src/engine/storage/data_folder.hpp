#pragma once

#include <string>
#include <string_view>

/// The folder of the player's own files.
namespace engine::DataFolder {

/// `$XDG_DATA_HOME/tempotide`.
std::string Default();

/// Creates the folder if need be, and claims it for this process. Throws `std::runtime_error`, with one line for the
/// user, if it cannot be written or another copy of the game holds it.
void Open(const std::string& folder);

/// Absolute, without a closing slash. Until one is opened, this is a temporary folder that goes with the process.
const std::string& Path();
std::string Path(std::string_view relative);

}  // namespace engine::DataFolder
