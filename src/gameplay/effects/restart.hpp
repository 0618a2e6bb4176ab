#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Plays an effect from its beginning: particles and animators start whenever their object is activated.
inline void Restart(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace game
