#pragma once

#include "engine/core/enum_names.hpp"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
           OutBack, InOutBack, OutElastic, OutBounce)

/// Maps progress 0..1 onto the curve. It is exactly 0 and 1 at the ends, and may overshoot between them.
float Eased(Ease ease, float progress);

}  // namespace engine
