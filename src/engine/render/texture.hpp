#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    /// Pixels put into an atlas, counted from its top left.
    struct Piece {
        int left = 0, top = 0;
        Bitmap pixels;
    };

    /// An SVG, PNG or JPEG resource, shared by all who ask for it. Null if there is none.
    static TextureRef Load(std::string_view name);

    /// From the bytes of a PNG, JPEG or SVG file. Null if they are broken.
    static TextureRef Decode(std::string_view encoded, std::string name = {});

    static TextureRef FromBitmap(Bitmap bitmap, std::string name = {});

    /// Clear at first, to be filled piece by piece. It has no smaller levels, which would run the pieces together. It
    /// keeps no pixels of its own: each piece waits only until the GPU's copy takes it.
    static TextureRef BlankAtlas(int side);

    const std::string& Name() const { return m_name; }
    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    bool IsAtlas() const { return m_atlas; }

    /// Replaces a part of an atlas, counted from the top left.
    void Update(int left, int top, Bitmap piece);

    /// For the GPU's copy: the pieces put in since it last asked.
    std::vector<Piece> TakeUpdates() const { return std::exchange(m_updates, {}); }

    /// Rasterises a resource if need be. An atlas has none.
    const Bitmap& Pixels() const;

    /// Once the GPU holds a copy: lets go of the pixels, if they can be made again.
    void ReleasePixels() const;

    GpuSlot& Gpu() const { return m_gpu; }

private:
    std::string m_name;
    bool m_atlas = false;
    mutable std::vector<Piece> m_updates;
    mutable std::string m_encoded;
    mutable Bitmap m_pixels;
    mutable GpuSlot m_gpu;
};

/// A resource name. One that does not exist fails.
void Read(FieldSource source, TextureRef& texture);

}  // namespace engine
