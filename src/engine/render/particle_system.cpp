/*
 * Runs particles from birth to drawing. Restart sets the clock, LateUpdate advances it through
 * Simulate, EmitDue works out how many particles a step owes, and Spawn makes each one. Collect
 * then turns the living ones into camera-dependent quads or meshes. Particles are stored in the
 * object's space or, with `worldSpace`, in the world's, and Spawn, Simulate and Collect must agree
 * on which.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

const MaterialRef& SoftDot() {
    static const MaterialRef material = Material::Create("Particle");
    return material;
}

uint64_t NextSeed() {
    static RandomSource seeds(1);
    return seeds.Next();
}

/// Spread evenly over the directions within an angle of +y.
Vec3 DirectionWithin(RandomSource& random, float degrees) {
    // Bands of equal height on a sphere have equal area, so an even y gives an even spread. 180
    // degrees draws y from -1 to 1, the whole sphere, and 90 from 0 to 1, the upper half.
    const float y = random.Range(std::cos(Radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    // Rounding could take this just below zero, where the root is not a number.
    const float out = std::sqrt(std::max(1 - y * y, 0.0f));
    return {out * std::cos(around), y, out * std::sin(around)};
}

// The z axis does not count: scales of 2 and 4 along x and y give 3.
float MeanScale(const Mat4& matrix) { return (glm::length(Vec3(matrix[0])) + glm::length(Vec3(matrix[1]))) / 2; }

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void Read(FieldSource source, Spread& spread) {
    const auto ends = ReadAs<Vec2>(source);
    spread = {ends.x, ends.y};
}

ParticleSystem::ParticleSystem() : Renderer(SoftDot()), m_random(NextSeed()) {}

void ParticleSystem::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields("playOnEnable", playOnEnable)("loop", loop)("prewarm", prewarm)("duration", duration)("delay", delay);
    fields("rate", rate)("burst", burst)("bursts", bursts)("maxParticles", maxParticles);
    fields("shape", shape)("radius", radius)("angle", angle)("box", box)("worldSpace", worldSpace);
    fields("life", life)("speed", speed)("velocity", velocity)("gravity", gravity)("drag", drag);
    fields("size", size)("rotation", rotation)("spin", spin)("startColor", startColor)("palette", palette);
    fields("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife)("facing", facing);
    fields("aspect", aspect)("stretch", stretch)("minParticleSize", minParticleSize)("mesh", mesh);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

// The clock starts below zero, and emission begins when it reaches 0. Living particles stay. A
// warm-up is only noted here and runs in the next LateUpdate.
void ParticleSystem::Restart() {
    m_emitting = ActiveAndEnabled();
    m_time = -delay;
    m_owed = 0;
    m_warmUpDue = prewarm;
}

void ParticleSystem::LateUpdate(float dt) {
    constexpr float kWarmUpStep = 0.05f;
    if (std::exchange(m_warmUpDue, false)) {
        // Covers the longest life, in fixed steps whatever the frame rate: a `life.high` of 0.12
        // takes three. The clock runs along, so delay and duration pass as well.
        for (float warmed = 0; warmed < life.high; warmed += kWarmUpStep) Simulate(kWarmUpStep);
    }
    if (IsPlaying()) Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
    // Emission comes first, so new particles move and age in this same step.
    if (m_emitting) EmitDue(dt);
    if (m_particles.empty()) return;

    Vec3 fall = kUp * (-gravity * dt);
    // Gravity pulls down in the world. Local particles need that direction turned into the
    // object's frame, and get its scale when drawn. World particles already have the direction,
    // but need the scale.
    if (gravity != 0)
        fall = worldSpace ? fall * MeanScale(Object().WorldMatrix()) : Inverse(Object().Rotation()) * fall;
    // The exponential makes drag independent of the frame rate: two half steps keep as much speed
    // as one whole step.
    const float kept = std::exp(-drag * dt);
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = particle.velocity * kept + fall;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float dt) {
    const float from = m_time;
    m_time += dt;
    // The start counts and the end does not, so steps that meet at a burst's time fire it once, in
    // the later one.
    const auto due = [&](float time) { return from <= time && time < m_time; };
    if (due(0)) Emit(burst);
    for (const Burst& later : bursts) {
        if (due(later.time)) Emit(later.count);
    }

    // The clamp leaves out the part of the step before 0: from -0.25 to 0.5 only 0.5 counts.
    // Fractions carry over: at a rate of 10 and steps of 0.25, 2.5 are owed, 2 are emitted, and
    // the next step emits 3.
    m_owed += rate * Clamp(m_time, 0.0f, dt);
    const int count = static_cast<int>(m_owed);
    m_owed -= count;
    Emit(count);

    if (m_time < duration) return;
    // Exactly 0, without the overshoot, so that due(0) fires the opening burst again in the next
    // round.
    m_time = 0;
    m_emitting = loop;
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not owed: with 298 of 300 alive, Emit(5) adds 2.
    for (; count > 0 && ParticleCount() < maxParticles; --count) m_particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const auto draw = [&](Spread spread) { return m_random.Range(spread.low, spread.high); };
    const float opening = shape == EmitterShape::Sphere ? 180 : shape == EmitterShape::Cone ? angle : 90;
    Vec3 direction = DirectionWithin(m_random, opening);
    const Vec3 outwards = Normalized(direction * Vec3(1, 0, 1));
    // Stands for spheres and hemispheres, whose particles start on the surface and fly straight
    // out.
    Vec3 position = direction * radius;
    if (shape == EmitterShape::Cone) {
        // The root spreads them evenly over the disc, where they would otherwise crowd the centre.
        // A value of 0.25 gives half the radius, which encloses a quarter of the area.
        position = outwards * radius * std::sqrt(m_random.Value());
    } else if (shape == EmitterShape::Circle) {
        direction = outwards;
        position = outwards * radius;
    } else if (shape == EmitterShape::Box) {
        direction = kUp;
        position = box * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    }

    // Values in braces are evaluated from left to right, so reordering them changes what each
    // draws from the random sequence.
    Particle particle{position,
                      direction * draw(speed) + velocity,
                      DirectionWithin(m_random, 180),
                      startColor,
                      0,
                      draw(life),
                      draw(size),
                      draw(rotation),
                      draw(spin)};
    if (!palette.empty()) particle.color = startColor * palette[m_random.Range(0, static_cast<int>(palette.size()))];
    // Converted once, at birth, so later moves of the emitter do not reach the particle. The 0
    // keeps the object's position out of the velocity. Size is scaled here because Collect uses a
    // scale of 1 for world particles.
    if (worldSpace) {
        const Mat4& world = Object().WorldMatrix();
        particle.position = Vec3(world * Vec4(particle.position, 1));
        particle.velocity = Vec3(world * Vec4(particle.velocity, 0));
        particle.size *= MeanScale(world);
    }
    return particle;
}

Quat ParticleSystem::Orientation(const Particle& particle, Vec3 flight, const View& view) const {
    const Quat roll = AngleAxis(particle.rotation, kForward);
    if (facing == ParticleFacing::Tumble)
        return AngleAxis(particle.rotation, particle.axis) * LookRotation(particle.axis);
    if (facing == ParticleFacing::Up) return Euler({90, 0, 0}) * roll;

    // The part of the flight across the view. It vanishes for a particle flying straight along the
    // view, which then faces the camera like any other.
    const Vec3 along = Normalized(flight - view.Forward() * glm::dot(flight, view.Forward()));
    if (facing == ParticleFacing::Velocity && along != Vec3{}) return LookRotation(view.Forward(), along);
    return LookRotation(view.Forward(), view.Up()) * roll;
}

void ParticleSystem::Collect(DrawList& list) {
    if (m_particles.empty()) return;
    const View& view = list.GetView();
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object().WorldMatrix();
    const float scale = MeanScale(toWorld);

    Geometry quads;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const Vec3 centre(toWorld * Vec4(particle.position, 1));
        const Vec3 flight(toWorld * Vec4(particle.velocity, 0));
        const Color shade = particle.color * colorOverLife.Evaluate(progress);
        // Never narrower than its share of the view's height there: 0.01 where 20 units are
        // visible gives at least 0.2.
        const float width =
            std::max(particle.size * sizeOverLife.Evaluate(progress) * scale, minParticleSize * view.HeightAt(centre));
        // At a speed of 10, a stretch of 0.05 adds 0.5.
        const float height = width * aspect + (facing == ParticleFacing::Velocity ? glm::length(flight) * stretch : 0);
        const Quat turn = Orientation(particle, flight, view);

        if (mesh) {
            const Mat4 placed = glm::translate(Mat4(1), centre) * glm::mat4_cast(turn);
            list.AddMesh(*this, *mesh, glm::scale(placed, {width, height, width}), shade);
            continue;
        }
        const auto corner = [&](float u, float v) {
            // The normal points back at the camera however the quad is turned.
            return Vertex{
                centre + turn * Vec3((u - 0.5f) * width, (v - 0.5f) * height, 0), -view.Forward(), {u, v}, shade};
        };
        quads.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    list.AddGeometry(*this, quads);
}

}  // namespace engine
