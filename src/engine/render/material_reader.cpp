/*
 * Turns data nodes into materials. A node is either the name of a stored material, which Load
 * finds, or a description, which goes to Build. Build picks a material to start from and ReadOver
 * lays the node's keys over it, trying each as a setting first and as a shader property second.
 * The Material constructor sends its shader's defaults through the same ReadOver. A "use" key
 * leads from Build back through Load, so stored materials can rest on one another.
 */
#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/render/description_cache.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

enum class NewProperties { Allow, Refuse };

/// "rimColor" is the property "_RimColor".
std::string PropertyName(const std::string& key) {
    if (key == "texture") return std::string(kMainTexture);
    if (key.empty() || key.starts_with('_')) return key;
    return fmt::format("_{}{}", static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))), key.substr(1));
}

// A list is judged by its first item, so ReadProperty asks this before it takes a list for a
// vector.
bool IsColor(const DataNode& node) { return (node.items.empty() ? node : node.items[0]).text.starts_with('#'); }

// Looks only at the characters: "1e-3" goes on to be read as a float, "Textures/Dot" as a texture.
bool IsNumber(const DataNode& node) {
    return node.IsScalar() && node.text.find_first_not_of("0123456789+-.e") == std::string::npos;
}

void ReadProperty(const DataNode& node, const std::string& name, Material& material) {
    if (IsColor(node)) return material.SetColor(name, ReadAs<Color>({node}));
    if (IsNumber(node)) return material.SetFloat(name, ReadAs<float>({node}));
    if (!node.IsList()) return material.SetTexture(name, ReadAs<TextureRef>({node}));

    if (node.items.size() > 4) node.Fail("expected at most 4 numbers");
    // Fewer than four leave the rest at zero: `[1, 2]` gives (1, 2, 0, 0).
    Vec4 value{};
    for (size_t i = 0; i < node.items.size(); ++i) Read({node.items[i]}, value[static_cast<int>(i)]);
    material.SetVector(name, value);
}

/// False for a key that is no setting, and so a property.
bool ReadSetting(const DataNode& item, Material& material) {
    if (item.key == "name") {
        material.SetName(item.Text());
    } else if (item.key == "blend") {
        Read({item}, material.blend);
    } else if (item.key == "queue") {
        material.SetRenderQueue(ReadAs<int>({item}));
    } else if (item.key == "depthWrite") {
        material.SetWritesDepth(ReadAs<bool>({item}));
    } else if (item.key == "depthTest") {
        Read({item}, material.depthTest);
    } else if (item.key == "doubleSided") {
        Read({item}, material.doubleSided);
    } else if (item.key == "tiling") {
        material.SetTextureScale(kMainTexture, ReadAs<Vec2>({item}));
    } else if (item.key == "offset") {
        material.SetTextureOffset(kMainTexture, ReadAs<Vec2>({item}));
    } else if (item.key == "keywords") {
        for (const DataNode& keyword : item.List()) material.SetKeyword(keyword.Text(), true);
    } else {
        // Build has dealt with these two already. Without the true they would be taken for
        // properties "_Shader" and "_Use".
        return item.key == "shader" || item.key == "use";
    }
    return true;
}

void ReadOver(const DataNode& node, Material& material, NewProperties newProperties) {
    for (const DataNode& item : node.Map()) {
        if (ReadSetting(item, material)) continue;
        const std::string name = PropertyName(item.key);
        // A key written with its underscore skips this check, and so may set a property that the
        // material lacks.
        if (newProperties == NewProperties::Refuse && !item.key.starts_with('_') && !material.Has(name)) {
            item.Fail(fmt::format("the shader {} has no \"{}\"", material.GetShader().Name(), item.key));
        }
        ReadProperty(item, name, material);
    }
}

MaterialRef Named(const DataNode& name) {
    MaterialRef material = Material::Load(name.Text());
    if (!material) name.Fail(fmt::format("there is no material \"{}\"", name.text));
    return material;
}

MaterialRef Build(const DataNode& node) {
    const DataNode* base = node.Find("use");
    const DataNode* shaderName = node.Find("shader");
    if (base && shaderName) shaderName->Fail("a material that uses another keeps that one's shader");
    const Shader* shader = shaderName ? ReadAs<const Shader*>({*shaderName}) : nullptr;

    // The clone keeps the keys read below from changing the named material, which others share.
    MaterialRef material = base     ? Named(*base)->Clone()
                           : shader ? std::make_shared<Material>(*shader)
                                    : Material::Create("Toon");
    // Code may tell materials apart by their names.
    static int serial = 0;
    // The seventh material built, if it starts from one named "Water", becomes "Water 7". This
    // comes before ReadOver so that a "name" key wins.
    material->SetName(fmt::format("{} {}", material->Name(), ++serial));
    ReadOver(node, *material, NewProperties::Refuse);
    return material;
}

}  // namespace

Material::Material(const Shader& shader) : m_name(shader.Name()), m_shader(&shader) {
    // White goes first, so that the defaults can replace it.
    SetColor(kWhite);
    ReadOver(shader.Defaults(), *this, NewProperties::Allow);
}

MaterialRef Material::Load(std::string_view name) {
    static std::map<const DataNode*, MaterialRef> loaded;
    const DataNode* node = LoadData(name);
    if (!node) return nullptr;

    // The entry is made, still null, before Build runs. If A uses B and B uses A, the second
    // request for A finds that null and fails instead of recursing for ever. Entries of a std::map
    // stay in place while the nested loads add theirs.
    const auto [entry, isNew] = loaded.try_emplace(node);
    if (!isNew && !entry->second) node->Fail("this material is broken, or uses itself");
    if (isNew) {
        entry->second = Build(*node);
        // Replaces the numbered name from Build: "Materials/Sand" becomes "Sand". Without a slash,
        // npos + 1 wraps to 0 and the whole name stays.
        if (!node->Find("name")) entry->second->SetName(std::string(name.substr(name.rfind('/') + 1)));
    }
    return entry->second;
}

void Read(FieldSource source, MaterialRef& material) {
    static DescriptionCache<MaterialRef> cache;
    const auto build = [](const DataNode& node) { return node.IsScalar() ? Named(node) : Build(node); };
    material = source.node.IsEmpty() ? nullptr : cache.Get(source, build);
}

}  // namespace engine
