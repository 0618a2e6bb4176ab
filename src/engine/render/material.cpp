/*
 * Keeps a material's properties in a list searched by name. One entry holds the vector, texture,
 * scale and offset of its name, so setting any of them makes Has true. Getters go through Find and
 * never add an entry, while setters go through FindOrAdd.
 */
#include "engine/render/material.hpp"

#include <algorithm>

namespace engine {

MaterialRef Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Require(shaderName));
}

const MaterialRef& Material::Default() {
    // One object is shared by all callers, so a change to it shows wherever it is used.
    static const MaterialRef material = Create("Toon");
    return material;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Working on a full copy means that a member added later is carried over too, unless it is
    // restored here.
    Material copy = other;
    copy.m_name = m_name;
    copy.m_shader = m_shader;
    *this = std::move(copy);
}

const Material::Property& Material::Find(std::string_view name) const {
    // Stands in for a missing property: zero vector, no texture, scale 1, and the empty name by
    // which Has recognises it.
    static const Property kUnset;
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    return found == m_properties.end() ? kUnset : *found;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    // The reference holds only until the next property is added, which may move the list.
    return found == m_properties.end() ? m_properties.emplace_back(Property{std::string(name)}) : *found;
}

bool Material::Has(std::string_view property) const { return !Find(property).name.empty(); }
Vec4 Material::GetVector(std::string_view property) const { return Find(property).value; }
void Material::SetVector(std::string_view property, Vec4 value) { FindOrAdd(property).value = value; }

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

TextureRef Material::GetTexture(std::string_view property) const { return Find(property).texture; }
Vec2 Material::TextureScale(std::string_view property) const { return Find(property).scale; }
Vec2 Material::TextureOffset(std::string_view property) const { return Find(property).offset; }
void Material::SetTexture(std::string_view property, TextureRef texture) { FindOrAdd(property).texture = texture; }
void Material::SetTextureScale(std::string_view property, Vec2 scale) { FindOrAdd(property).scale = scale; }
void Material::SetTextureOffset(std::string_view property, Vec2 offset) { FindOrAdd(property).offset = offset; }

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::count(m_keywords, keyword) > 0; }

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Removing it first keeps a keyword from being listed twice.
    std::erase(m_keywords, keyword);
    if (on) m_keywords.emplace_back(keyword);
}

}  // namespace engine
