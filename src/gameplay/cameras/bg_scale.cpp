#include "engine/device/screen.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Enlarges a backdrop, up to twice, so that it fills a tall screen.
class BgScale final : public Component {
    void OnCreate() override {
        const float scale = Clamp(Screen::Height() / Screen::kReferenceSize.y, 1.0f, 2.0f);
        Object().SetLocalScale({scale, scale, 1});
    }
};

REGISTER_COMPONENT(BgScale);

}  // namespace game
