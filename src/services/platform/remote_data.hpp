#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/prelude.hpp"

namespace game {

/// The members' names are the remote keys.
enum class RemoteKey {
    Ad_Show_PlayTime,
    Ad_Show_PlayCount,
    Ad_Show_SwitchTab,
    Ad_Show_BackMain,
    Ad_Show_FirstAdiCount,
    Xmas_Triple_Snowflake,
    Xmas_Over_Time,
    Revive_Text
};
ENUM_NAMES(RemoteKey, Ad_Show_PlayTime, Ad_Show_PlayCount, Ad_Show_SwitchTab, Ad_Show_BackMain, Ad_Show_FirstAdiCount,
           Xmas_Triple_Snowflake, Xmas_Over_Time, Revive_Text)

/// Values that the remote configuration can change, cached in the preferences. Each keeps the type of its default.
class RemoteData final : public Component {
public:
    using Key = RemoteKey;

    static inline Handle<RemoteData> Instance;

    /// A fetch has ended, well or not.
    static inline bool loaded = false;

    /// Nothing for a value that is no text.
    static std::optional<std::string> GetString(Key key);

    /// These throw for a value of another type.
    static int GetInt(Key key) { return std::get<int>(Instance->RemoteDict.at(key)); }
    static float GetFloat(Key key) { return std::get<float>(Instance->RemoteDict.at(key)); }
    static bool GetBool(Key key) { return GetInt(key) == 1; }

    /// The two whole numbers of a text such as "5|10", or two zeros.
    static std::array<float, 2> GetFloatArray(Key key);

    void InitRemoteConfig() { LoadFromPrefs(); }

    /// Starts a fetch.
    void LoadRemoteConfig();

private:
    void OnCreate() override;

    void FetchComplete();
    void MergeAllKeys();
    void LoadFromPrefs();
    void SaveToPrefs() const;

    std::map<Key, PreferenceValue> RemoteDict{
        {Key::Ad_Show_PlayTime, 300},
        {Key::Ad_Show_PlayCount, 1},
        {Key::Ad_Show_SwitchTab, 1},
        {Key::Ad_Show_BackMain, 0},
        {Key::Ad_Show_FirstAdiCount, 2},
        {Key::Xmas_Triple_Snowflake, 0},
        {Key::Xmas_Over_Time, "2020_1_4_0_0_0"},
        {Key::Revive_Text, "revive_last_checkpoint"},
    };
};

}  // namespace game
