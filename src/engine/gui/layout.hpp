#pragma once

#include <optional>
#include <vector>

#include "engine/gui/gui_rect.hpp"

namespace engine {

/// A component whose content has a natural size.
class Measurable {
public:
    /// The height is that which the content needs at the rectangle's present width.
    virtual Vec2 PreferredSize() = 0;

protected:
    ~Measurable() = default;
};

/// A component that places or sizes rectangles. It does so late in the frame, and only after something has changed.
class Layout : public GuiComponent {
public:
    /// Does all the pending layout now.
    static void Flush();

    /// Has the object's layouts run again, for instance because its content has another size.
    static void Invalidate(SceneObject& object);

protected:
    void OnEnable() override { Invalidate(Object()); }
    void OnChildrenChanged() override { Invalidate(Object()); }

    /// The rectangles of the active children, but for those that a `LayoutElement` excuses.
    std::vector<GuiRect*> Items() const;

private:
    virtual void Arrange() = 0;

    bool m_pending = false;
};

/// Tells the layout of the parent how to treat this object.
class LayoutElement final : public GuiComponent {
public:
    /// The size that the layout gives it: the preferred one where that is set, else its own.
    static Vec2 SizeOf(const GuiRect& item);

    void SetPreferredSize(Vec2 size);

    /// Its share of the room that is left over along a row or column.
    float Flexible() const { return m_flexible; }

    bool Ignored() const { return m_ignored; }
    void SetIgnored(bool ignored);

    void Fields(FieldList& fields) override;

private:
    void InvalidateParent();

    std::optional<float> m_width;
    std::optional<float> m_height;
    float m_flexible = 0;
    bool m_ignored = false;
};

}  // namespace engine
