#pragma once

#include <array>

#include "engine/render/bounds.hpp"

namespace engine {

class Camera;

/// What every shader knows of the camera and the world: the block `View` of "Shaders/Common.inc", member for member.
struct ViewUniforms {
    Mat4 viewProjection{1};
    Vec4 eye{}, right{}, up{}, forward{};
    Vec4 toLight{}, lightColor{}, shadowColor{}, rimColor{};
    Vec4 skyTop{}, skyHorizon{}, skyBottom{};
    Vec4 fogColor{}, fade{}, bend{}, screen{};
};

/// One camera's sight of the world in one frame.
class View {
public:
    /// For flat drawing in screen pixels.
    View();
    explicit View(const Camera& camera);

    const ViewUniforms& Uniforms() const { return m_uniforms; }
    bool IsOverlay() const { return m_overlay; }

    Vec3 Right() const { return m_right; }
    Vec3 Up() const { return m_up; }
    Vec3 Forward() const { return Vec3(m_uniforms.forward); }

    /// How far in front of the camera a point is.
    float DepthOf(Vec3 point) const { return glm::dot(point - Vec3(m_uniforms.eye), Forward()); }

    /// The direction in which the camera sees a point; not of unit length.
    Vec3 RayTo(Vec3 point) const { return m_orthographic ? Forward() : point - Vec3(m_uniforms.eye); }

    /// The height of the screen, in world units, at a point.
    float HeightAt(Vec3 point) const { return 2 * m_halfHeight * (m_orthographic ? 1 : DepthOf(point)); }

    bool Sees(Bounds bounds) const;

    /// Beyond this depth everything has faded into the sky.
    float FadeEnd() const { return m_fadeEnd; }

private:
    void TakeWorldLight();
    void TakeStudioLight();

    ViewUniforms m_uniforms;
    std::array<Vec4, 6> m_planes{};
    Vec3 m_right = kRight;
    Vec3 m_up = kUp;
    float m_halfHeight = 1;
    float m_fadeEnd = INFINITY;
    bool m_orthographic = true;
    bool m_overlay = true;
};

}  // namespace engine
