#include "engine/render/gl/gpu_texture.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::gl {
namespace {

/// Pixels go up in bands of this many rows, so that a large picture needs no second whole copy on the way.
constexpr int kRowsABand = 64;

std::vector<uint8_t> BottomRowFirst(const Bitmap& bitmap, int top, int rows) {
    const size_t rowBytes = size_t{4} * bitmap.width;
    std::vector<uint8_t> bytes;
    bytes.reserve(rowBytes * rows);
    for (int row = top + rows - 1; row >= top; --row) {
        const auto start = bitmap.bytes.begin() + static_cast<ptrdiff_t>(row * rowBytes);
        bytes.insert(bytes.end(), start, start + static_cast<ptrdiff_t>(rowBytes));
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

/// The smaller levels of a texture whose full size is up.
void UploadMipmaps(const Bitmap& bitmap) {
    std::vector<uint8_t> bytes = BottomRowFirst(bitmap, 0, bitmap.height);
    MultiplyByAlpha(bytes);
    for (int level = 1, width = bitmap.width, height = bitmap.height; width > 1 || height > 1; ++level) {
        bytes = Halved(bytes, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }
}

/// Places the picture with its top left at (left, top) of a texture that many rows high.
void Upload(const Bitmap& bitmap, int left, int top, int textureHeight) {
    for (int band = 0; band < bitmap.height; band += kRowsABand) {
        const int rows = std::min(kRowsABand, bitmap.height - band);
        std::vector<uint8_t> bytes = BottomRowFirst(bitmap, band, rows);
        MultiplyByAlpha(bytes);
        const int bottom = textureHeight - top - band - rows;
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }
}

/// A new texture's contents are undefined until written.
void Clear(int width, int height) {
    const std::vector<uint8_t> clear(size_t{4} * width * kRowsABand);
    for (int bottom = 0; bottom < height; bottom += kRowsABand) {
        const int rows = std::min(kRowsABand, height - bottom);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (texture.IsAtlas()) {
        Clear(bitmap.width, bitmap.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        return;
    }
    Upload(bitmap, 0, 0, bitmap.height);
    UploadMipmaps(bitmap);
    texture.ReleasePixels();
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.Gpu().Get<GpuTexture>(texture).name);
    for (const Texture::Piece& piece : texture.TakeUpdates())
        Upload(piece.pixels, piece.left, piece.top, texture.Height());
}

}  // namespace engine::gl
