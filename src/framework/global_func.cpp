/*
 * Gathers small helpers that hash song names, hold back app-open ads, ask for storage access, open
 * pages and look up a channel's names. Most pass straight on to the device, the settings or the
 * player's data. The state that changes here is one timer event, shared by all callers of
 * `SetOpenAdWaitTime`, which brings the wait back to its default.
 */
#include "framework/global_func.hpp"

#include <algorithm>

#include "engine/core/fresh_start.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/text.hpp"
#include "engine/device/device.hpp"
#include "engine/storage/data_folder.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/timer.hpp"

namespace game::GlobalFunc {
namespace {

/// The event that takes the open ad's wait back to its default.
std::shared_ptr<TimeEvent> restore;
const bool kFresh = FreshStart::Keep(restore);

/// A page that ships with the game, as the address of a local file.
std::string ShippedPage(std::string_view name) {
    const std::string path = Resources::ShareFolder() + "/assets/pages/" + std::string(name);
    std::string address = "file://";
    for (const unsigned char c : path) {
        // The test goes byte by byte, so "é" in UTF-8 becomes "%C3%A9". Slashes stay plain because
        // they separate the folders.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

const Setting<std::string> StoreAddress{"store_address", ""};
const Setting<std::string> PackageId{"package_id", "org.tempotide.game"};
const Setting<std::string> PrivacyAddress{"privacy_address", ShippedPage("privacy.html")};
const Setting<std::string> ContactAddress{"contact_address", ShippedPage("terms.html")};

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    for (const char32_t code : DecodeUtf8(utf8)) {
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D. The low half needs no
            // subtraction, as the low ten bits of 0x10000 are zero; it gives 0xDE00.
            units += static_cast<char16_t>(0xD800 | (code - 0x10000) >> 10);
            units += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        }
    }
    return units;
}

// The member pointer picks which of the channel's maps to search. The name comes back unchanged
// without a channel or an entry.
std::string Replaced(const std::string& name, ChannelData::Replacements ChannelData::*replacements) {
    const auto channel = ChannelDataManager::Instance().GetChannelData();
    if (!channel) return name;
    const ChannelData::Replacements& map = (*channel).*replacements;
    return map.contains(name) ? map.at(name) : name;
}

}  // namespace

int GetDIYSongId(std::string_view name) {
    // The hash runs over UTF-16 units, not bytes, so hashing the UTF-8 directly would change the
    // id of names outside ASCII.
    const std::u16string units = ToUtf16(name);
    uint32_t lanes[2] = {5381, 5381};
    // Even positions feed one lane and odd ones the other, and a zero unit ends the name. For "ab"
    // the lanes become 5381 * 33 ^ 97 = 177604 and 5381 * 33 ^ 98 = 177607.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = lanes[i % 2] * 33 ^ units[i];
    const auto hash = static_cast<int32_t>(lanes[0] + lanes[1] * 0x5D588B65u);
    // Positive values are negated rather than negative ones, because the least `int32_t` has no
    // positive counterpart.
    return hash < 0 ? hash : -hash;
}

void SetOpenAdWaitTime(int seconds, bool autoBack) {
    GameLog::Debug("[SetOpenAdWaitTime]{0}", seconds);
    Device::OpenAdWaitTimeSet(seconds);
    if (!autoBack) return;

    Timer& timer = Timer::Instance();
    // A restore still pending from an earlier, shorter wait would otherwise fire during this one
    // and end it too soon.
    timer.RemoveTimeEvent(restore);
    // The event passes false for `autoBack`, so going back to the default does not schedule yet
    // another event.
    restore = timer.AddTimeEvent(
        {timer, static_cast<double>(seconds), [] { SetOpenAdWaitTime(MyDataManager::DefalutOpenAdWaitTime, false); }});
}

void GetPerMissionScanning() {
    constexpr int kPermissionDialogSeconds = 60;
    // The hold is in place before the permission dialog can appear, and it ends by itself after 60
    // seconds even if the player has not answered.
    SetOpenAdWaitTime(kPermissionDialogSeconds);

    const bool granted = Device::HasStoragePermission();
    Log::Error("GetPerMissionScanning result:  " + std::to_string(granted));
    if (granted) return ScanningPermitted();
    Device::RequestStoragePermission();
}

void RateUs() {
    // Set before the page opens, so it records that the player was sent to rate, not that a rating
    // was given.
    MyDataManager::RateUsIsAlready.Set(true);
    Device::OpenUrl(GetAppUrl());
}

void Privacy() { Device::OpenUrl(PrivacyAddress.Get()); }
void TermOfService() { Device::OpenUrl(ContactAddress.Get()); }

std::string GetAppUrl() {
    return StoreAddress.Get().empty() ? "" : StoreAddress.Get() + "/store/apps/details?id=" + PackageId.Get();
}

int64_t GetFreeDiskSpace() { return Device::FreeDiskMegabytes(); }

bool IsFreeDiskSpace() {
    constexpr int64_t kReserveMegabytes = 10;
    // Exactly 10 megabytes do not suffice.
    return GetFreeDiskSpace() > kReserveMegabytes;
}

std::string GetTabeleForChannel(const std::string& mapText) { return Replaced(mapText, &ChannelData::map); }
std::string GetParamForChannel(const std::string& mapText) { return Replaced(mapText, &ChannelData::map2); }

void AddStar(int value) { MyDataManager::StarCount.Add(value); }

void AddDiamond(int /*value*/) {}

std::string GetPersisentPath() { return "file://" + DataFolder::Path(); }

int GetContainsCount(std::string_view str, std::string_view targetStr, char modifier) {
    // Whole pieces are compared, so "1" counts twice in "1,11,1" split at commas.
    return static_cast<int>(std::ranges::count(Split(str, {&modifier, 1}), targetStr));
}

int GetContainsIndexOf(std::string_view str, std::string_view targetStr, char modifier) {
    const auto pieces = Split(str, {&modifier, 1});
    const auto match = std::ranges::find(pieces, targetStr);
    // A match in the first piece also gives 0; `GetContainsCount` tells it from no match. In
    // "a,b,c" the piece "c" gives 2.
    return match == pieces.end() ? 0 : static_cast<int>(match - pieces.begin());
}

}  // namespace game::GlobalFunc
