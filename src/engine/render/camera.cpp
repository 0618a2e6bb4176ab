/*
 * Keeps a roster of enabled cameras, orders them for drawing, and converts points between world,
 * viewport and screen. The projection and the conversions take the extent of the view from the
 * same helper, whose width follows the screen's shape, so they stay in step when the window
 * changes.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/screen.hpp"
#include "engine/render/roster.hpp"

namespace engine {
namespace {

Roster<Camera> cameras;

Vec2 HalfSizeAt(const Camera& camera, float distance) {
    return Vec2(Screen::Width() / Screen::Height(), 1) * camera.HalfHeightAt(distance);
}

}  // namespace

REGISTER_COMPONENT(Camera);

void Read(FieldSource source, LayerMask& mask) {
    // A mask starts with all layers set, so it is emptied before the named ones are added; an
    // empty list leaves none.
    mask.bits = 0;
    for (const DataNode& name : source.node.List()) mask.bits |= 1u << LayerNumber(name.Text());
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    // The list is in depth order, so the fallback is the lowest camera that is no overlay. The tag
    // wins even on an overlay.
    for (Camera* camera : AllActive()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!fallback && !camera->overlay) fallback = camera;
    }
    return fallback;
}

std::vector<Camera*> Camera::AllActive() {
    std::vector<Camera*> all = cameras.Members();
    // Stable, so cameras of equal depth keep their order in the roster.
    std::ranges::stable_sort(all, {}, &Camera::depth);
    return all;
}

void Camera::OnEnable() { cameras.Join(*this); }
void Camera::OnDisable() { cameras.Leave(*this); }

Mat4 Camera::ViewMatrix() const {
    // Moves the camera to the origin first, then undoes its rotation. The object's scale plays no
    // part.
    return glm::translate(glm::mat4_cast(Inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfSizeAt(*this, nearClip);
    // In perspective the distance cancels out of the ratio, but only while `nearClip` is not 0.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(Radians(fieldOfView), half.x / half.y, nearClip, farClip);
}

float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = Inverse(Object().Rotation()) * (world - Object().Position());
    const Vec2 half = HalfSizeAt(*this, local.z);
    // A perspective view has no height at distance 0, so such a point is put in the centre instead
    // of dividing by zero. Otherwise -half..half becomes 0..1: at 90° and distance 10 the half
    // height is 10, and a point 5 up lands at 0.75.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(*this, viewport.z), viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

// The 1 lets the distance in z through unscaled.
Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(Screen::Size(), 1)); }

void Camera::Fields(FieldList& fields) {
    fields("fieldOfView", fieldOfView)("orthographic", orthographic)("orthographicSize", orthographicSize);
    fields("nearClip", nearClip)("farClip", farClip)("depth", depth)("cullingMask", cullingMask);
    fields("backdrop", backdrop)("backgroundColor", backgroundColor)("overlay", overlay);
}

}  // namespace engine
