/*
 * Makes GL ids and puts off their deletion. A constructor asks GL for an id at once, so it needs a
 * current context, while the destructor makes no GL call and merely appends the id to a shared
 * list. DeleteDropped later empties that list with the context current.
 */
#include "engine/render/gl/name.hpp"

namespace engine::gl {

std::shared_ptr<Name::Dropped>& Name::SharedDropped() {
    static auto dropped = std::make_shared<Dropped>();
    return dropped;
}

// Names from before keep the old list alive and drop into it, out of DeleteDropped's reach.
void Name::ForgetContext() { SharedDropped() = std::make_shared<Dropped>(); }

Name::Name(Kind kind) : m_kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_id); break;
        case Kind::Texture: glGenTextures(1, &m_id); break;
        case Kind::Sampler: glGenSamplers(1, &m_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_id); break;
        case Kind::Program: m_id = glCreateProgram(); break;
    }
}

Name::~Name() { m_dropped->emplace_back(m_kind, m_id); }

void Name::DeleteDropped() {
    for (const auto& [kind, id] : *SharedDropped()) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &id); break;
            case Kind::Texture: glDeleteTextures(1, &id); break;
            case Kind::Sampler: glDeleteSamplers(1, &id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case Kind::Program: glDeleteProgram(id); break;
        }
    }
    SharedDropped()->clear();
}

}  // namespace engine::gl
