#pragma once

#include <functional>
#include <string_view>

#include "ui/windows/window.hpp"

namespace game {

/// Wires a window's "SearchBox" and its "CleanTxtBtn": `search` runs at every change of the text, the clean button
/// empties it, and the box keeps the focus throughout.
void BindSearchBox(IWindow& window, std::function<void(std::string_view)> search);

}  // namespace game
