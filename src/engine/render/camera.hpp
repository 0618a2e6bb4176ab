#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A set of object layers, one bit each. In a template it is a list of their names.
struct LayerMask {
    uint32_t bits = ~0u;

    bool Has(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};
void Read(FieldSource source, LayerMask& mask);

/// What a camera draws behind everything. `Sky` falls back on the colour while there is no sky.
enum class Backdrop { Sky, Color, None };
ENUM_NAMES(Backdrop, Sky, Color, None)

/// Bits of `Camera::depthTextureMode`.
inline constexpr unsigned kDepthTexture = 1;
inline constexpr unsigned kDepthNormalsTexture = 2;

/// A component beside a camera that runs a full-screen pass over its picture while it is enabled.
class ImageEffect {
public:
    /// Its shader gets the picture as "_MainTex" and, if the camera keeps one, the depth as "_CameraDepthTexture".
    /// Null leaves the picture as it is.
    virtual MaterialRef EffectMaterial() = 0;

protected:
    ~ImageEffect() = default;
};

/// Looks along its object's +z and fills the screen.
class Camera final : public Component {
public:
    /// The first active camera tagged "MainCamera", or else the first that is no overlay. Null if there is none.
    static Camera* Main();

    /// In drawing order.
    static std::vector<Camera*> AllActive();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1); the screen likewise, in logical pixels.
    /// In both, z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;

    /// Half the height of what it sees at that distance.
    float HalfHeightAt(float distance) const;

    void Fields(FieldList& fields) override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;

    /// Half the height of the view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 400;

    /// Cameras draw from the lowest depth to the highest.
    float depth = 0;

    /// The layers that an overlay camera lists are hidden from the cameras that are not overlays.
    LayerMask cullingMask;

    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = kBlack;

    /// What it sees sorts among the GUI's canvases, with no backdrop, fog or bending, and lit from over its shoulder.
    bool overlay = false;
    unsigned depthTextureMode = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
