/*
 * Wraps a framebuffer whose colour and depth are textures, so one pass can draw into it and a
 * later one sample it. Copying, showing and reading go through the framebuffer bindings and leave
 * them changed, so Bind must be called again before drawing on.
 */
#include "engine/render/gl/target.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine::gl {

Target::Target(int width, int height) : m_width(width), m_height(height) {
    // Attach works on the bound framebuffer, so this comes first. The new target stays bound
    // afterwards.
    Bind();
    Attach(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void Target::Attach(const Name& buffer, GLenum attachment, GLenum format) const {
    glBindTexture(GL_TEXTURE_2D, buffer);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, m_width, m_height);
    // GLES 3.0 treats a depth texture sampled without comparison as incomplete unless its filters
    // are nearest.
    const GLint filter = attachment == GL_DEPTH_ATTACHMENT ? GL_NEAREST : GL_LINEAR;
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, scaling, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, buffer, 0);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const {
    // Blits are cut by the scissor test too, so a leftover clip would copy only a part.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.m_framebuffer);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, buffers, GL_NEAREST);
}

void Target::Show(int x, int y) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, m_width, m_height, x, y, x + m_width, y + m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
    const size_t rowBytes = size_t{4} * m_width;
    Bitmap bitmap{m_width, m_height, std::vector<uint8_t>(rowBytes * m_height)};
    Bind();
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());

    const auto row = [&](int y) { return bitmap.bytes.data() + y * rowBytes; };
    // GL returns the bottom row first, so rows trade places about the middle: of five, 0 swaps
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += 4) bitmap.bytes[alpha] = 255;
    return bitmap;
}

}  // namespace engine::gl
