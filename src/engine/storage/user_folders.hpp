#pragma once

#include <string>

/// The user's standard folders, by the XDG conventions.
namespace engine::UserFolders {

std::string Data();
std::string Config();
std::string Music();

}  // namespace engine::UserFolders
