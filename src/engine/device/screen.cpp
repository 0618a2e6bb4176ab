/*
 * Converts the window's pixels into logical ones. Only the window's size and the dpi are stored;
 * the viewport and scale are worked out on each call, so they cannot disagree.
 */
#include "engine/device/screen.hpp"

#include <algorithm>

#include "engine/core/fresh_start.hpp"

namespace engine::Screen {
namespace {

constexpr float kWidestShape = 3.0f / 4;

Vec2 windowSize{540, 960};
float dotsPerInch = 96;

const bool kFresh = FreshStart::Keep(windowSize, dotsPerInch);

float LogicalPerPixel() {
    // The larger ratio makes both sides reach the reference: a 540×1200 window gives 2 and 1.6,
    // hence 1080×2400.
    const Vec2 ratio = kReferenceSize / Viewport().Size();
    return std::max(ratio.x, ratio.y);
}

}  // namespace

Vec2 Size() { return Viewport().Size() * LogicalPerPixel(); }

Rect Viewport() {
    const float width = std::min(windowSize.x, std::ceil(windowSize.y * kWidestShape));
    return {std::floor((windowSize.x - width) / 2), 0, width, windowSize.y};
}

Vec2 FromWindow(Vec2 pixel) { return Vec2(pixel.x - Viewport().x, windowSize.y - pixel.y) * LogicalPerPixel(); }

// At least 1, since the viewport's size is a divisor.
void SetWindowSize(int width, int height) { windowSize = Vec2(std::max(width, 1), std::max(height, 1)); }

float Dpi() { return dotsPerInch; }

void SetDpi(float dpi) {
    if (dpi > 0) dotsPerInch = dpi;
}

}  // namespace engine::Screen
