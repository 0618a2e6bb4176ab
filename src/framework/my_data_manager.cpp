/*
 * Joins the player's stored preferences to the rules for reading and writing them. A getter puts
 * in a fallback where nothing usable is stored, without storing that fallback. A setter writes the
 * preference and, where others must react, raises a player signal; signals follow the write,
 * except the scene's, which comes before it so that the old id can still be read. Whether the game
 * has run before is settled once and then held for the process.
 */
#include "framework/my_data_manager.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/fresh_start.hpp"
#include "engine/device/device.hpp"
#include "framework/dates.hpp"
#include "framework/localisation/languages_manager.hpp"
#include "framework/player_signals.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/song_data_manager.hpp"

namespace game::MyDataManager {
namespace {

/// A gain of at most this many diamonds is neither animated nor reported.
constexpr int kSmallGain = 10;

namespace Stored {
// The quoted names are the keys in storage, and several differ from the constant's name. Changing
// a key would lose the values players already have.
const Preference<std::string> Language{"Language"};
const Preference<int> DiamondCount{"DiamondCount", 0};
const Preference<int> PlayerLevel{"UnlockedSongsCount", 1};
const Preference<int> LastPlaySongId{"LastPlaySong", 0};
const Preference<int> CurrentSceneId{"CurrentSceneId", 1001};
const Preference<int> PlayerSkinID{"PlayerSkinID", 1};
const Preference<int> PlayerSurferID{"PlayerSurferID", 1};
const Preference<int> PlayerHairID{"PlayerHairID", 1};
const Preference<bool> IsVibrate{"IsVibrate", true};
const Preference<int> IsFirstStart{"my_is_first_start", 1};
const Preference<int> IsFirstInGameWnd{"is_first_InGameWnd", 1};
const Preference<int> IsNoFirstGame{"is_first_game", 0};
const Preference<std::string> LastPrePareWndDate{"LastPrePareWndDate", "1/1/1970"};
const Preference<int> ShowShopRedPoint{"ShowShopRedPoint", 1};
}  // namespace Stored

// A stored 0 reads as 1. The preference is a template argument because a lambda that becomes a
// plain function pointer can't capture it.
template <const Preference<int>& stored>
constexpr Property<int> kEquippedId{[] { return stored.Get() == 0 ? 1 : stored.Get(); },
                                    [](const int& id) { stored.Set(id); }};

// Set stores 1 or 0, and any number above 0 reads as true.
template <const Preference<int>& stored>
constexpr Property<bool> kPositiveFlag{[] { return stored.Get() > 0; }, [](const bool& flag) { stored.Set(flag); }};

std::string GetLanguage() {
    if (const std::string chosen = Stored::Language.Get(); !chosen.empty()) return chosen;
    // The device's language is not stored as a choice, so a later change on the device is followed
    // until a language is set.
    const std::string device = Device::SystemLanguage();
    const bool supported = std::ranges::count(LanguagesManager::Instance().SupportedList(), device) > 0;
    return supported ? device : LanguagesManager::kDefaultLanguage;
}

void SetDiamondCount(const int& count) {
    // This must be worked out before the new count replaces the old. From 50, a count of 60 is no
    // large gain and 61 is one. The 64-bit difference can't overflow.
    const bool largeGain = int64_t{count} - Stored::DiamondCount.Get() > kSmallGain;
    Stored::DiamondCount.Set(count);
    PlayerSignals::DiamondsChanged(largeGain);
    if (largeGain) PlayerSignals::UserPropertyChanged("diamond", count);
}

void SetPlayerLevel(const int& level) {
    Stored::PlayerLevel.Set(level);
    PlayerSignals::LevelChanged(level);
}

int GetLastPlaySongId() {
    // 0 stands for no song yet, and is also the answer if the catalogue has no first song.
    if (const int id = Stored::LastPlaySongId.Get(); id != 0) return id;
    const SongPtr first = SongDataManager::Instance().GetSongBySortId(1);
    return first ? first->SongId : 0;
}

void SetCurrentSceneId(const int& id) {
    PlayerSignals::SceneIdChanging();
    Stored::CurrentSceneId.Set(id);
}

void SetIsVibrate(const bool& enabled) {
    Stored::IsVibrate.Set(enabled);
    PlayerSignals::VibrationSwitched(enabled);
}

/// Read once in the process, before the start of this one is stored.
std::optional<bool> ranBefore;

const bool kFresh = FreshStart::Keep(ranBefore, PopRateUsTimesDuringThisRunning, GetThreeStarTimes, FirstStart,
                                     HideBuilding, isAutoRun);

bool GetIsNoFirstGame() {
    // If day 45 is stored over the 0, this process goes on answering false from ranBefore, while
    // the next one finds 45 and answers true. A process that never asks stores nothing here.
    if (!ranBefore) {
        ranBefore = Stored::IsNoFirstGame.Get() > 0;
        Stored::IsNoFirstGame.Set(WallClock::Local().DayOfYear());
    }
    return *ranBefore;
}

}  // namespace

const ReadOnlyProperty<std::string> OtherChannel{[] { return ChannelDataManager::Instance().GetChannel(); }};

void SetChannel(const std::string& str) { ChannelDataManager::StoredChannel.Set(str); }

// These properties hold just function pointers, so storage is not read until Get is called.
// Setting the language only stores its name and loads no texts.
const Property<std::string> Language{GetLanguage, [](const std::string& name) { Stored::Language.Set(name); }};
const Property<int> DiamondCount{[] { return Stored::DiamondCount.Get(); }, SetDiamondCount};
const Property<int> PlayerLevel{[] { return Stored::PlayerLevel.Get(); }, SetPlayerLevel};
const Property<int> LastPlaySongId{GetLastPlaySongId, [](const int& id) { Stored::LastPlaySongId.Set(id); }};
const Property<int> CurrentSceneId{[] { return Stored::CurrentSceneId.Get(); }, SetCurrentSceneId};
const Property<int> PlayerSkinID = kEquippedId<Stored::PlayerSkinID>;
const Property<int> PlayerSurferID = kEquippedId<Stored::PlayerSurferID>;
const Property<int> PlayerHairID = kEquippedId<Stored::PlayerHairID>;
const Property<bool> IsVibrate{[] { return Stored::IsVibrate.Get(); }, SetIsVibrate};
const Property<bool> IsFirstStart = kPositiveFlag<Stored::IsFirstStart>;
const Property<bool> IsFirstInGameWnd = kPositiveFlag<Stored::IsFirstInGameWnd>;
const ReadOnlyProperty<bool> IsNoFirstGame{GetIsNoFirstGame};

const Property<LocalTime> LastPrePareWndDate{
    [] { return ParseShortDate(Stored::LastPrePareWndDate.Get()).value_or(kEarliestDate); },
    [](const LocalTime& date) { Stored::LastPrePareWndDate.Set(ToShortDate(date)); }};

// Shown is stored as 1 and hidden as 2, so a test for "above 0" would take both as shown.
const Property<bool> ShowShopRedPoint{[] { return Stored::ShowShopRedPoint.Get() == 1; },
                                      [](const bool& show) { Stored::ShowShopRedPoint.Set(show ? 1 : 2); }};

}  // namespace game::MyDataManager
