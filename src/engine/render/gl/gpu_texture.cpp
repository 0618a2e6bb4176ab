#include "engine/render/gl/gpu_texture.hpp"

#include <algorithm>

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Upload(bitmap, {0, 0, bitmap.width, bitmap.height});
    texture.TakeUpdates();
    texture.IsAtlas() ? glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0) : glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, texture.Gpu().Get<GpuTexture>(texture).name);
    for (const Texture::Region& region : texture.TakeUpdates()) Upload(texture.Pixels(), region);
}

}  // namespace engine::gl
