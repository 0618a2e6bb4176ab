/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * events become a fraction of the track, then a value through SetValue, which notifies only on a
 * change; SetValueSilently just stores and shows it. HandleStart and OnDrag are inverses of each
 * other and must change together.
 */
#include "engine/gui/slider.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

void AnchorAlong(GuiRect& box, int axis, float from, float to) {
    Vec2 min = box.AnchorMin();
    Vec2 max = box.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    box.SetAnchors(min, max);
}

}  // namespace

REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(ScrollBar);

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("value", m_value)("min", m_min)("max", m_max)("wholeNumbers", m_wholeNumbers)("direction", m_direction);
    fields("fill", m_fill)("handle", m_handle)("onValueChanged", m_onValueChanged);
}

void Slider::OnAttach() {
    Control::OnAttach();
    m_value = Clamp(m_value, m_min, m_max);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    // Clamped after rounding, so the value stays in range even if a bound is not whole.
    m_value = Clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueSilently(value);
    // Compared after rounding and clamping, so a drag from 3.1 to 3.2 on a whole-number slider
    // tells nobody.
    if (m_value == before) return;
    if (!m_onValueChanged.Empty()) m_onValueChanged(DataNode::Scalar(fmt::format("{}", m_value)));
    ValueChanged(m_value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
}

int Slider::Axis() const { return m_direction == SlideDirection::Up || m_direction == SlideDirection::Down; }

bool Slider::Reversed() const { return m_direction == SlideDirection::Left || m_direction == SlideDirection::Down; }

float Slider::HandleStart() const {
    // The handle's start can only cover what its span leaves free: at value 0.5 with a span of 0.2
    // it is 0.4, and the handle reaches to 0.6.
    return (Reversed() ? 1 - NormalizedValue() : NormalizedValue()) * (1 - m_handleSpan);
}

void Slider::ShowValue() {
    const float start = HandleStart();
    if (m_fill) AnchorAlong(*m_fill, Axis(), Reversed() ? start : 0, Reversed() ? 1 : start);
    if (m_handle) AnchorAlong(*m_handle, Axis(), start, start + m_handleSpan);
}

float Slider::PointerAlongTrack(Vec2 point) const {
    const GuiRect* mover = m_handle ? m_handle : m_fill;
    // Anchors are fractions of the parent's rectangle, so the pointer is measured there too. A
    // fill or handle therefore needs a parent with a GuiRect on it or above it.
    const GuiRect& track = mover ? *mover->Object().Parent()->GetInParents<GuiRect>() : Box();
    const float length = track.Size()[Axis()];
    return length > 0 ? (track.FromScreen(point) - track.Area().Min())[Axis()] / length : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A handle that is taken off centre must not jump under the finger.
    const bool onHandle = m_handle && m_handle->ScreenArea().Contains(event.position);
    // The grip is how far into the handle the pointer holds it. A press beside the handle uses
    // half the span, which centres the handle under the pointer at once.
    m_grip = onHandle ? PointerAlongTrack(event.position) - HandleStart() : m_handleSpan / 2;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // A handle that fills the track has nowhere to go, and the division below would be by zero.
    if (!Usable() || m_handleSpan >= 1) return;
    // With a span of 0.2 and a grip of 0.1, a pointer at 0.5 gives 0.4 / 0.8 = 0.5.
    const float fraction = (PointerAlongTrack(event.position) - m_grip) / (1 - m_handleSpan);
    SetValue(Lerp(m_min, m_max, Reversed() ? 1 - fraction : fraction));
}

void ScrollBar::Fields(FieldList& fields) {
    Slider::Fields(fields);
    fields("size", m_handleSpan);
}

void ScrollBar::SetHandleSize(float fraction) {
    m_handleSpan = Clamp01(fraction);
    // The value stays, but the handle's start depends on the span, so it is placed again.
    ShowValue();
}

}  // namespace engine
