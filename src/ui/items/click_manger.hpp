#pragma once

#include "engine/core/signal.hpp"
#include "framework/mono_singleton.hpp"

namespace game {

/// Tells of every press of the pointer, whatever it lands on.
class ClickManger final : public MonoSingleton<ClickManger> {
public:
    Signal<> PointDownEvent;

private:
    void Update(float dt) override;
};

}  // namespace game
