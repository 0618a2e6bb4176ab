#include "engine/render/gl/gpu_texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>

namespace engine::gl {
namespace {

std::vector<uint8_t> BottomRowFirst(const Bitmap& bitmap, Texture::Region region) {
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t{4} * region.width * region.height);
    for (int row = region.top + region.height - 1; row >= region.top; --row) {
        const auto start = bitmap.bytes.begin() + (static_cast<size_t>(row) * bitmap.width + region.left) * 4;
        bytes.insert(bytes.end(), start, start + 4 * region.width);
    }
    return bytes;
}

void MultiplyByAlpha(std::vector<uint8_t>& bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (size_t i = pixel; i < pixel + 3; ++i)
            bytes[i] = static_cast<uint8_t>((bytes[i] * bytes[pixel + 3] + 127) / 255);
    }
}

/// Half as large each way, at least one pixel, each pixel sampled between those that it covers: what the driver's own
/// mipmaps hold, made without the tenth of a second of shader compiling that a software driver spends on its first.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& bytes, int width, int height) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    std::vector<uint8_t> half(size_t{4} * halfWidth * halfHeight);
    const auto taps = [](int to, int from, int size) {
        const float at = std::max((to + 0.5f) * static_cast<float>(from) / static_cast<float>(size) - 0.5f, 0.0f);
        const int first = std::min(static_cast<int>(at), from - 1);
        return std::tuple{first, std::min(first + 1, from - 1), at - static_cast<float>(first)};
    };
    for (int y = 0; y < halfHeight; ++y) {
        const auto [y0, y1, fy] = taps(y, height, halfHeight);
        for (int x = 0; x < halfWidth; ++x) {
            const auto [x0, x1, fx] = taps(x, width, halfWidth);
            const auto at = [&](int row, int column, int channel) {
                return static_cast<float>(bytes[4 * (static_cast<size_t>(row) * width + column) + channel]);
            };
            for (int channel = 0; channel < 4; ++channel) {
                const float top = at(y0, x0, channel) + (at(y0, x1, channel) - at(y0, x0, channel)) * fx;
                const float bottom = at(y1, x0, channel) + (at(y1, x1, channel) - at(y1, x0, channel)) * fx;
                half[4 * (static_cast<size_t>(y) * halfWidth + x) + channel] =
                    static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
            }
        }
    }
    return half;
}

void UploadWithMipmaps(const Bitmap& bitmap) {
    std::vector<uint8_t> bytes = BottomRowFirst(bitmap, {0, 0, bitmap.width, bitmap.height});
    MultiplyByAlpha(bytes);
    for (int level = 0, width = bitmap.width, height = bitmap.height;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        if (width == 1 && height == 1) break;
        bytes = Halved(bytes, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

void Upload(const Bitmap& bitmap, Texture::Region region) {
    std::vector<uint8_t> bytes = BottomRowFirst(bitmap, region);
    MultiplyByAlpha(bytes);
    const int bottom = bitmap.height - region.top - region.height;
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.left, bottom, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bytes.data());
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    glBindTexture(GL_TEXTURE_2D, name);
    if (!texture.IsAtlas()) {
        UploadWithMipmaps(bitmap);
        texture.TakeUpdates();
        return;
    }
    // A new atlas is mostly empty. Turning and multiplying all of it would cost a frame a good part of a second, so it
    // starts clear, from memory that the system hands out zeroed without touching it, and gets only what was put in.
    const std::unique_ptr<void, decltype(&std::free)> clear(std::calloc(size_t{4} * bitmap.width, bitmap.height),
                                                            &std::free);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.get());
    for (const Texture::Region& region : texture.TakeUpdates()) Upload(bitmap, region);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.Gpu().Get<GpuTexture>(texture).name);
    for (const Texture::Region& region : texture.TakeUpdates()) Upload(texture.Pixels(), region);
}

}  // namespace engine::gl
