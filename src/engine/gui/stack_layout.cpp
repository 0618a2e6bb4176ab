/*
 * Lines children up along one axis and shares leftover room among the flexible ones. PreferredSize
 * adds up what the children need, and Arrange subtracts that from the box to find the spare room.
 * ShareOf decides for both who is flexible: such a child adds nothing to the sum and gets its
 * length from the spare room alone, so the two must keep using the same test.
 */
#include "engine/gui/stack_layout.hpp"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);

void StackLayout::Fields(FieldList& fields) {
    fields("spacing", m_spacing)("padding", m_padding)("align", m_align)("fill", m_fill)("expand", m_expand);
}

void StackLayout::SetSpacing(float spacing) {
    m_spacing = spacing;
    Invalidate(Object());
}

void StackLayout::SetPadding(Insets padding) {
    m_padding = padding;
    Invalidate(Object());
}

float StackLayout::ShareOf(const GuiRect& item) const {
    const LayoutElement* element = item.Object().Get<LayoutElement>();
    return element && element->Flexible() > 0 ? element->Flexible() : m_expand ? 1 : 0;
}

Vec2 StackLayout::PreferredSize() {
    const std::vector<GuiRect*> items = Items();
    Vec2 total{};
    for (const GuiRect* item : items) {
        const Vec2 size = LayoutElement::SizeOf(*item);
        if (ShareOf(*item) == 0) total[m_axis] += size[m_axis];
        if (item != items.front()) total[m_axis] += m_spacing;
        total[1 - m_axis] = std::max(total[1 - m_axis], size[1 - m_axis]);
    }
    return total + m_padding.Total();
}

void StackLayout::Arrange() {
    const std::vector<GuiRect*> items = Items();
    const Rect room = m_padding.Shrink(Box().Area());
    // The preferred size already holds padding and spacing. A box of 300 with 20 of padding, two
    // fixed children of 50 and one gap of 10 needs 130, so 170 is spare.
    const float spare = Box().Size()[m_axis] - PreferredSize()[m_axis];
    const int across = 1 - m_axis;
    float shares = 0;
    for (const GuiRect* item : items) shares += ShareOf(*item);

    // Offsets are counted from the top left.
    const Vec2 align{m_align.x, 1 - m_align.y};
    Vec2 offset{};
    offset[m_axis] = shares > 0 ? 0 : spare * align[m_axis];
    for (GuiRect* item : items) {
        Vec2 size = LayoutElement::SizeOf(*item);
        // If the children do not fit, spare is negative and a flexible child gets 0.
        if (const float share = ShareOf(*item); share > 0) size[m_axis] = std::max(spare, 0.0f) * share / shares;
        if (m_fill) size[across] = room.Size()[across];
        offset[across] = (room.Size()[across] - size[across]) * align[across];
        // Offsets grow downwards but y grows upwards: a top at 100, an offset of 10 and a height
        // of 30 give y = 60.
        item->PlaceAt({room.x + offset.x, room.Max().y - offset.y - size.y, size.x, size.y});
        offset[m_axis] += size[m_axis] + m_spacing;
    }
}

}  // namespace engine
