/*
 * Holds pictures in encoded form, as pixels or both, and decodes them when Pixels is called. Load
 * shares one texture per file, and ReleasePixels drops pixels that can be decoded again. An atlas
 * has a size but no pixels here, and Update queues the pieces to be put into it.
 */
#include "engine/render/texture.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/svg.hpp"

namespace engine {

TextureRef Texture::Load(std::string_view name) {
    static std::map<std::string, TextureRef> loaded;
    const auto path = Resources::Find(name, {".svg", ".png", ".jpg", ".jpeg"});
    if (!path) return nullptr;
    // Keyed by the path found, so different names for one file share a texture. The reference
    // fills the map's own entry.
    TextureRef& texture = loaded[*path];
    if (texture) return texture;

    texture = std::make_shared<Texture>();
    const std::string file = path->substr(path->rfind('/') + 1);
    texture->m_name = file.substr(0, file.rfind('.'));
    texture->m_encoded = ReadFile(*path).value_or("");
    const Vec2 size = Svg::Size(texture->m_encoded).value_or(Vec2{});
    texture->m_pixels = {static_cast<int>(size.x), static_cast<int>(size.y)};
    // An SVG that gives its size waits to be decoded. Other pictures, or a size that truncates to
    // 0, need decoding now to learn it.
    if (texture->Width() <= 0 || texture->Height() <= 0) texture->Pixels();
    return texture;
}

TextureRef Texture::Decode(std::string_view encoded, std::string name) {
    auto bitmap = Bitmap::Decode(encoded);
    if (!bitmap) return nullptr;
    TextureRef texture = FromBitmap(std::move(*bitmap), std::move(name));
    // Kept so that ReleasePixels may drop the pixels. A texture straight from FromBitmap has no
    // such copy and keeps them.
    texture->m_encoded = encoded;
    return texture;
}

TextureRef Texture::FromBitmap(Bitmap bitmap, std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->m_name = std::move(name);
    texture->m_pixels = std::move(bitmap);
    return texture;
}

TextureRef Texture::BlankAtlas(int side) {
    auto texture = FromBitmap({side, side, {}});
    texture->m_atlas = true;
    return texture;
}

void Texture::Update(int left, int top, Bitmap piece) {
    const bool inside = left >= 0 && top >= 0 && left + piece.width <= Width() && top + piece.height <= Height();
    if (!m_atlas || !inside) throw std::out_of_range("a texture update does not fit");
    m_updates.push_back({left, top, std::move(piece)});
}

const Bitmap& Texture::Pixels() const {
    if (!m_pixels.bytes.empty() || m_atlas) return m_pixels;
    auto bitmap = Bitmap::Decode(m_encoded);
    if (!bitmap) Log::Fault(fmt::format("the picture \"{}\" is broken", m_name));
    m_pixels = bitmap ? std::move(*bitmap) : Bitmap::Filled(1, 1, kClear);
    // Stops another attempt: without encoded data, ReleasePixels keeps the single clear pixel.
    if (!bitmap) m_encoded = {};
    return m_pixels;
}

void Texture::ReleasePixels() const {
    // Width and height stay, but a reference got from Pixels now sees no bytes.
    if (!m_encoded.empty()) m_pixels.bytes = {};
}

void Read(FieldSource source, TextureRef& texture) {
    const std::string& name = source.node.Text();
    texture = name.empty() ? nullptr : Texture::Load(name);
    if (!texture && !name.empty()) source.node.Fail(fmt::format("there is no picture \"{}\"", name));
}

}  // namespace engine
