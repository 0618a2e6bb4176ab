#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

namespace engine::gl {

/// Owns a GL object. Its deletion waits for the next frame, so a resource may be dropped at any time, even after the
/// context has gone.
class Name {
public:
    enum class Kind { Buffer, Texture, Sampler, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind);
    Name(const Name&) = delete;
    ~Name();

    operator GLuint() const { return m_id; }

    static void DeleteDropped();

    /// For the display, as it ends a context: what that context held has gone with it, and the ids may come again in
    /// the next one, so names dropped later must not be deleted there.
    static void ForgetContext();

private:
    using Dropped = std::vector<std::pair<Kind, GLuint>>;

    static std::shared_ptr<Dropped>& SharedDropped();

    Kind m_kind;
    GLuint m_id = 0;
    std::shared_ptr<Dropped> m_dropped = SharedDropped();
};

}  // namespace engine::gl
