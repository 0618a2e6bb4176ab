#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

namespace game::ball {

class Rampway;

/// Lowers a pick-up in the gap after a road to where the falling ball will be at its moment: `posTime` seconds after
/// the road's end, on a fall of `distanceZ` units to the next road. It runs in the physics steps after the build.
void ComputeAirHeight(float distanceZ, float posTime, SceneObject& ts);

/// Flies a ramp's flight step by step as the ball will, writing the ramp's flight data and, with `ts`, putting that
/// pick-up at the height the ball has `posTime` seconds after the ramp's row. A ramp whose row ends when it starts
/// has no flight.
void ComputeAfterRampHeight(float flySpeed, SceneObject* ts, float posTime, Rampway& rampway);

}  // namespace game::ball
