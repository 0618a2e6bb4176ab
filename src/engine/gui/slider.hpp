#pragma once

#include "engine/gui/control.hpp"
#include "engine/scene/handlers.hpp"

namespace engine {

enum class SlideDirection { Right, Left, Up, Down };
ENUM_NAMES(SlideDirection, Right, Left, Up, Down)

/// A value that is set by dragging along a track. The `fill` and the `handle` move within their own parents.
class Slider : public Control, public DragListener {
public:
    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }

    GuiRect* HandleRect() const { return m_handle; }

    Signal<float> ValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnAttach() override;
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    /// The part of the track that the handle spans.
    float m_handleSpan = 0;

private:
    int Axis() const;
    bool Reversed() const;
    float PointerAlongTrack(Vec2 point) const;
    float HandleStart() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    SlideDirection m_direction = SlideDirection::Right;
    Handle<GuiRect> m_fill;
    Handle<GuiRect> m_handle;
    Bindings m_onValueChanged;
    float m_grip = 0;
};

/// A slider from 0 to 1 whose handle spans a part of the track.
class ScrollBar : public Slider {
public:
    float HandleSize() const { return m_handleSpan; }
    void SetHandleSize(float fraction);

    void Fields(FieldList& fields) override;
};

}  // namespace engine
