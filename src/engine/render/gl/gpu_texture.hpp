#pragma once

#include "engine/render/gl/name.hpp"
#include "engine/render/texture.hpp"

namespace engine::gl {

/// Its colours are multiplied by their alpha, so that filtering leaves no dark fringes.
struct GpuTexture final : GpuObject {
    explicit GpuTexture(const Texture& texture);

    /// Brings the copy up to date first.
    static void Bind(const Texture& texture);

    Name name{Name::Kind::Texture};
};

}  // namespace engine::gl
