#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    static Bitmap Filled(int width, int height, Color color);

    /// From the bytes of a PNG, JPEG or SVG file. Empty if they are broken. An SVG is drawn to fit the size, if
    /// one is given.
    static std::optional<Bitmap> Decode(std::string_view encoded, int svgWidth = 0, int svgHeight = 0);

    /// Counted from the top left.
    Color At(int x, int y) const;

    bool SavePng(const std::string& path) const;
};

}  // namespace engine
