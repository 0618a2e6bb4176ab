#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/sort_key.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class DrawList;

/// A component that cameras draw while it is active and enabled.
class Renderer : public Component {
public:
    static std::span<Renderer* const> AllActive();

    int MaterialCount() const { return static_cast<int>(m_slots.size()); }

    /// The material in use, which other renderers may share. Throws when out of range.
    const MaterialRef& SharedMaterial(int index = 0) const { return m_slots.at(index).material; }
    std::vector<MaterialRef> SharedMaterials() const;

    /// A material that only this renderer uses: the first call copies the shared one.
    const MaterialRef& OwnMaterial(int index = 0);

    /// Null stands for the default material.
    void SetMaterial(MaterialRef material, int index = 0);
    void SetMaterials(const std::vector<MaterialRef>& materials);

    void Fields(FieldList& fields) override;

    /// Adds what this draws to a camera's list.
    virtual void Collect(DrawList& list) = 0;

    SortKey sorting;

    /// Stands in for the "_Color" of its materials. Unlike an own material, this does not cost a draw call.
    std::optional<Color> color;

protected:
    explicit Renderer(MaterialRef material = nullptr) { SetMaterial(std::move(material)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        MaterialRef material;
        bool own = false;
    };

    /// The field "material": one, or a list.
    struct Slots : std::vector<Slot> {};
    friend void Read(FieldSource source, Slots& slots);

    Slots m_slots;
    size_t m_listedAt = 0;
};

}  // namespace engine
