/*
 * Lets a chain of nested objects swing behind its root. `Rebuild` collects the links with their
 * rest rotations, and `Settle` puts one point on each, without speed. `LateUpdate` then restores
 * the rest pose, moves the points by speed, gravity, pull and planes, and turns the links towards
 * them. The points and their previous places carry the motion from frame to frame; the rotations
 * are worked out afresh.
 */
#include "engine/physics/hanging_chain.hpp"

#include <glm/geometric.hpp>

namespace engine {

REGISTER_COMPONENT(ChainPlane);
REGISTER_COMPONENT(HangingChain);

namespace {

/// Below this a link has no direction to turn to.
constexpr float kShortest = 1e-5f;

/// Past this in one frame the root has been put somewhere else rather than moved, and the chain starts over there.
constexpr float kJumpDistance = 5;

/// The shortest turn that takes one direction onto the other.
Quat TurnBetween(Vec3 from, Vec3 to) {
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float cosine = glm::dot(from, to);
    if (cosine > 1 - 1e-6f) return kNoRotation;
    // Opposite directions have no cross product to turn about, so any axis at right angles serves.
    // The second choice is for a direction along `kRight` itself.
    if (cosine < -1 + 1e-6f) {
        Vec3 axis = glm::cross(kRight, from);
        if (glm::length(axis) < kShortest) axis = glm::cross(kUp, from);
        return AngleAxis(180, glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(from, to);
    // Normalising this halves the angle, as a quaternion needs: from x to y the cosine is 0 and
    // the axis z, which gives (0.707, 0, 0, 0.707), a turn of 90 degrees.
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

Vec3 ChainPlane::PushOut(Vec3 point) const {
    const Vec3 normal = Object().Up();
    const float height = glm::dot(point - Object().Position(), normal);
    // With a margin of 0.1, a point 0.2 below the plane is raised by 0.3.
    return height < margin ? point + normal * (margin - height) : point;
}

void HangingChain::Fields(FieldList& fields) {
    fields("root", root)("elasticity", elasticity)("damping", damping)("gravity", gravity)("planes", planes);
}

void HangingChain::SetRoot(SceneObject& object) {
    root = &object;
    Rebuild();
}

void HangingChain::AddPlane(ChainPlane& plane) {
    for (const auto& known : planes) {
        if (known.Get() == &plane) return;
    }
    planes.emplace_back(&plane);
}

void HangingChain::Rebuild() {
    m_links.clear();
    // Follows the first child alone, so side branches are merely carried along. The rotations of
    // this moment become the rest pose.
    for (SceneObject* link = root ? root.Get() : &Object(); link;) {
        m_links.push_back({link, link->LocalRotation()});
        link = link->ChildCount() > 0 ? &link->Child(0) : nullptr;
    }
    Settle();
}

bool HangingChain::Valid() const {
    for (const Link& link : m_links) {
        if (!link.object) return false;
    }
    return true;
}

void HangingChain::Relax() {
    for (const Link& link : m_links) link.object->SetLocalRotation(link.restRotation);
}

void HangingChain::Settle() {
    if (!Valid()) return;
    Relax();
    m_points.resize(m_links.size());
    for (size_t i = 0; i < m_links.size(); ++i) {
        m_points[i] = m_links[i].object->Position();
        m_links[i].previous = m_points[i];
    }
}

void HangingChain::LateUpdate(float dt) {
    if (!Valid() || m_links.size() < 2) return;
    // Undoes the turns of the last frame; otherwise `posed` would hold the previous result and the
    // pull would lead nowhere.
    Relax();
    if (glm::length(m_links[0].object->Position() - m_points[0]) > kJumpDistance) Settle();

    // Where the animation alone would put each point, and how long each link is there.
    std::vector<Vec3> posed(m_links.size());
    for (size_t i = 0; i < m_links.size(); ++i) posed[i] = m_links[i].object->Position();

    m_points[0] = posed[0];
    const float keep = 1 - Clamp(damping, 0.0f, 1.0f);
    const float pull = Clamp(elasticity, 0.0f, 1.0f);
    // Runs from the root outwards, because each point is measured from the finished one before it.
    // Point 0 is fixed to the root.
    for (size_t i = 1; i < m_links.size(); ++i) {
        Vec3& point = m_points[i];
        const Vec3 velocity = (point - m_links[i].previous) * keep;
        m_links[i].previous = point;
        point += velocity + gravity * (dt * dt);
        point += (posed[i] - point) * pull;
        for (const auto& plane : planes) {
            if (plane && plane->ActiveAndEnabled()) point = plane->PushOut(point);
        }
        // The length has the last word, even over a plane: if the link is 2 long and the point 4
        // away, the offset is halved. A point on top of the one before has no direction, so it
        // takes the posed one.
        const float length = glm::length(posed[i] - posed[i - 1]);
        const Vec3 along = point - m_points[i - 1];
        const float reach = glm::length(along);
        point = reach < kShortest ? m_points[i - 1] + (posed[i] - posed[i - 1])
                                  : m_points[i - 1] + along * (length / reach);
    }

    // Each link turns so that the next one lies where its point is.
    for (size_t i = 0; i + 1 < m_links.size(); ++i) {
        // Turning a link carries along those below it, so the positions are read anew for each,
        // from the root down. The last link has no next one to aim at.
        SceneObject& link = *m_links[i].object;
        const Vec3 from = m_links[i + 1].object->Position() - link.Position();
        const Vec3 to = m_points[i + 1] - link.Position();
        if (glm::length(from) < kShortest || glm::length(to) < kShortest) continue;
        link.SetRotation(TurnBetween(from, to) * link.Rotation());
    }
}

}  // namespace engine
