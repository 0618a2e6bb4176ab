/*
 * Compares the free disk space with a fixed reserve; at exactly 10 MB the answer is already no,
 * and is logged.
 */
#include "content/cache_space.hpp"

#include "engine/device/device.hpp"
#include "framework/game_log.hpp"

namespace game {

bool HasCacheSpace(std::string_view writer) {
    constexpr int64_t kReserveMegabytes = 10;
    const int64_t free = Device::FreeDiskMegabytes();
    if (free <= kReserveMegabytes) GameLog::Error("{} insufficient memory :{}MB", writer, free);
    return free > kReserveMegabytes;
}

}  // namespace game
