#pragma once

#include <fmt/core.h>

#include <string_view>

#include "framework/prelude.hpp"

namespace game {

enum class EDebugLevel { Debug = 1, Info, Warn, Error, Exception };

/// Writes to the engine's log, behind the level's prefix.
void WriteGameLog(EDebugLevel level, std::string_view message);

/// Diagnostics behind a threshold. With arguments the text is a format ("{0}"), expanded only if it will be written;
/// alone it is written as it stands.
template <class Tag>
struct LogFacade {
    /// The least level that is written. At first everything is.
    static inline EDebugLevel DebugLevel{};

    static void Debug(std::string_view text, const auto&... args) { Write(EDebugLevel::Debug, text, args...); }
    static void Info(std::string_view text, const auto&... args) { Write(EDebugLevel::Info, text, args...); }
    static void Warn(std::string_view text, const auto&... args) { Write(EDebugLevel::Warn, text, args...); }
    static void Error(std::string_view text, const auto&... args) { Write(EDebugLevel::Error, text, args...); }

private:
    static void Write(EDebugLevel level, std::string_view text, const auto&... args) {
        if (DebugLevel > level) return;
        if constexpr (sizeof...(args) == 0) {
            WriteGameLog(level, text);
        } else {
            WriteGameLog(level, fmt::vformat(text, fmt::make_format_args(args...)));
        }
    }
};

using GameLog = LogFacade<struct GameLogTag>;

namespace QuendaGameLibs {
/// The ad pacing's log, whose threshold the player's setting does not raise.
using GameLog = LogFacade<struct LibraryLogTag>;
}  // namespace QuendaGameLibs

}  // namespace game
