#include "engine/render/camera.hpp"
#include "framework/prelude.hpp"

namespace game {
namespace {

/// Travels with the camera along some axes, so that a sea never ends and a skyline is never reached.
class CameraAnchor final : public Component {
public:
    void Fields(FieldList& fields) override { fields("axes", m_axes); }

private:
    void OnCreate() override { m_offset = Object().LocalPosition(); }

    void LateUpdate(float) override {
        const Camera* camera = Camera::Main();
        if (!camera) return;

        const Vec3 eye = camera->Object().Position();
        const SceneObject* parent = Object().Parent();
        Object().SetLocalPosition(m_offset + m_axes * (parent ? parent->InverseTransformPoint(eye) : eye));
    }

    /// The share of the camera's position that it takes along each axis.
    Vec3 m_axes = kForward;
    Vec3 m_offset{};
};

REGISTER_COMPONENT(CameraAnchor);

}  // namespace
}  // namespace game
