/*
 * A plain colour value with per-channel arithmetic, usable in constant expressions.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// sRGB with straight alpha, each channel within 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Expects 0..255 and does not clamp: 51 becomes 0.2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // These operators treat alpha like the other channels and clamp nothing, so two opaque colours
    // add up to alpha 2. Use `WithAlpha` to set the opacity afterwards.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
