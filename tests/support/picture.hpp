#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/render/display.hpp"
#include "support/engine.hpp"

namespace support {

/// The current frame, a tenth of the logical size: 108×192.
inline engine::Bitmap Picture() { return engine::Display::Capture(108, 192); }

/// Builds a template, runs a frame and draws it.
inline engine::Bitmap Render(const std::string& yaml) {
    Build(yaml);
    RunFrames();
    return Picture();
}

/// At fractions of the picture, from its bottom left.
inline engine::Color ColorAt(const engine::Bitmap& picture, float x, float y) {
    return picture.At(static_cast<int>(x * picture.width), static_cast<int>((1 - y) * picture.height));
}

MATCHER_P(LooksLike, hex, "") {
    const engine::Color off = arg - engine::Color::FromHex(hex).value();
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::abs(off.r) < 0.03f && std::abs(off.g) < 0.03f && std::abs(off.b) < 0.03f;
}

}  // namespace support
