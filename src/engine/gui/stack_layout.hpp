/*
 * Declares the stacking layout and its two final forms, which differ only in the axis and the
 * default alignment they hand to the shared base.
 */
#pragma once

#include "engine/gui/layout.hpp"

namespace engine {

/// Lines up the children along one axis.
class StackLayout : public Layout, public Measurable {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    Insets Padding() const { return m_padding; }
    void SetPadding(Insets padding);

    Vec2 PreferredSize() override;
    void Fields(FieldList& fields) override;

protected:
    StackLayout(int axis, Alignment align) : m_axis(axis), m_align(align) {}

private:
    void Arrange() override;
    float ShareOf(const GuiRect& item) const;

    // 0 for x or 1 for y. It indexes vectors, and 1 - m_axis must give the other axis.
    int m_axis;
    Alignment m_align;
    Insets m_padding;
    float m_spacing = 0;
    bool m_fill = false;
    // Gives a share of 1 to children with no flexible weight of their own.
    bool m_expand = false;
};

/// From left to right.
class RowLayout final : public StackLayout {
public:
    RowLayout() : StackLayout(0, {0.5f, 0.5f}) {}
};

/// From top to bottom.
class ColumnLayout final : public StackLayout {
public:
    ColumnLayout() : StackLayout(1, {0.5f, 1}) {}
};

}  // namespace engine
