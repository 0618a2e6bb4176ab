#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh.hpp"

namespace engine::shapes {

/// A number of segments, steps or copies: at least 1.
struct Count {
    int value = 1;

    operator int() const { return value; }
};
void Read(FieldSource source, Count& count);

/// A kind of shape that a mesh's description can name, with its parameters.
class Shape {
public:
    /// Null for an unknown name.
    static std::unique_ptr<Shape> Create(std::string_view name);

    virtual ~Shape() = default;
    virtual void Fields(FieldList& fields) = 0;
    virtual Geometry Build() const = 0;
};

}  // namespace engine::shapes
