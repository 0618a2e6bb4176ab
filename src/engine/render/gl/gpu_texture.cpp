#include "engine/render/gl/gpu_texture.hpp"

#include <algorithm>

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
    glGenerateMipmap(GL_TEXTURE_2D);
    texture.ReleasePixels();
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.Gpu().Get<GpuTexture>(texture).name);
    for (const Texture::Piece& piece : texture.TakeUpdates())
        Upload(piece.pixels, piece.left, piece.top, texture.Height());
}

}  // namespace engine::gl
