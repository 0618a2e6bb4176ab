#pragma once

#include "engine/gui/gui_rect.hpp"
#include "engine/gui/pointer_events.hpp"
#include "engine/scene/handlers.hpp"

namespace engine {

class ScrollBar;

/// What happens at the ends of the content.
enum class ScrollEdges { Elastic, Clamped, Free };
ENUM_NAMES(ScrollEdges, Elastic, Clamped, Free)

/// Moves its content within a viewport, by drag and wheel. It moves in `LateUpdate`, so a subclass may have an
/// `Update`.
class ScrollRect : public GuiComponent, public DragListener, public WheelListener {
public:
    GuiRect* Content() const { return m_content; }
    void SetContent(GuiRect* content) { m_content = content; }

    /// Its own rectangle, unless the template names another.
    GuiRect& Viewport() const { return m_viewport ? *m_viewport : Box(); }

    bool Horizontal() const { return m_horizontal; }
    bool Vertical() const { return m_vertical; }
    void SetHorizontal(bool scrolls) { m_horizontal = scrolls; }
    void SetVertical(bool scrolls) { m_vertical = scrolls; }
    void SetEdges(ScrollEdges edges) { m_edges = edges; }
    void SetInertia(bool inertia) { m_inertia = inertia; }

    /// Of the content, in pixels a second. Exactly zero at rest.
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement();
    bool Dragging() const { return m_dragging; }

    /// 0 shows the content's left or bottom end, and 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

    /// With the normalised position, late in each frame in which the content has moved or changed size.
    Signal<Vec2> ValueChanged;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    /// The content's anchored positions at normalised positions 1 and 0.
    struct Travel {
        Vec2 low{}, high{};
    };

    Travel ContentTravel() const;
    bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    void SetNormalizedPosition(int axis, float position);
    float Coast(int axis, float position, const Travel& travel, float dt);
    void Announce();

    Handle<GuiRect> m_content;
    Handle<GuiRect> m_viewport;
    Handle<ScrollBar> m_horizontalBar;
    Handle<ScrollBar> m_verticalBar;
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;
    ScrollEdges m_edges = ScrollEdges::Elastic;

    /// The part of its speed that coasting content still has after a second.
    float m_deceleration = 0.135f;
    float m_wheelStep = 180;
    Bindings m_onValueChanged;

    bool m_dragging = false;
    Vec2 m_dragPointerStart{};
    Vec2 m_dragContentStart{};
    Vec2 m_velocity{};
    Vec2 m_wheelTravel{};
    Vec2 m_lastPosition{};
    Vec2 m_lastRange{-1, -1};
};

}  // namespace engine
