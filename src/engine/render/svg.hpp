#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

/// What the engine reads from the text of an SVG file itself.
namespace engine::Svg {

bool Is(std::string_view bytes);

/// Its width and height in pixels (a number, or one in px, pt, pc, mm, cm or in), or else those of its view box.
/// Nothing if neither is given so.
std::optional<Vec2> Size(std::string_view bytes);

/// The rasteriser takes a gradient's `y2="1"` for one pixel rather than for the whole shape, but gets `y2="100%"`
/// right. This rewrites the one as the other.
std::string WithGradientsInPercent(std::string_view bytes);

}  // namespace engine::Svg
