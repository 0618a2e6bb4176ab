#pragma once

#include <string_view>

#include "engine/core/fields.hpp"
#include "framework/prelude.hpp"

namespace game {

/// How the cells of a column become values of its field's type.
struct CellType {
    static const CellType& Of(const Field& field);

    std::string_view name;

    /// Throws `FormatError`.
    void (*store)(const Field& field, std::string_view cell);
};

}  // namespace game
