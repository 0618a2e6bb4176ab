#include "engine/device/screen.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Enlarges a backdrop with the screen's height in pixels, from 1920 up to twice that.
class BgScale final : public Component {
    void OnCreate() override {
        const float scale = Clamp(Screen::Viewport().height / Screen::kReferenceSize.y, 1.0f, 2.0f);
        Object().SetLocalScale({scale, scale, 1});
    }
};

REGISTER_COMPONENT(BgScale);

}  // namespace game
