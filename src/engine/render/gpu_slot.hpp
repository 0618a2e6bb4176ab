#pragma once

#include <memory>

namespace engine {

/// The graphics card's copy of a mesh, texture or shader.
class GpuObject {
public:
    virtual ~GpuObject() = default;
};

/// Where a resource keeps that copy. It is made on the first draw, so a game that never draws needs no GL context.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Invalidate();
        return *this;
    }

    void Invalidate() { m_object.reset(); }

    template <class Copy, class Source>
    Copy& Get(const Source& source) {
        if (!m_object) m_object = std::make_unique<Copy>(source);
        return static_cast<Copy&>(*m_object);
    }

private:
    std::unique_ptr<GpuObject> m_object;
};

}  // namespace engine
