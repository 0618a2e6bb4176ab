#pragma once

#include <string>

#include "framework/prelude.hpp"

namespace game {

/// The running totals of unlocks. Boards have their own; everything else counts as a song.
inline constexpr char kTotalSongs[] = "total_song";
inline constexpr char kTotalSurfers[] = "total_surfer";

/// The stored mark that the player owns one row of a table.
class Ownership {
public:
    Ownership(const std::string& keyPrefix, int id) : m_key(keyPrefix + std::to_string(id) + "_IsUnLock") {}

    bool Get() const;

    /// Every unlock, even a repeated one, raises `total` and reports it.
    void Set(bool owned, const char* total = kTotalSongs) const;

private:
    std::string m_key;
};

}  // namespace game
