#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/gl/name.hpp"

namespace engine::gl {

/// Colour and depth to draw into, which can be read as textures.
class Target {
public:
    Target(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    GLuint ColorTexture() const { return m_color; }
    GLuint DepthTexture() const { return m_depth; }

    void Bind() const;

    /// Copies the buffers named by `GL_COLOR_BUFFER_BIT` and the like.
    void CopyTo(const Target& other, GLbitfield buffers) const;

    /// Copies the picture to the window, with its bottom left corner at this pixel, and blackens the rest.
    void Show(int x, int y) const;

    Bitmap Read() const;

private:
    void Attach(const Name& buffer, GLenum attachment, GLenum format) const;

    int m_width;
    int m_height;
    Name m_framebuffer{Name::Kind::Framebuffer};
    Name m_color{Name::Kind::Texture};
    Name m_depth{Name::Kind::Texture};
};

}  // namespace engine::gl
