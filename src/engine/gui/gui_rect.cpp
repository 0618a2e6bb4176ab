/*
 * Works out rectangles from anchors, pivot, size delta and anchored position. `OnAttach` turns
 * what a template wrote into these once; later changes to anchors, pivot or size end in `Resolve`,
 * which finds the anchor point in the parent's area, places the object and stores its area around
 * the pivot. Only if that area has changed does it go on to the children, the layouts and
 * `Resized`. `m_placedAt` holds the position last set from here, which tells whether the object
 * has been moved by other means.
 */
#include "engine/gui/gui_rect.hpp"

#include <glm/common.hpp>

#include "engine/device/screen.hpp"
#include "engine/gui/layout.hpp"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchors> kStretchPresets[] = {
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

}  // namespace

REGISTER_COMPONENT_AS(GuiRect, "Rect");

void Read(FieldSource source, Anchors& anchors) {
    if (source.node.items.size() == 4) {
        const auto corners = ReadAs<Vec4>(source);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    // A name that is not among the presets falls through and is read as an alignment.
    for (const auto& [name, preset] : kStretchPresets) {
        if (name != source.node.text) continue;
        anchors = preset;
        return;
    }
    // Both corners get the same point, so the rectangle does not stretch on either axis.
    const Vec2 point = source.node.IsList() ? ReadAs<Vec2>(source) : ReadAs<Alignment>(source).Fraction();
    anchors = {point, point};
}

GuiRect& GuiRect::Of(SceneObject& object) {
    auto& box = object.GetOrAdd<GuiRect>();
    // Another component of the same object may ask before this one's turn has come.
    box.OnAttach();
    return box;
}

void GuiRect::Fields(FieldList& fields) {
    fields("anchor", m_written.anchor)("pivot", m_written.pivot)("at", m_written.at)("margin", m_written.margin);
    fields("size", m_written.size)("width", m_written.width)("height", m_written.height);
}

void GuiRect::OnAttach() {
    // `Of` may have run this already. A second run would overwrite anchors and offsets that were
    // changed since.
    if (std::exchange(m_attached, true)) return;

    const Vec2 before{m_written.margin.left, m_written.margin.bottom};
    const Vec2 after{m_written.margin.right, m_written.margin.top};
    Vec2 position = m_written.at;
    if (m_written.anchor) m_anchors = *m_written.anchor;
    for (const int axis : {0, 1}) {
        std::optional<float> length = axis == 0 ? m_written.width : m_written.height;
        if (!length && m_written.size) length = (*m_written.size)[axis];
        float& min = m_anchors.min[axis];
        float& max = m_anchors.max[axis];
        // A length without an anchor centres that axis. With only a width of 200 written, x is
        // anchored at 0.5 while y still stretches from 0 to 1.
        if (length && !m_written.anchor) min = max = 0.5f;
        m_pivot[axis] = m_written.pivot ? (*m_written.pivot)[axis] : min == max ? min : 0.5f;

        if (min == max) {
            m_sizeDelta[axis] = length.value_or(0);
            // A margin counts only at the edge that the rectangle is anchored to; between the
            // edges it has no effect.
            position[axis] += min == 0 ? before[axis] : min == 1 ? -after[axis] : 0;
        } else {
            m_sizeDelta[axis] = -before[axis] - after[axis];
            // With margins of 10 and 30 and the pivot at 0.5, the size delta is -40 and the
            // position 10 - 20 = -10. In a parent 100 wide that covers 10 to 70.
            position[axis] += before[axis] + m_sizeDelta[axis] * m_pivot[axis];
        }
    }

    const Vec3 given = Object().LocalPosition();
    Resolve(position);
    // A position that the object already had wins over the template's. `AnchoredPosition` then
    // derives the offset from it.
    if (Vec2(given) != Vec2(0)) Object().SetLocalPosition(given);
}

void GuiRect::OnParentChanged(Keep keep) {
    if (!m_attached) return;
    // `Refresh` moves the object to keep its anchored position under the new parent, so the local
    // position has to be saved before it.
    const Vec3 kept = Object().LocalPosition();
    Refresh();
    if (keep == Keep::World) Object().SetLocalPosition(kept);
}

Vec2 GuiRect::AnchoredPosition() const {
    // Subtracting would add rounding, so that is only for when somebody has moved the object itself.
    const Vec2 local(Object().LocalPosition());
    return local == m_placedAt ? m_anchoredPosition : local - m_anchorPoint;
}

void GuiRect::SetAnchoredPosition(Vec2 position) {
    m_anchoredPosition = position;
    // This must be set to exactly what the object gets, since `AnchoredPosition` compares the two
    // for equality.
    m_placedAt = m_anchorPoint + position;
    const Vec3 local(m_placedAt, Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

void GuiRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchors = {min, max};
    Refresh();
}

void GuiRect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Refresh();
}

void GuiRect::SetSizeDelta(Vec2 delta) {
    m_sizeDelta = delta;
    Refresh();
}

void GuiRect::SetOffsets(Vec2 min, Vec2 max) {
    m_sizeDelta = max - min;
    Resolve(min + m_sizeDelta * m_pivot);
}

void GuiRect::PlaceAt(Rect area) {
    const Rect parent = ParentArea();
    m_anchors = {{0, 1}, {0, 1}};
    m_sizeDelta = area.Size();
    // The anchors meet at the parent's top left, so the offset is the distance from there to the
    // pivot of `area`.
    Resolve(area.Min() + m_sizeDelta * m_pivot - Vec2(parent.x, parent.Max().y));
}

Rect GuiRect::ParentArea() const {
    const GuiRect* outer = Object().Parent() ? Object().Parent()->GetInParents<GuiRect>() : nullptr;
    return outer ? outer->Area() : Rect{0, 0, Screen::Width(), Screen::Height()};
}

void GuiRect::Resolve(Vec2 anchoredPosition) {
    const Rect parent = ParentArea();
    const Vec2 span = (m_anchors.max - m_anchors.min) * parent.Size();
    // The pivot's fraction is applied to the anchors' box too. In a parent from 0 to 200, anchors
    // at 0.25 and 0.75 with the pivot at 0.5 give 50 + 100 * 0.5 = 100.
    m_anchorPoint = parent.Min() + m_anchors.min * parent.Size() + span * m_pivot;
    SetAnchoredPosition(anchoredPosition);

    const Vec2 size = span + m_sizeDelta;
    const Rect area{-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
    // The area holds size and pivot but not position, so a mere move ends here. It is stored
    // before the children resolve, because they read it through `ParentArea`.
    if (std::exchange(m_area, area) == area) return;

    ResolveChildren(Object());
    Layout::Invalidate(Object());
    if (Object().Parent()) Layout::Invalidate(*Object().Parent());
    Resized();
}

void GuiRect::ResolveChildren(const SceneObject& parent) {
    // A listener of `Resized` may add or remove children.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        GuiRect* box = parent.Child(i).Get<GuiRect>();
        if (!box) {
            // An object without a rectangle is passed through: `ParentArea` of those below it
            // looks past it to this one.
            ResolveChildren(parent.Child(i));
        } else if (box->m_attached) {
            box->Refresh();
        }
    }
}

Rect GuiRect::ScreenArea() const {
    const Mat4& world = Object().WorldMatrix();
    const Vec2 centre(world * Vec4(m_area.Centre(), 0, 1));
    // Adding the absolute extents of both axes covers a turned rectangle: 100 by 50 after a
    // quarter turn becomes 50 by 100.
    const Vec2 size = glm::abs(Vec2(world[0]) * m_area.width) + glm::abs(Vec2(world[1]) * m_area.height);
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 GuiRect::FromScreen(Vec2 point) const {
    return Vec2(Object().InverseTransformPoint(Vec3(point, Object().Position().z)));
}

GuiRect& GuiComponent::Box() const {
    // `Of` attaches the rectangle as well, so whoever calls this gets one that is already
    // resolved, whatever order the components attach in.
    if (!m_box) m_box = &GuiRect::Of(Object());
    return *m_box;
}

}  // namespace engine
