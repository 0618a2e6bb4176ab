#pragma once

#include <optional>
#include <set>

#include "engine/render/display.hpp"
#include "engine/render/draw_call.hpp"
#include "engine/render/gl/gpu_shader.hpp"
#include "engine/render/gl/target.hpp"

namespace engine::gl {

/// Carries out draw calls.
class Painter {
public:
    Painter();

    void BeginFrame(const FrameData& data);
    void SetTarget(const Target& target);
    void UseView(const View& view);

    void Clear(Color color);
    void ClearDepth();
    void Draw(const DrawCall& call);

    /// Draws with an instance that is not among the frame's, in the view used last.
    void DrawNow(const Mesh& mesh, const Material& material, const Instance& instance);

    /// Covers the target with what the material makes of another target's picture.
    void DrawEffect(const View& view, const Material& material, const Target& source);

    /// The same as a step of the frame's own, which the statistics leave out: they count what the scene draws.
    void CopyThrough(const View& view, const Material& material, const Target& source);

    Display::FrameStats Stats() const { return m_stats; }

private:
    bool UseMaterial(const DrawCall& call);
    void SetUniforms(const Program& program, const DrawCall& call);
    void BindTexture(GLint unit, const std::string& property, const DrawCall& call);
    void SetClip(const std::optional<Rect>& clip);
    void Submit(const DrawCall& call, const Name& instances);

    Name m_vertices{Name::Kind::Buffer};
    Name m_indices{Name::Kind::Buffer};
    Name m_instances{Name::Kind::Buffer};
    Name m_loneInstance{Name::Kind::Buffer};
    Name m_viewBlock{Name::Kind::Buffer};
    Name m_tiledSampler{Name::Kind::Sampler};
    Name m_overlaySampler{Name::Kind::Sampler};
    TextureRef m_white = Texture::FromBitmap(Bitmap::Filled(1, 1, kWhite));

    const View* m_view = nullptr;
    const Target* m_effectSource = nullptr;
    Vec2 m_pixelsPerUnit{1, 1};
    std::set<const Program*> m_reported;
    Display::FrameStats m_stats;
};

}  // namespace engine::gl
