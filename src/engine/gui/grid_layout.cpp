/*
 * Divides a rectangle into equal cells and puts the items there, from the top row down. `Columns`
 * settles how many go side by side and `BlockSize` how much room all rows take; `PreferredSize`
 * and `Arrange` share both, so the size asked for fits what is laid out.
 */
#include "engine/gui/grid_layout.hpp"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(GridLayout);

void GridLayout::Fields(FieldList& fields) {
    fields("cell", m_cell)("spacing", m_spacing)("padding", m_padding)("align", m_align)("columns", m_columns);
}

void GridLayout::SetCellSize(Vec2 size) {
    m_cell = size;
    Invalidate(Object());
}

int GridLayout::Columns() const {
    if (m_columns > 0) return m_columns;
    constexpr float kRounding = 0.01f;
    // One spacing is added because the last column has no gap after it: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    const float room = Box().Width() - m_padding.Total().x + m_spacing.x + kRounding;
    return std::max(1, static_cast<int>(room / std::max(m_cell.x + m_spacing.x, 1.0f)));
}

Vec2 GridLayout::BlockSize(int count) const {
    if (count == 0) return {0, 0};
    const Vec2 cells(Columns(), (count + Columns() - 1) / Columns());
    return cells * (m_cell + m_spacing) - m_spacing;
}

Vec2 GridLayout::PreferredSize() { return BlockSize(static_cast<int>(Items().size())) + m_padding.Total(); }

void GridLayout::Arrange() {
    const std::vector<GuiRect*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = Columns();
    const Rect room = m_padding.Shrink(Box().Area());
    const Vec2 block = BlockSize(count);
    // y points up, so the first row sits at the top of the block and later rows go down from it.
    const Vec2 firstCell = room.Min() + (room.Size() - block) * m_align.Fraction() + Vec2(0, block.y - m_cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = firstCell + Vec2(i % columns, -(i / columns)) * (m_cell + m_spacing);
        items[i]->PlaceAt({corner.x, corner.y, m_cell.x, m_cell.y});
    }
}

}  // namespace engine
