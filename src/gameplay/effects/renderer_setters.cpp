/*
 * Registers the setters and, on the first frame, scales one texture of the material numbered
 * `index`.
 */
#include "gameplay/effects/renderer_setters.hpp"

namespace game {

REGISTER_COMPONENT(SetTexture);
REGISTER_COMPONENT(ColorPropertySetter);
REGISTER_COMPONENT(SetLayer);

void SetTexture::OnFirstFrame() {
    Target().OwnMaterial(index)->SetTextureScale(Key.empty() ? kMainTexture : Key, vector);
}

}  // namespace game
