#pragma once

#include <string>

namespace game {

/// What becomes of the console's window after a text has run.
enum class ConsoleExit { Stay, Hide, Close };

/// Runs every command that the text matches, in the order of the table. One whose argument cannot be read, or that
/// lacks what it acts on, has no effect, logs an error and stops the rest.
ConsoleExit RunConsoleText(const std::string& text);

}  // namespace game
