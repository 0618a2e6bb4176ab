#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// An endless row of props along z, made of a few copies of its children that leapfrog as the camera passes. The row
/// has numbered places, and what stands at one depends on that number alone, so a level always looks the same.
/// It works in its own space: it may be tilted, or hang below a level that moves past a camera that does not.
class SceneryBand final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    struct Prop {
        Handle<SceneObject> object;

        /// The pose that the template gives it, which its place adds to.
        Vec3 ownPosition, ownEuler, ownScale;

        std::optional<int> place;
        Vec3 position{}, euler{}, scale{};
        float phase = 0;
        float growth = 0;
    };

    void OnCreate() override;
    void LateUpdate(float dt) override;

    void Settle(Prop& prop, int place) const;
    void Pose(const Prop& prop) const;
    bool IsAnimated() const;

    /// Between two places, and how far the row extends to either side of the camera.
    float m_spacing = 20;
    float m_reach = 190;

    /// Ranges that each place draws from. Every other place is at -x.
    Vec2 m_x{}, m_y{}, m_yaw{};
    Vec2 m_size{1, 1};
    std::vector<Color> m_colors;

    /// The share of the spacing by which a prop may be off its place.
    float m_jitter = 0.25f;
    int m_seed = 0;

    /// Units a second along z.
    float m_drift = 0;

    /// Units up and down and degrees to and fro, once in a period, and degrees a second.
    float m_bob = 0;
    Vec3 m_rock{};
    float m_periodSeconds = 4;
    Vec3 m_spin{};

    std::vector<Prop> m_props;
    double m_ageSeconds = 0;
};

}  // namespace game
