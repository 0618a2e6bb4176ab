#include "engine/gui/sprite.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <unordered_map>

#include "engine/core/files.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/svg.hpp"

namespace engine {
namespace {

/// The size comes from the header, so a picture beyond the decoder's bounds costs nothing. A PNG or a JPEG is then
/// decoded once, to tell one cut short or damaged from a whole one; drawing an SVG only for that would make opening a
/// window slow.
std::optional<Vec2> Measure(std::string_view bytes) {
    const std::optional<Vec2> size = Bitmap::SizeOf(bytes);
    if (!size || !Bitmap::WithinBounds(*size)) return std::nullopt;
    if (Svg::Is(bytes)) return size;
    const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    return picture ? std::optional(Vec2(picture->width, picture->height)) : std::nullopt;
}

/// Each new pixel is the mean of those that it covers, weighted by their alpha.
Bitmap Reduce(const Bitmap& source, int width, int height) {
    Bitmap result = Bitmap::Filled(width, height, kClear);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec4 sum{};
            float count = 0;
            for (int v = y * source.height / height; v * height < (y + 1) * source.height; ++v) {
                for (int u = x * source.width / width; u * width < (x + 1) * source.width; ++u, ++count) {
                    const uint8_t* pixel = &source.bytes[4 * (v * source.width + u)];
                    sum += Vec4(pixel[0], pixel[1], pixel[2], 1) * static_cast<float>(pixel[3]);
                }
            }
            const Vec4 mean(Vec3(sum) / std::max(sum.a, 1.0f), sum.a / count);
            for (int i = 0; i < 4; ++i) result.bytes[4 * (y * width + x) + i] = static_cast<uint8_t>(mean[i] + 0.5f);
        }
    }
    return result;
}

std::atomic<uint64_t> nextId = 1;

}  // namespace

Sprite::Sprite(std::string name, std::string bytes, Vec2 size)
    : m_name(std::move(name)), m_bytes(std::move(bytes)), m_size(size), m_id(nextId++) {}

SpritePtr Sprite::Load(std::string_view name) {
    static std::unordered_map<std::string, SpritePtr> loaded;
    const std::optional<std::string> path = Resources::Find(name, {".svg", ".png", ".jpg", ".jpeg"});
    if (!path) return nullptr;
    const auto [entry, isNew] = loaded.try_emplace(*path);
    if (isNew) entry->second = Decode(ReadFile(*path).value_or(""), std::filesystem::path(*path).stem());
    return entry->second;
}

SpritePtr Sprite::Decode(std::string bytes, std::string name) {
    const std::optional<Vec2> size = Measure(bytes);
    if (!size || !(size->x > 0 && size->y > 0) || std::isinf(size->x + size->y)) return nullptr;
    return std::make_shared<Sprite>(std::move(name), std::move(bytes), *size);
}

Bitmap Sprite::Rasterize(float scale) const {
    const int width = std::max(1, static_cast<int>(std::lround(m_size.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(m_size.y * scale)));
    std::optional<Bitmap> picture = Bitmap::Decode(m_bytes, width, height);
    if (!picture) return Bitmap::Filled(1, 1, kClear);
    return picture->width > width + 1 || picture->height > height + 1 ? Reduce(*picture, width, height)
                                                                      : std::move(*picture);
}

void Read(FieldSource source, SpritePtr& sprite) {
    sprite = source.node.Text().empty() ? nullptr : Sprite::Load(source.node.text);
    if (!sprite && !source.node.text.empty()) source.node.Fail("there is no picture \"" + source.node.text + "\"");
}

}  // namespace engine
