/*
 * Stores one flag for each key and counts unlocks under a separate total.
 */
#include "framework/tables/ownership.hpp"

#include "engine/storage/preferences.hpp"
#include "framework/player_signals.hpp"

namespace game {

bool Ownership::Get() const { return Preference<bool>(m_key).Get(); }

void Ownership::Set(bool owned, const char* total) const {
    if (owned) {
        const Preference<int> count(total);
        count.Add(1);
        PlayerSignals::UserPropertyChanged(total, count.Get());
    }
    // Storing false clears the flag but leaves the total as it was.
    Preference<bool>(m_key).Set(owned);
}

}  // namespace game
