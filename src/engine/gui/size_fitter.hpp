#pragma once

#include <limits>

#include "engine/gui/layout.hpp"

namespace engine {

/// Gives its rectangle the preferred width or height of the object's text, picture or layout.
class SizeFitter final : public Layout {
public:
    void SetFitsWidth(bool fits);
    void SetFitsHeight(bool fits);

    void Fields(FieldList& fields) override;

private:
    void Arrange() override;

    bool m_width = false;
    bool m_height = false;
    Vec2 m_min{};
    Vec2 m_max{std::numeric_limits<float>::max()};
};

}  // namespace engine
