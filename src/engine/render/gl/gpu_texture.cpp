#include "engine/render/gl/gpu_texture.hpp"

#include <algorithm>

namespace engine::gl {
namespace {

std::vector<uint8_t> BottomRowFirst(const Bitmap& bitmap) {
    const size_t rowBytes = bitmap.bytes.size() / bitmap.height;
    std::vector<uint8_t> bytes;
    bytes.reserve(bitmap.bytes.size());
    for (auto end = bitmap.bytes.end(); end != bitmap.bytes.begin(); end -= rowBytes) {
        bytes.insert(bytes.end(), end - rowBytes, end);
    }
    return bytes;
}

void MultiplyByAlpha(std::vector<uint8_t>& bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (size_t i = pixel; i < pixel + 3; ++i)
            bytes[i] = static_cast<uint8_t>((bytes[i] * bytes[pixel + 3] + 127) / 255);
    }
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    std::vector<uint8_t> bytes = BottomRowFirst(bitmap);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (texture.IsAlphaOnly()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        // Smaller levels would run an atlas's neighbours together.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    } else {
        MultiplyByAlpha(bytes);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bytes.data());
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::gl
