#pragma once

#include "engine/render/material.hpp"

namespace engine {

/// The light and air of the whole world. A scene sets them with an `Environment` component, which has these fields.
struct RenderSettings {
    static RenderSettings& Current();

    /// A material of the shader "Sky". It also says how the world under it is lit.
    MaterialRef sky;

    bool fog = false;
    Color fogColor = Color::FromBytes(200, 247, 255);

    /// The distances between which things fade into the sky: with fog, and without.
    Vec2 fogRange{30, 170};
    Vec2 hazeRange{60, 260};

    /// Bends the world to the right (x) and upwards (y): by this many units at a hundred beyond `bendStart`.
    Vec2 bend{};
    float bendStart = 10;
};

}  // namespace engine
