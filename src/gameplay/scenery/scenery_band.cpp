/*
 * Lays a fixed pool of props over a sliding window of numbered places centred on the camera.
 * OnCreate fills the pool from the children; each LateUpdate maps places to props, calls Settle
 * for a prop whose place changed, and calls Pose only when something about it moved. Settle must
 * come before Pose, which reads the position, angles and scale that Settle stores.
 */
#include "gameplay/scenery/scenery_band.hpp"

#include <cmath>
#include <utility>

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/template.hpp"

namespace game {
namespace {

/// Props grow over this last stretch of the row. Even one that has faded into the sky would pop up before the sun.
constexpr float kGrowingDistance = 40;

}  // namespace

REGISTER_COMPONENT(SceneryBand);

void SceneryBand::Fields(FieldList& fields) {
    fields("spacing", m_spacing)("reach", m_reach)("jitter", m_jitter)("seed", m_seed);
    fields("x", m_x)("y", m_y)("yaw", m_yaw)("size", m_size)("colors", m_colors);
    fields("drift", m_drift)("bob", m_bob)("rock", m_rock)("period", m_periodSeconds)("spin", m_spin);
}

void SceneryBand::OnCreate() {
    const std::vector<SceneObject*> kinds = Object().Children();
    // Without children or a positive spacing the loop below would never end.
    if (kinds.empty() || m_spacing <= 0) throw std::runtime_error(Object().Path() + " needs children and a spacing");

    // Whole rounds only, so that the kinds keep their order where the row wraps.
    while (m_props.size() * m_spacing < 2 * m_reach) {
        // The first round uses the children themselves and later rounds clone them. With 3 kinds,
        // spacing 20 and reach 190, it stops at 21 props, the first whole round to cover 380.
        const bool firstRound = m_props.empty();
        for (SceneObject* kind : kinds) {
            SceneObject& object = firstRound ? *kind : Clone(*kind, &Object());
            m_props.push_back({&object, kind->LocalPosition(), kind->LocalEuler(), kind->LocalScale()});
        }
    }
}

void SceneryBand::LateUpdate(float dt) {
    m_ageSeconds += dt;
    const Camera* camera = Camera::Main();
    if (!camera) return;

    // Pose adds the drift to every prop, so it is taken off here to compare the camera with
    // undrifted places.
    const double cameraZ = Object().InverseTransformPoint(camera->Object().Position()).z - m_drift * m_ageSeconds;
    const int count = static_cast<int>(m_props.size());
    // With 21 props, spacing 20 and the camera at 100, this is ceil(5 - 10.5) = -5, so the window
    // runs from -5 to 15.
    const int first = static_cast<int>(std::ceil(cameraZ / m_spacing - count / 2.0));
    const bool animated = IsAnimated();
    for (int place = first; place < first + count; ++place) {
        // The second remainder keeps negative places in range: -5 gives 16. When the window moves
        // on by one, place 16 gets that same prop.
        Prop& prop = m_props[(place % count + count) % count];
        const bool arrives = prop.place != place;
        if (arrives) Settle(prop, place);
        // Growth is 1 up to 150 from the camera with a reach of 190, a half at 170 and 0 from 190
        // on. The window spans at least twice the reach, so props change places while they have no
        // size.
        const float toEnd = m_reach - static_cast<float>(std::abs(place * m_spacing - cameraZ));
        const float growth = glm::smoothstep(0.0f, kGrowingDistance, toEnd);
        const bool grows = std::exchange(prop.growth, growth) != growth;
        if (arrives || grows || animated) Pose(prop);
    }
}

void SceneryBand::Settle(Prop& prop, int place) const {
    // Seed and place fill separate halves of the random seed, so a place draws the same values on
    // every visit. Changing the order of the draws below would change every existing level.
    RandomSource random(static_cast<uint64_t>(m_seed) << 32 | static_cast<uint32_t>(place));
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };

    prop.place = place;
    prop.position = prop.ownPosition + Vec3{draw(m_x), draw(m_y), (place + draw({-m_jitter, m_jitter})) * m_spacing};
    prop.euler = prop.ownEuler + Vec3{0, draw(m_yaw), 0};
    // Odd places are mirrored, so yaw and roll change sign along with x. The test is against 0
    // because -3 % 2 is -1.
    if (place % 2 != 0) {
        prop.position.x = -prop.position.x;
        prop.euler *= Vec3{1, -1, -1};
    }
    prop.phase = random.Value();
    prop.scale = prop.ownScale * draw(m_size);
    if (!m_colors.empty()) {
        prop.object->Require<Renderer>().color = m_colors[random.Range(0, static_cast<int>(m_colors.size()))];
    }
}

void SceneryBand::Pose(const Prop& prop) const {
    const auto age = static_cast<float>(m_ageSeconds);
    const float angle = 2 * kPi * (age / m_periodSeconds + prop.phase);
    prop.object->SetLocalPosition(prop.position + Vec3{0, m_bob * std::sin(angle), m_drift * age});
    // Rock follows the cosine and bob the sine, so a prop leans furthest as it passes its middle
    // height.
    prop.object->SetLocalEuler(prop.euler + m_rock * std::cos(angle) + m_spin * age);
    prop.object->SetLocalScale(prop.scale * prop.growth);
    prop.object->SetActive(prop.growth > 0);
}

bool SceneryBand::IsAnimated() const { return m_drift != 0 || m_bob != 0 || m_rock != Vec3{} || m_spin != Vec3{}; }

}  // namespace game
