#pragma once

#include "engine/gui/layout.hpp"

namespace engine {

/// Puts the children in cells of one size, row by row.
class GridLayout final : public Layout, public Measurable {
public:
    Vec2 CellSize() const { return m_cell; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_spacing; }

    /// The number that was set, or else as many as fit.
    int Columns() const;

    Vec2 PreferredSize() override;
    void Fields(FieldList& fields) override;

private:
    void Arrange() override;
    Vec2 BlockSize(int count) const;

    Vec2 m_cell{100, 100};
    Vec2 m_spacing{};
    Insets m_padding;
    Alignment m_align{0.5f, 1};
    int m_columns = 0;
};

}  // namespace engine
