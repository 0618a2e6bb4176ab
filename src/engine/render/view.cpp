/*
 * Turns a camera, or the bare screen, into the uniform block for the shaders and the planes for
 * culling. The camera constructor first runs the screen one, which fills in the screen size and
 * the clock, then replaces the projection and adds eye, axes and planes. Light comes last, because
 * the world light reads the stored eye and the studio light reads the stored axes.
 */
#include "engine/render/view.hpp"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/time.hpp"
#include "engine/device/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

/// The shaders' clock starts again after this many seconds, before a float gets too coarse for it.
constexpr double kClockPeriod = 3600;

/// The distance at which the world has bent by `RenderSettings::bend`.
constexpr float kBendDistance = 100;

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

const Material& DefaultSky() {
    static const Material sky(Shader::Require("Sky"));
    return sky;
}

void TakeLight(ViewUniforms& uniforms, const Material& sky) {
    uniforms.toLight = Vec4(Normalized(Vec3(sky.GetVector("_LightDirection"))), 0);
    uniforms.lightColor = sky.GetVector("_LightColor");
    uniforms.shadowColor = sky.GetVector("_ShadowColor");
    uniforms.rimColor = sky.GetVector("_RimColor");
}

}  // namespace

View::View() {
    m_uniforms.viewProjection = glm::ortho(0.0f, Screen::Width(), 0.0f, Screen::Height());
    // The clock wraps while it is still a double: at 3605 seconds the shaders get 5.
    m_uniforms.screen = Vec4(Screen::Size(), std::fmod(Time::Now(), kClockPeriod), 0);
}

View::View(const Camera& camera) : View() {
    const SceneObject& object = camera.Object();
    m_right = object.Right();
    m_up = object.Up();
    m_halfHeight = camera.HalfHeightAt(1);
    m_orthographic = camera.orthographic;
    m_overlay = camera.overlay;

    m_uniforms.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    m_uniforms.eye = Vec4(object.Position(), m_orthographic ? 0 : 1);
    const float lens = std::tan(Radians(camera.fieldOfView) / 2);
    // With a 90 degree field `lens` is 1, so on a screen twice as wide as high `right` gets length
    // 2 and `up` length 1.
    m_uniforms.right = Vec4(m_right * lens * Screen::Width() / Screen::Height(), camera.nearClip);
    m_uniforms.up = Vec4(m_up * lens, camera.farClip);
    m_uniforms.forward = Vec4(object.Forward(), 0);

    // GLM indexes a matrix by column, so the transpose gives its rows. Each plane is one of the
    // clip tests -w <= x <= w, and the same for y and z, written so that the inside is not
    // negative. They stay unnormalised, since `Sees` looks only at the sign.
    const Mat4 rows = glm::transpose(m_uniforms.viewProjection);
    m_planes = {rows[3] - rows[2], rows[3] + rows[2], rows[3] - rows[0],
                rows[3] + rows[0], rows[3] - rows[1], rows[3] + rows[1]};

    m_overlay ? TakeStudioLight() : TakeWorldLight();
}

void View::TakeWorldLight() {
    const RenderSettings& settings = RenderSettings::Current();
    const Material& sky = settings.sky ? *settings.sky : DefaultSky();
    TakeLight(m_uniforms, sky);

    m_uniforms.skyTop = Vec4(Vec3(sky.GetVector("_Top")), 1 / std::max(sky.GetFloat("_Height"), 0.01f));
    m_uniforms.skyHorizon = Vec4(Vec3(sky.GetVector("_Horizon")), sky.GetFloat("_Level"));
    m_uniforms.skyBottom = sky.GetVector("_Bottom");
    m_uniforms.fogColor = settings.fog ? Channels(settings.fogColor) : m_uniforms.skyHorizon;

    const Vec2 range = settings.fog ? settings.fogRange : settings.hazeRange;
    // A range from 40 to 90 is stored as 40 and 0.02. The floor of 0.01 keeps the division finite
    // when both ends are equal.
    m_uniforms.fade = {range.x, 1 / std::max(range.y - range.x, 0.01f), 0, 0};
    m_fadeEnd = range.y;
    m_uniforms.bend = Vec4(settings.bend / (kBendDistance * kBendDistance), m_uniforms.eye.z + settings.bendStart, 0);
}

void View::TakeStudioLight() {
    TakeLight(m_uniforms, DefaultSky());
    // Replaces only the direction, built from the camera's own axes so that it turns with the
    // camera: from its left, above and behind.
    m_uniforms.toLight = Vec4(Normalized(m_right * -0.45f + m_up * 0.6f - Forward() * 0.7f), 0);
}

bool View::Sees(Bounds bounds) const {
    // The shift grows with the square of the distance, so the far face moves most. The box is
    // stretched to hold both its straight and its fully shifted place: a bend of 5 stores 0.0005,
    // which at 200 beyond the start gives 20.
    if (const Vec2 bend(m_uniforms.bend); bend != Vec2{}) {
        const float beyond = std::max(bounds.max.z - m_uniforms.bend.z, 0.0f);
        const Vec3 shift(bend * beyond * beyond, 0);
        bounds = {glm::min(bounds.min, bounds.min + shift), glm::max(bounds.max, bounds.max + shift)};
    }
    const Vec3 centre = bounds.Centre();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        // Adds the box's reach along the plane's normal to the value at its centre, so a box is
        // rejected only if it lies wholly outside one plane.
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace engine
