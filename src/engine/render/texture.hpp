#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/gpu_slot.hpp"

namespace engine {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A picture to draw with. Its coordinates run from (0, 0) at the bottom left to (1, 1) at the top right, while rows of
/// pixels are always given top first. Nothing is rasterised or uploaded until it is first drawn.
class Texture {
public:
    /// An SVG, PNG or JPEG resource, shared by all who ask for it. Null if there is none.
    static TextureRef Load(std::string_view name);

    /// From the bytes of a PNG, JPEG or SVG file. Null if they are broken.
    static TextureRef Decode(std::string_view encoded, std::string name = {});

    static TextureRef FromBitmap(Bitmap bitmap, std::string name = {});

    /// White, with one byte of alpha to a pixel, all zero at first: a glyph atlas.
    static TextureRef BlankAlpha(int width, int height);

    const std::string& Name() const { return m_name; }
    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    bool IsAlphaOnly() const { return m_alphaOnly; }

    /// Replaces a rectangle, counted from the top left. `pixels` has one byte each for an alpha texture, else four.
    void Update(int x, int y, int width, int height, std::span<const uint8_t> pixels);

    /// Rasterises a resource if need be. An alpha texture has one byte to a pixel.
    const Bitmap& Pixels() const;

    GpuSlot& Gpu() const { return m_gpu; }

private:
    std::string m_name;
    bool m_alphaOnly = false;
    mutable std::string m_encoded;
    mutable Bitmap m_pixels;
    mutable GpuSlot m_gpu;
};

/// A resource name. One that does not exist fails.
void Read(FieldSource source, TextureRef& texture);

}  // namespace engine
