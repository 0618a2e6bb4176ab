/*
 * Keeps the list of enabled renderers and the material slots of each. A slot holds a shared
 * material until OwnMaterial replaces it with a clone, which its `own` flag records.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/fresh_start.hpp"

namespace engine {
namespace {

std::vector<Renderer*> active;

// Objects freed all at once are not disabled one by one.
const bool kFresh = FreshStart::Add([] { active.clear(); });

}  // namespace

// Enabling or disabling a renderer can invalidate this span.
std::span<Renderer* const> Renderer::AllActive() { return active; }

void Renderer::OnEnable() {
    m_listedAt = active.size();
    active.push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer fills the gap, which avoids a search but not a change of order: removing A
    // from A, B, C leaves C, B. The moved one must learn its new index for its own removal.
    active[m_listedAt] = active.back();
    active[m_listedAt]->m_listedAt = m_listedAt;
    active.pop_back();
}

std::vector<MaterialRef> Renderer::SharedMaterials() const {
    std::vector<MaterialRef> materials;
    for (const Slot& slot : m_slots) materials.push_back(slot.material);
    return materials;
}

const MaterialRef& Renderer::OwnMaterial(int index) {
    Slot& slot = m_slots.at(index);
    // Cloned only once, so later calls return the same material.
    if (!slot.own) slot = {slot.material->Clone(), true};
    return slot.material;
}

void Renderer::SetMaterial(MaterialRef material, int index) {
    if (index >= MaterialCount()) m_slots.resize(index + 1, {Material::Default()});
    // Setting the material a slot already has keeps its `own` flag. Null stands for the default.
    if (m_slots.at(index).material != material) m_slots[index] = {material ? std::move(material) : Material::Default()};
}

void Renderer::SetMaterials(const std::vector<MaterialRef>& materials) {
    // One slot remains even for an empty list.
    m_slots.assign(1, {Material::Default()});
    for (size_t i = 0; i < materials.size(); ++i) SetMaterial(materials[i], static_cast<int>(i));
}

void Renderer::Fields(FieldList& fields) {
    fields("material", m_slots)("color", color)("sortingLayer", sorting.layer)("sortingOrder", sorting.order);
}

void Read(FieldSource source, Renderer::Slots& slots) {
    const std::span<const DataNode> nodes = source.node.IsList() ? source.node.items : std::span(&source.node, 1);
    if (nodes.size() > slots.size()) slots.resize(nodes.size(), slots.front());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A null entry leaves its slot alone, as do slots beyond the list. Added ones start as
        // copies of the first.
        if (auto material = ReadAs<MaterialRef>(source.At(nodes[i]))) slots[i] = {std::move(material)};
    }
}

}  // namespace engine
