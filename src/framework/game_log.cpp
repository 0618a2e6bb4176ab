/*
 * Puts the level's prefix before a message and passes it to the engine's log, where Debug and Info
 * share one severity.
 */
#include "framework/game_log.hpp"

#include <string>

#include "engine/core/fresh_start.hpp"
#include "engine/core/log.hpp"

namespace game {

namespace {
const bool kFresh = engine::FreshStart::Keep(GameLog::DebugLevel);
}

void WriteGameLog(EDebugLevel level, std::string_view message) {
    const std::string text(message);
    switch (level) {
        case EDebugLevel::Debug: return Log::Info("[DEBUG]--" + text);
        case EDebugLevel::Info: return Log::Info("[INFO]--" + text);
        case EDebugLevel::Warn: return Log::Warning("[WARN]--" + text);
        case EDebugLevel::Error: return Log::Error("[ERROR]--" + text);
        // Messages of this level are dropped, whatever the threshold, since nothing is written for
        // them here.
        case EDebugLevel::Exception: return;
    }
}

}  // namespace game
