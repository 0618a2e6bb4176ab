#pragma once

#include <optional>

#include "engine/core/signal.hpp"
#include "engine/gui/insets.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Where a rectangle holds on to its parent, as fractions of the parent. Templates name a preset such as `top`.
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

void Read(FieldSource source, Anchors& anchors);

/// An object's rectangle, `Rect` in templates. It is always up to date with its anchors and its parent. The object's
/// position is that of the pivot, and may be set either here or on the object.
/// The GUI's world space is the screen: logical pixels, with the origin at the bottom left.
class GuiRect final : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static GuiRect& Of(SceneObject& object);

    Vec2 AnchorMin() const { return m_anchors.min; }
    Vec2 AnchorMax() const { return m_anchors.max; }
    Vec2 Pivot() const { return m_pivot; }

    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, AnchorMax()); }
    void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from the same point of the anchors' box.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the anchors' box: the size itself, where the anchors do not stretch.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + m_sizeDelta * (1.0f - m_pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    Vec2 Size() const { return m_area.Size(); }
    float Width() const { return m_area.width; }
    float Height() const { return m_area.height; }

    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(m_sizeDelta + (size - Size())); }

    /// Anchors it to the parent's top left and has it cover `area`, which is in the parent's space.
    void PlaceAt(Rect area);

    /// In the object's own space, whose origin is the pivot.
    Rect Area() const { return m_area; }

    /// The upright box around it on the screen.
    Rect ScreenArea() const;

    /// A point of the screen in the object's own space.
    Vec2 FromScreen(Vec2 point) const;

    /// For an outermost rectangle, whose parent is the screen, when that has another size.
    void Refresh() { Resolve(AnchoredPosition()); }

    /// The size or the pivot has changed.
    Signal<> Resized;

    void Fields(FieldList& fields) override;

private:
    /// What a template wrote, until `OnAttach` turns it into anchors and offsets.
    struct Written {
        std::optional<Anchors> anchor;
        std::optional<Vec2> pivot;
        std::optional<Vec2> size;
        std::optional<float> width;
        std::optional<float> height;
        Vec2 at{};
        Insets margin;
    };

    void OnAttach() override;
    void OnParentChanged(Keep keep) override;

    Rect ParentArea() const;
    void Resolve(Vec2 anchoredPosition);
    static void ResolveChildren(const SceneObject& parent);

    Written m_written;
    Anchors m_anchors;
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{};
    Vec2 m_anchoredPosition{};
    Vec2 m_anchorPoint{};
    Vec2 m_placedAt{};
    Rect m_area;
    bool m_attached = false;
};

/// A component that works on its object's rectangle, and adds one if the template gave none.
class GuiComponent : public Component {
public:
    GuiRect& Box() const;

protected:
    void OnAttach() override { Box(); }

private:
    mutable Handle<GuiRect> m_box;
};

}  // namespace engine
