/*
 * Chooses the settings for the run, then starts the platform layer and the analytics, which can
 * read them through Data.
 */
#include "services/platform/quenda_sdk_controller.hpp"

#include "engine/scene/template.hpp"
#include "framework/data_manager.hpp"
#include "services/analytics/analytic_helper.hpp"
#include "services/platform/platform_ctrl.hpp"

namespace game {
namespace {

/// Without the asset the game runs on, and no ad loads.
QuendaSdkData LoadSettingsAsset() {
    if (const DataNode* asset = LoadData("QuendaSDKSettings")) return ReadAs<QuendaSdkData>({*asset});
    Log::Fault("The asset QuendaSDKSettings is missing");
    return {};
}

}  // namespace

REGISTER_COMPONENT(QuendaSdkController);

void QuendaSdkController::Init() {
    // Must come before the calls below: anything they create may ask for Data, which until now
    // holds only empty defaults.
    m_data = m_quendaSDkSettings ? *m_quendaSDkSettings : LoadSettingsAsset();
    // The lambda reads m_data at each call rather than copying the switch now.
    DataManager::UsesOpenAds = {*this, [this] { return m_data.useOpenAd; }};

    PlatformCtrl::CheckPlatform();
    AnalyticHelper::Instance();
}

}  // namespace game
