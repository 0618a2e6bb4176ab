/*
 * Turns drags and wheel notches into movement of the content's anchored position. Pointer handlers
 * move the content directly during a drag, or store wheel travel, and LateUpdate does the rest:
 * while dragging it measures velocity, otherwise it lets Coast carry each scrolling axis on.
 * ContentTravel gives the range that the ends, the normalised position and the scroll bars are
 * worked out from. A change of position or range is announced from LateUpdate, so code that moves
 * the content need not report it.
 */
#include "engine/gui/scroll_rect.hpp"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/time.hpp"
#include "engine/gui/layout.hpp"
#include "engine/gui/slider.hpp"

namespace engine {
namespace {

/// Rates are for exponential decay, in one over seconds.
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocitySmoothingRate = 20;

constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.25f;

/// How far content follows a finger that has gone `pull` past its end: less and less, and never a whole view.
float Stretch(float pull, float viewLength) {
    constexpr float kGive = 0.55f;
    // The result nears viewLength but never reaches it: in a view of 550, a pull of 1000 gives 550
    // / (1 + 1) = 275.
    return viewLength > 0 ? pull * kGive / (std::abs(pull) * kGive / viewLength + 1) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Fields(FieldList& fields) {
    fields("content", m_content)("viewport", m_viewport)("horizontal", m_horizontal)("vertical", m_vertical);
    fields("edges", m_edges)("inertia", m_inertia)("deceleration", m_deceleration)("wheelStep", m_wheelStep);
    fields("horizontalBar", m_horizontalBar)("verticalBar", m_verticalBar)("onValueChanged", m_onValueChanged);
}

void ScrollRect::OnAttach() {
    GuiComponent::OnAttach();
    for (const int axis : {0, 1}) {
        ScrollBar* bar = axis == 0 ? m_horizontalBar : m_verticalBar;
        // The bar drives the content through this signal, while Announce drives the bar with
        // SetValueSilently, which does not raise it. Otherwise each announcement would come back
        // here and stop the coasting.
        if (bar) bar->ValueChanged.Connect(*this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    StopMovement();
}

void ScrollRect::StopMovement() { m_velocity = m_wheelTravel = {0, 0}; }

// Needs a content. At `high` the content's lower left corner lies on the view's, at `low` the
// upper right corners meet. With a view 400 tall, content 1000 tall, its pivot at the top and its
// anchor at the view's top, high is 0 + 1000 - 400 = 600 and low is 0. Where the content is
// smaller, slack makes the two equal.
ScrollRect::Travel ScrollRect::ContentTravel() const {
    const GuiRect& view = Viewport();
    const Vec2 scale(m_content->Object().LocalScale());
    const Vec2 size = m_content->Size() * scale;
    // Content that is smaller than the view rests where its pivot puts it.
    const Vec2 slack = glm::max(view.Size() - size, 0.0f);

    Vec2 viewCorner = view.Area().Min();
    // Anchored positions are in the space of the content's parent, so the corner is converted
    // unless the view is that parent.
    if (const SceneObject* parent = m_content->Object().Parent(); parent && parent != &view.Object()) {
        viewCorner = Vec2(parent->InverseTransformPoint(view.Object().TransformPoint(Vec3(viewCorner, 0))));
    }
    const Vec2 anchorPoint = Vec2(m_content->Object().LocalPosition()) - m_content->AnchoredPosition();
    const Vec2 high = viewCorner + (size + slack) * m_content->Pivot() - anchorPoint;
    return {high - (size + slack - view.Size()), high};
}

// Leaves 0 to 1 while the content is past an end. An axis with nothing to scroll counts as being
// at its left or top end.
Vec2 ScrollRect::NormalizedPosition() const {
    if (!m_content) return {0, 1};
    const auto [low, high] = ContentTravel();
    const Vec2 moved = high - m_content->AnchoredPosition();
    const Vec2 range = high - low;
    return {range.x > 0 ? moved.x / range.x : 0, range.y > 0 ? moved.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float normalized) {
    if (!m_content || !std::isfinite(normalized)) return;
    // The travel depends on sizes, so pending layout has to be done before it is read.
    Layout::Flush();
    const auto [low, high] = ContentTravel();
    Vec2 position = m_content->AnchoredPosition();
    position[axis] = LerpUnclamped(high[axis], low[axis], normalized);
    m_content->SetAnchoredPosition(position);
    // Leftover speed or wheel travel would carry the content away from the requested place in the
    // next LateUpdate.
    m_velocity[axis] = m_wheelTravel[axis] = 0;
}

// Coasting content stops as soon as it is touched, even if no drag follows.
void ScrollRect::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!m_content || !ActiveAndEnabled()) return;
    m_dragging = true;
    // Taken from before this step's movement, so the step still counts, but the distance covered
    // before the drag began does not make the content jump.
    m_dragPointerStart = Viewport().FromScreen(event.position - event.delta);
    m_dragContentStart = m_lastPosition = m_content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_dragging || !m_content) return;
    const auto [low, high] = ContentTravel();
    // Worked out from the start of the drag and not from the last step, so the stretch does not
    // add up and the content returns with the finger.
    const Vec2 wanted = m_dragContentStart + Viewport().FromScreen(event.position) - m_dragPointerStart;
    Vec2 position = m_content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = m_edges == ScrollEdges::Free ? wanted[axis] : Clamp(wanted[axis], low[axis], high[axis]);
        if (m_edges == ScrollEdges::Elastic) {
            // Here position is already clamped, so the difference is the pull past the end. With
            // high at 600, a view of 400 and 700 wanted, the content goes to about 648.
            position[axis] += Stretch(wanted[axis] - position[axis], Viewport().Size()[axis]);
        }
    }
    m_content->SetAnchoredPosition(position);
}

// The velocity is kept, for LateUpdate to coast on or spring back with.
void ScrollRect::OnEndDrag(const PointerEvent&) { m_dragging = false; }

void ScrollRect::OnScroll(const PointerEvent& event) {
    const float notches = event.wheel.y - event.wheel.x;
    // Vertical scrolling wins if both are on. One notch up with a step of 180 adds -180, which
    // lowers the content and so shows more of its top. Notches add up until Coast uses them, which
    // it does not do during a drag.
    m_wheelTravel += (m_vertical ? Vec2(0, -notches) : Vec2(m_horizontal ? notches : 0, 0)) * m_wheelStep;
}

void ScrollRect::LateUpdate(float) {
    // A step of zero has to be turned away, since velocities are divided by it.
    const auto dt = static_cast<float>(Time::UnscaledDelta());
    if (!m_content || dt <= 0) return;
    Layout::Flush();

    const Travel travel = ContentTravel();
    Vec2 position = m_content->AnchoredPosition();
    if (m_dragging) {
        // Smoothed over a few frames, so that one uneven step does not decide the throw: at 60
        // frames a second, a third of the gap closes in each. A finger that rests before it lifts
        // lets the speed die away.
        m_velocity = Lerp(m_velocity, (position - m_lastPosition) / dt, dt * kVelocitySmoothingRate);
    } else {
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], travel, dt);
        }
        m_content->SetAnchoredPosition(position);
    }

    const Vec2 range = travel.high - travel.low;
    // Exact comparison works because Coast snaps to rest. The initial range of -1 matches no real
    // one, so the first pass gets announced.
    if (position == m_lastPosition && range == m_lastRange) return;
    m_lastPosition = position;
    // Announce reads this range for the handle size, so it is stored first.
    m_lastRange = range;
    Announce();
}

