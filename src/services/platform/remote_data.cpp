/*
 * Keeps a table of typed values that starts from defaults, is overlaid with the cached values and
 * then with fetched ones. OnCreate publishes Instance and loads the cache, so the static getters
 * need the component to exist. LoadRemoteConfig leads to FetchComplete, which merges and saves
 * only after a successful fetch; otherwise the table stays as it was.
 */
#include "services/platform/remote_data.hpp"

#include <fmt/core.h>

#include "engine/core/fresh_start.hpp"
#include "engine/core/text.hpp"
#include "framework/numbers.hpp"
#include "sdk/remote_config.hpp"

namespace game {
namespace {

const bool kFresh = FreshStart::Keep(RemoteData::loaded);

// For example Vrel_Revive_Text. Renaming a member of the enum or changing the prefix leaves the
// values cached so far unread.
std::string CacheKey(RemoteKey key) { return "Vrel_" + std::string(EnumName(key)); }

// The value now held decides which getter is used, so an entry keeps the type of its default
// through every fetch. GetInt and GetFloat depend on this, as std::get throws on another type.
PreferenceValue Fetched(const std::string& name, const PreferenceValue& ofType) {
    const auto& remote = sdk::RemoteConfig::Get();
    if (std::holds_alternative<int>(ofType)) return static_cast<int>(remote.Integer(name));
    if (std::holds_alternative<float>(ofType)) return static_cast<float>(remote.Double(name));
    return remote.Text(name);
}

}  // namespace

REGISTER_COMPONENT(RemoteData);

std::optional<std::string> RemoteData::GetString(Key key) {
    const auto* text = std::get_if<std::string>(&Instance->RemoteDict.at(key));
    return text ? std::optional(*text) : std::nullopt;
}

// "5|10" gives 5 and 10, and parts after the second are ignored. A single part, or one of the two
// that is no whole number, gives two zeros; so does a key that holds no text.
std::array<float, 2> RemoteData::GetFloatArray(Key key) {
    const std::string text = GetString(key).value_or("");
    const auto parts = Split(text, "|");
    if (parts.size() < 2) return {};

    const auto first = TryParseInt(parts[0]);
    const auto second = TryParseInt(parts[1]);
    if (!first || !second) return {};
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

void RemoteData::LoadRemoteConfig() {
    Log::Info("(RemoteData)Fetching");
    sdk::RemoteConfig::Get().Fetch({*this, [this] { FetchComplete(); }});
}

void RemoteData::OnCreate() {
    Instance = this;
    LoadFromPrefs();
}

void RemoteData::FetchComplete() {
    using Status = sdk::RemoteConfig::FetchStatus;
    // Set before the status is looked at, so it tells that the fetch has reported back, not that
    // new values came.
    loaded = true;

    const auto [status, time] = sdk::RemoteConfig::Get().LastFetch();
    switch (status) {
        case Status::Pending: return Log::Info("(RemoteData)The fetch is still pending");
        case Status::Throttled:
            return Log::Warning(fmt::format("(RemoteData)Fetches are throttled until {:.0f}", time));
        case Status::Failure: return Log::Warning("(RemoteData)The fetch failed");
        case Status::Success:
            Log::Info(fmt::format("(RemoteData)Fetched at {:.0f}", time));
            // Activation comes first so that the merge reads the configuration now in force;
            // saving comes last so that the cache holds the merged values.
            sdk::RemoteConfig::Get().Activate();
            MergeAllKeys();
            SaveToPrefs();
    }
}

void RemoteData::MergeAllKeys() {
    for (const std::string& name : sdk::RemoteConfig::Get().Keys()) {
        const auto key = ParseEnum<Key>(name);
        if (!key) {
            Log::Warning("(RemoteData)Invalid key: " + name);
            continue;
        }
        // at() throws for a key without an entry, so each member of RemoteKey needs a default in
        // RemoteDict.
        PreferenceValue& value = RemoteDict.at(*key);
        value = Fetched(name, value);
        std::visit([&](const auto& held) { Log::Info(fmt::format("(RemoteData){}: {}", name, held)); }, value);
    }
}

void RemoteData::LoadFromPrefs() {
    for (auto& [key, value] : RemoteDict) {
        const auto cached = Preferences::Find(CacheKey(key));
        // A cached value of another type is passed over and the entry keeps its present value.
        // This covers a default whose type has changed since the cache was written.
        if (cached && cached->index() == value.index()) value = *cached;
    }
}

void RemoteData::SaveToPrefs() const {
    for (const auto& [key, value] : RemoteDict) Preferences::Set(CacheKey(key), value);
}

}  // namespace game
