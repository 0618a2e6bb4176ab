#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.hpp"

namespace engine {

class Sprite;
struct Bitmap;

using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for the GUI: SVG, PNG or JPEG. It is turned into pixels at the size at which it is shown.
class Sprite {
public:
    /// By resource name; loaded once. Null if there is none or it is broken.
    static SpritePtr Load(std::string_view name);

    /// From the bytes of a file. Null if they are no picture.
    static SpritePtr Decode(std::string bytes, std::string name = {});

    Sprite(std::string name, std::string bytes, Vec2 size);

    /// The file's name, without folder or extension.
    const std::string& Name() const { return m_name; }

    /// The native size: one of its pixels is one logical pixel.
    Vec2 Size() const { return m_size; }

    /// Never the same for two sprites.
    uint64_t Id() const { return m_id; }

    /// The whole picture at this multiple of its native size, with straight alpha.
    Bitmap Rasterize(float scale) const;

private:
    std::string m_name;
    std::string m_bytes;
    Vec2 m_size;
    uint64_t m_id;
};

/// A resource name. A missing picture is an error.
void Read(FieldSource source, SpritePtr& sprite);

}  // namespace engine