// Returns the axis's next position and updates its velocity. Wheel travel goes first, then the
// spring back from beyond an end, then inertia.
float ScrollRect::Coast(int axis, float position, const Travel& travel, float dt) {
    const auto confine = [&](float value) {
        return m_edges == ScrollEdges::Free ? value : Clamp(value, travel.low[axis], travel.high[axis]);
    };
    float& velocity = m_velocity[axis];

    if (float& left = m_wheelTravel[axis]; left != 0) {
        // An equal share for equal time, whatever the frame rate: at 60 frames a second about 26%
        // of what is left, so 47 of 180 pixels in the first frame. The last quarter pixel is taken
        // whole, or it would never end.
        const float step = std::abs(left) < kRestDistance ? left : left * (1 - std::exp(-kWheelRate * dt));
        const float moved = confine(position + step);
        // Content held at an end drops the remaining travel, which would otherwise delay a turn of
        // the wheel the other way.
        left = moved == position ? 0 : left - step;
        velocity = left == 0 ? 0 : (moved - position) / dt;
        return moved;
    }

    const float edge = confine(position);
    if (const float beyond = position - edge; beyond != 0 && m_edges == ScrollEdges::Elastic) {
        // A critically damped spring.
        const float decay = std::exp(-kSpringRate * dt);
        // The exact solution for the whole step, so long frames cannot make it overshoot wildly.
        // From 100 pixels beyond at no speed, 0.1 seconds gives (100 + 140) * 0.247, about 59.
        const float push = (velocity + kSpringRate * beyond) * dt;
        const float next = (beyond + push) * decay;
        const bool settled = std::abs(next) < kRestDistance;
        velocity = settled ? 0 : (velocity - kSpringRate * push) * decay;
        return settled ? edge : edge + next;
    }

    // The power makes the loss independent of the frame rate: at 0.135, 1000 pixels a second
    // become 135 after one second.
    velocity = m_inertia && std::abs(velocity) >= kRestSpeed ? velocity * std::pow(m_deceleration, dt) : 0;
    const float moved = position + velocity * dt;
    // Elastic content may run past its end here; the spring catches it in the next frame.
    if (m_edges != ScrollEdges::Clamped || moved == confine(moved)) return moved;
    velocity = 0;
    return confine(moved);
}

void ScrollRect::Announce() {
    const Vec2 normalized = NormalizedPosition();
    for (const int axis : {0, 1}) {
        ScrollBar* bar = axis == 0 ? m_horizontalBar : m_verticalBar;
        if (!bar) continue;
        const float view = Viewport().Size()[axis];
        // A view of 400 with a range of 600 gives a handle of 0.4. The lower bound of 1 keeps an
        // empty view from dividing by zero.
        bar->SetHandleSize(view / std::max(view + m_lastRange[axis], 1.0f));
        bar->SetValueSilently(normalized[axis]);
    }
    m_onValueChanged();
    ValueChanged(normalized);
}

}  // namespace engine
