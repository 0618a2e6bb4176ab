#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/signal.hpp"
#include "sdk/service.hpp"

namespace sdk {

enum class AppState { Background, Foreground };
ENUM_NAMES(AppState, Background, Foreground)

/// A loaded ad, good for one showing. Its notices come on the main thread.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual void Show() = 0;

    engine::Signal<> Presented, ImpressionRecorded, Dismissed;
    engine::Signal<const std::string& /*reason*/> FailedToPresent;
    engine::Signal<const std::string& /*currency*/, int64_t /*millionths*/> Paid;
};

/// The service for the portrait ad that greets a player who opens the app or comes back to it.
class AppOpenAds : public Service<AppOpenAds> {
public:
    /// Gets an ad, or null and the reason.
    using LoadCallback = engine::Callback<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    /// Answers with house ads.
    static std::unique_ptr<AppOpenAds> CreateLocal();

    virtual void Load(const std::string& unit, LoadCallback onAnswer) = 0;

    /// The player left the app or came back. A full-screen ad pauses the app too, but does not count.
    engine::Signal<AppState> AppStateChanged;
};

}  // namespace sdk
