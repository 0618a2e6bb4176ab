#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    /// The largest picture that is decoded. The game draws nothing larger than its screen, 1080 × 1920 logical
    /// pixels, which a dense display shows at twice that (2160 × 3840, 8.3 million pixels); this leaves room above
    /// it, and such a picture decodes into 64 MB. A larger one is broken as far as the game is concerned: a cover of
    /// 20000 × 20000 pixels, 48 kB on the wire, would take 1.6 GB.
    static constexpr double kMostPixels = 4096.0 * 4096.0;
    static constexpr double kLongestSide = 8192;

    static Bitmap Filled(int width, int height, Color color);

    /// The width and height that a PNG's or a JPEG's header or an SVG's root element gives, without decoding
    /// anything. Nothing if the bytes are none of these, or their header is cut short or gives no size.
    static std::optional<Vec2> SizeOf(std::string_view encoded);

    /// Whether a picture of this size may be decoded.
    static bool WithinBounds(Vec2 size);

    /// From the bytes of a PNG, JPEG or SVG file. Empty if they are broken, or beyond the bounds above, which is
    /// known from the header before anything is decoded. An SVG is drawn to fit the size, if one is given.
    static std::optional<Bitmap> Decode(std::string_view encoded, int svgWidth = 0, int svgHeight = 0);

    /// Counted from the top left.
    Color At(int x, int y) const;

    bool SavePng(const std::string& path) const;
};

}  // namespace engine
