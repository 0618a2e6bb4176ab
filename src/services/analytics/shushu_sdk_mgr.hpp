#pragma once

#include "engine/storage/preferences.hpp"
#include "framework/mono_singleton.hpp"
#include "sdk/event_params.hpp"
#include "services/analytics/event_names.hpp"

namespace game {

/// Starts the event analytics and tells them how the app is used, unless the player has switched tracking off.
class ShushuSdkMgr final : public MonoSingleton<ShushuSdkMgr> {
public:
    /// The player's tracking switch, read once at start-up: 1 is on, and -1 has not been set.
    static inline const Preference<int> IsOpenState{"Analytic_Data_Helper", -1};

    /// Once the tables are loaded, with the player's A/B channel.
    void Initialize(std::string_view channel);

    /// These go to the service at once.
    void Track(std::string_view eventName, const sdk::EventParams& properties = {}) const;
    void UserSet(const sdk::EventParams& properties) const;
    void UserSetOnce(const sdk::EventParams& properties) const;
    void SetUserProperty(UserProperty type, sdk::EventValue value) const;
    void SetGameStart() const { Track(EnumName(Event_DataType::game_start)); }
    void SetLastGameStartTime() const;
    void SetInstallChannel(std::string_view channel) const { UserSetOnce({{"channel", channel}}); }

    /// The preferences have no doubles, so these keep one as text that reads back exactly.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double fallback = 0);

    void Fields(FieldList& fields) override { fields("DefaultOpen", DefaultOpen); }

private:
    void Init() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { RecordGameTime(); }

    void RecordGameTime();

    bool DefaultOpen = true;
    bool OpenTrack = false;
    bool IsGameStart = false;

    /// When the app last came to the front.
    double TimeGameStart = 0;
};

}  // namespace game
