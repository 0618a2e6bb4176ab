#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "services/ads/ads_manager.hpp"
#include "support/engine.hpp"

namespace services_test {

using Lines = std::vector<std::string>;
using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Starts the services as the game does, on a device in `locale`, and runs until the first ads have loaded.
AdsManager& StartServices(const std::string& locale = "de_DE.UTF-8");

/// What the back end ("events", "cloud" or "attribution") has got since the last call, once the queues have run empty.
/// Each is the name, or the type where there is none, and the parameters as JSON, with ' for ".
Lines Sent(const std::string& backEnd);

/// The same, with names alone.
Lines SentNames(const std::string& backEnd);

bool AdOnScreen();

/// Taps a part of the full-screen ad, and runs until that has had its effect.
void TapAd(const std::string& part);

/// Watches the ad that is coming up to its end, and closes it.
void WatchAd();

/// Puts the app in the background for that long.
void LeaveFor(double seconds);

}  // namespace services_test
