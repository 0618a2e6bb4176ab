#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/mono_singleton.hpp"
#include "sdk/event_params.hpp"
#include "services/analytics/event_names.hpp"

namespace game {

class AppsFlyerReportManager;
class ReportManagerBase;
class ShushuReportManager;
struct ReportData;

using sdk::EventParams;

/// The back ends: `Firebase` is the cloud analytics, `ShuShu` the event analytics and `Appflyers` the attribution.
enum class FireEventType { All, Firebase, ShuShu, Appflyers };

/// The one door to the analytics. Nothing is sent inside a call: each back end gets one queued event a frame.
///
///     AnalyticHelper::FireEvent(Event_DataType::unlock_song, {{"song_id", id}, {"unlock_type", "adv"}});
class AnalyticHelper final : public MonoSingleton<AnalyticHelper> {
public:
    /// None stands for `ShuShu`.
    using Targets = std::initializer_list<FireEventType>;

    AnalyticHelper();
    ~AnalyticHelper() override;

    static void FireEvent(std::string_view name, EventParams params, Targets targets = {});
    static void FireEvent(Event_DataType event, EventParams params, Targets targets = {});

    /// A bare event, without even the default parameters.
    static void FireEvent(std::string_view name, std::nullopt_t, Targets targets = {});

    /// A song id of 0 is left out.
    static void SetButtonClick(std::string_view buttonId, std::string_view pageName, int songId = 0);
    static void SetPageShow(std::string_view pageName, int songId = 0, std::string_view songName = {});

    /// A "page" in the parameters holds over `pageName`.
    static void SetPageShow(std::string_view pageName, EventParams params);
    static void GameFinish(EventParams params);
    static void AdsClick(std::string_view page, int situation, std::string_view adsType, int adsId, int actorId);

    /// Queues a change of the player's properties. The name is not sent.
    static void AddUserSet(std::string_view name, EventParams params);

    /// Queues the properties that go with every event.
    static void InitUserProperty(std::string_view channel);

    /// Decides whether this is a returning player, which every later event tells in "u".
    void Initialize();

    /// Unless it is empty, every event carries it in "p".
    std::string currentLocation;

private:
    void Init() override;
    void OnFirstFrame() override;
    void Update(float dt) override;
    void OnAppQuit() override;

    void SendOneEach();
    size_t Waiting() const;

    void MergeDefaultData(EventParams& params) const;
    void Route(const ReportData& event, Targets targets);
    void AddFirebaseEvent(const ReportData& event);
    void AddShushuEvent(const ReportData& event);
    void AddAppsFlyerEvent(const ReportData& event);

    int mUseType = 0;

    /// Null for a back end that this build lacks.
    std::unique_ptr<ReportManagerBase> m_firebaseReportAssembly;
    std::unique_ptr<ShushuReportManager> m_shushuReportAssembly;
    std::unique_ptr<AppsFlyerReportManager> m_appsFlyerAssembly;
};

}  // namespace game
