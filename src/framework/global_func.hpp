#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "framework/prelude.hpp"

/// Game-wide helpers. Later layers add their own to this namespace.
namespace game::GlobalFunc {

/// Never positive, unlike the catalogue's ids. It is part of stored keys, so the hash must not change.
int GetDIYSongId(std::string_view name);

/// Tells the device to hold app-open ads back. With `autoBack` the wait returns to its default after that long.
void SetOpenAdWaitTime(int seconds, bool autoBack = true);

/// Starts an import: raises `ScanningPermitted` if the device may be searched, and otherwise asks for the permission.
void GetPerMissionScanning();
inline Signal<> ScanningPermitted;

/// These open a page in the browser, if its address is set.
void RateUs();
void Privacy();
void TermOfService();
std::string GetAppUrl();

/// Megabytes free in the player's data folder.
int64_t GetFreeDiskSpace();
bool IsFreeDiskSpace();

/// What the player's A/B channel puts in place of a table's or a resource's name; usually the name itself.
std::string GetTabeleForChannel(const std::string& mapText);
std::string GetParamForChannel(const std::string& mapText);

void AddStar(int value);

/// Does nothing: whoever hands out diamonds puts them in `MyDataManager::DiamondCount` itself.
void AddDiamond(int value);

/// The player's data folder as a "file://" address.
std::string GetPersisentPath();

/// Among the pieces of `str` between the `modifier`s: how many equal `targetStr`, and the first that does, or 0.
int GetContainsCount(std::string_view str, std::string_view targetStr, char modifier);
int GetContainsIndexOf(std::string_view str, std::string_view targetStr, char modifier);

}  // namespace game::GlobalFunc
