#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// A gain or a loss of love, which springs up on the HUD and fades. Its object has a canvas group and a text inside.
class LovePopUp final : public Component {
public:
    void Play(float value);

private:
    Owner m_playing;
};

}  // namespace game
