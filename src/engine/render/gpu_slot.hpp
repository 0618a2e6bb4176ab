#pragma once

#include <memory>

namespace engine {

/// The graphics card's copy of a mesh, texture or shader.
class GpuObject {
public:
    virtual ~GpuObject() = default;
};

/// Where a resource keeps that copy. It is made on the first draw, so a game that never draws needs no GL context, and
/// made again in the next context once the one that it was made in has ended.
class GpuSlot {
public:
    /// For the display, as it ends a context.
    static void ContextEnded() { ++s_endedContexts; }
    static int ContextsEnded() { return s_endedContexts; }

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Invalidate();
        return *this;
    }

    void Invalidate() { m_object.reset(); }

    template <class Copy, class Source>
    Copy& Get(const Source& source) {
        if (!m_object || m_context != s_endedContexts) {
            m_object = std::make_unique<Copy>(source);
            m_context = s_endedContexts;
        }
        return static_cast<Copy&>(*m_object);
    }

private:
    static inline int s_endedContexts = 0;

    std::unique_ptr<GpuObject> m_object;
    int m_context = 0;
};

}  // namespace engine
