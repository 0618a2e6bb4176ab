/*
 * Brings up the cloud service in steps: the first frame checks the dependencies, a repair is tried
 * if needed, and the outcome lands in `firebaseStatus`, which the Firebase back end reads before
 * it sends.
 */
#include "services/analytics/firebase_sdk_mgr.hpp"

#include "engine/scene/scene.hpp"

namespace game {

REGISTER_COMPONENT(FirebaseSDKMgr);

void FirebaseSDKMgr::GetDownloadUrl(const std::string& path, Callback<void(std::string)> onAnswer) {
    if (!Instance || !Instance->storage) return onAnswer({});
    Instance->storage->GetDownloadUrl(path, std::move(onAnswer));
}

void FirebaseSDKMgr::OnCreate() {
    Instance = this;
    KeepAcrossScenes(Object());
}

void FirebaseSDKMgr::CheckDependencies(bool mayFix) {
    const auto onChecked = [this, mayFix](sdk::DependencyStatus status) {
        if (status == sdk::DependencyStatus::Available) return InitializeFirebase();
        // Only one repair is tried: the second check runs with `mayFix` false, so another bad
        // answer ends in FAILED instead of a loop.
        if (mayFix) return sdk::CloudAnalytics::Get().FixDependencies({*this, [this] { CheckDependencies(false); }});

        Log::Error("The cloud analytics cannot start, their dependencies are: " + std::string(EnumName(status)));
        firebaseStatus = FirebaseStatus::FAILED;
    };
    sdk::CloudAnalytics::Get().CheckDependencies({*this, onChecked});
}

void FirebaseSDKMgr::InitializeFirebase() {
    try {
        // The storage is fetched before READY is set, so a throw here leads to FAILED and
        // `storage` stays null.
        storage = &sdk::CloudAnalytics::Get().DefaultStorage();
        firebaseStatus = FirebaseStatus::READY;
        Log::Info("Cloud analytics: READY");
    } catch (const std::exception& error) {
        firebaseStatus = FirebaseStatus::FAILED;
        Log::Error(std::string("Cloud analytics: FAILED, ") + error.what());
    }
}

}  // namespace game
