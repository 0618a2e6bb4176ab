#pragma once

#include "engine/scene/template.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// The one pool of the hair runner's level: objects of every template, which go back to the pool they came from.
namespace ItemPool {

/// Active, below `parent` at that local place, unturned and unscaled.
SceneObject& Take(const Template& source, SceneObject* parent, Vec3 localPosition = {});

/// Hides it for the next `Take` of its template. One that did not come from the pool is destroyed.
void Return(SceneObject& object);

}  // namespace ItemPool

}  // namespace game::hair
