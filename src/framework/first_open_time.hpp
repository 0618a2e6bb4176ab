#pragma once

#include <string>

#include "framework/prelude.hpp"

/// Things that unlock some time after the game was first opened. `key` is the preference that holds that moment.
namespace game::Utils {

/// Stores the present moment, unless an earlier one is stored.
void SetTimeWhenFirstOpen(const std::string& key);
void ForceSetTimeFirstOpen(const std::string& key);

/// Seconds since the stored moment.
double GetTimeByFirstOpen(const std::string& key);

/// Lock type 1 is always open, and 6 opens by itself after `lockNum` seconds. Any opens when `prefName` + `Id` holds 1.
bool CheckUnlock(const std::string& prefName, int Id, int lockType, int lockNum, const std::string& key);

}  // namespace game::Utils
