#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Carries the app-open ad manager, if the build has one.
class QuendaSdkManager final : public Component {
    void OnCreate() override;
};

namespace PlatformCtrl {

/// Sets up what the services need on this platform. Every platform needs the same: a `QuendaSdkManager`.
void CheckPlatform();

}  // namespace PlatformCtrl
}  // namespace game
