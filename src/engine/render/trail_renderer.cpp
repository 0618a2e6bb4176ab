/*
 * Leaves timed marks where the object goes and passes them to the ribbon drawing, newest first;
 * each late update ages, moves and drops the old marks before it may add one.
 */
#include "engine/render/trail_renderer.hpp"

namespace engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Fields(FieldList& fields) {
    RibbonRenderer::Fields(fields);
    fields("time", time)("minDistance", minDistance)("emitting", emitting)("drift", drift);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate(float dt) {
    for (Mark& mark : m_marks) {
        mark.age += dt;
        mark.position += drift * dt;
    }
    std::erase_if(m_marks, [&](const Mark& mark) { return mark.age >= time; });
    if (!emitting || time <= 0) return;

    const Vec3 here = Object().Position();
    // An empty list takes a mark at once, which also keeps `back()` from being called on nothing.
    if (m_marks.empty() || glm::distance(m_marks.back().position, here) >= minDistance) m_marks.push_back({here, 0});
}

void TrailRenderer::Collect(DrawList& list) {
    if (m_marks.empty()) return;
    std::vector<Vec3> points;
    // Marks are spaced out, so the object's own position goes in front to keep the ribbon joined
    // to it.
    if (emitting && m_marks.back().position != Object().Position()) points.push_back(Object().Position());
    for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark) points.push_back(mark->position);
    CollectRibbon(list, points);
}

}  // namespace engine
