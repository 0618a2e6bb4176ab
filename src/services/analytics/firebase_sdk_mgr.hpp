#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "sdk/analytics/cloud_analytics.hpp"

namespace game {

/// Starts the cloud service, and knows whether it may be used.
class FirebaseSDKMgr final : public Component {
public:
    enum class FirebaseStatus { INIT, READY, FAILED };

    static inline Handle<FirebaseSDKMgr> Instance;

    /// Without the storage it answers the empty text at once.
    static void GetDownloadUrl(const std::string& path, Callback<void(std::string)> onAnswer);

    FirebaseStatus firebaseStatus = FirebaseStatus::INIT;

private:
    void OnCreate() override;
    void OnFirstFrame() override { CheckDependencies(true); }

    void CheckDependencies(bool mayFix);
    void InitializeFirebase();

    sdk::CloudStorage* storage = nullptr;
};

}  // namespace game
