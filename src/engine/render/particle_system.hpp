#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class View;

/// A number drawn anew for each particle: `2`, or `[1, 3]`.
struct Spread {
    float low = 0;
    float high = 0;
};
void Read(FieldSource source, Spread& spread);

/// Where particles start and which way they fly. Cones and boxes aim along +y; a circle lies flat and aims outwards.
enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
ENUM_NAMES(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box)

/// A quad faces the camera, does so stretched along its flight, lies flat, or turns over like confetti.
enum class ParticleFacing { Camera, Velocity, Up, Tumble };
ENUM_NAMES(ParticleFacing, Camera, Velocity, Up, Tumble)

/// Emits, moves and draws particles. Lengths and speeds are in the object's own units, so they follow its scale.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;

        void Fields(FieldList& fields) { fields("time", time)("count", count); }
    };

    ParticleSystem();

    /// These three also reach the systems on active descendants. `Play` starts the emission from its beginning, and
    /// `Stop` lets living particles finish.
    void Play();
    void Stop();
    void Clear();

    void Emit(int count);
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;
    float duration = 1;
    float delay = 0;
    float rate = 0;
    int burst = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1, 1, 1};

    /// Whether particles stay behind when the emitter moves.
    bool worldSpace = false;
    Spread life{1, 1};
    Spread speed{1, 1};
    Vec3 velocity{};
    float gravity = 0;
    float drag = 0;

    Spread size{0.3f, 0.3f};
    Spread rotation;
    Spread spin;
    Color startColor;

    /// Each particle takes one of these, times `startColor`.
    std::vector<Color> palette;

    /// Off while it has no keys.
    Gradient colorOverLife;
    Ramp sizeOverLife;

    ParticleFacing facing = ParticleFacing::Camera;

    /// Height over width, and the seconds of flight that `Velocity` adds to the height.
    float aspect = 1;
    float stretch = 0.05f;

    /// As a fraction of the screen's height.
    float minParticleSize = 0;

    /// Drawn in place of the quad.
    MeshRef mesh;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        Color color;
        float age, life, size, rotation, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    void Restart();
    void Simulate(float dt);
    void EmitDue(float dt);
    Particle Spawn();
    Quat Orientation(const Particle& particle, Vec3 flight, const View& view) const;

    std::vector<Particle> m_particles;
    RandomSource m_random;
    bool m_emitting = false;
    bool m_warmUpDue = false;
    float m_time = 0;
    float m_owed = 0;
};

}  // namespace engine
