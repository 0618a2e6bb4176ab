#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// For the trim of a road piece: it moves with the piece's stretch, but keeps the length that it was drawn with.
class Unstretched final : public Component {
    void OnFirstFrame() override {
        const float stretch = Object().Parent()->WorldScale().z;
        if (stretch > 0) Object().SetLocalScale({1, 1, 1 / stretch});
    }
};

REGISTER_COMPONENT(Unstretched);

}  // namespace game
