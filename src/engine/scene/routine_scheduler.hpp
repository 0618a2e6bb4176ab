#pragma once

#include "engine/core/lifetime.hpp"
#include "engine/scene/routine.hpp"

namespace engine::RoutineScheduler {

/// Where in a logic step routines are resumed.
enum class Moment { AfterFixedStep, AfterUpdate, EndOfFrame };

RoutineHandle Start(Routine routine, Lifetime host);
void Resume(Moment moment);
void Clear();

}  // namespace engine::RoutineScheduler
