#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Material;
using MaterialRef = std::shared_ptr<Material>;

enum class Blend { Opaque, Alpha, Additive, Multiply };
ENUM_NAMES(Blend, Opaque, Alpha, Additive, Multiply)

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

/// A shader and values for its named properties. Any name can be set and read back; the shader uses those it knows.
class Material {
public:
    /// With the shader's defaults.
    explicit Material(const Shader& shader);

    /// A new one, by the name of its shader. Throws if there is no such shader.
    static MaterialRef Create(std::string_view shaderName);

    /// A YAML resource, such as "Materials/Gold", shared by all who ask for it. Null if there is none.
    static MaterialRef Load(std::string_view name);

    /// White toon shading, for renderers that name no material.
    static const MaterialRef& Default();

    MaterialRef Clone() const { return std::make_shared<Material>(*this); }

    /// Takes everything but the name and the shader.
    void CopyPropertiesFrom(const Material& other);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const Shader& GetShader() const { return *m_shader; }

    bool Has(std::string_view property) const;

    /// What was never set reads as zero.
    Vec4 GetVector(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    Color GetColor(std::string_view property = kColorProperty) const;
    void SetVector(std::string_view property, Vec4 value);
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor(kColorProperty, value); }

    TextureRef GetTexture(std::string_view property = kMainTexture) const;
    Vec2 TextureScale(std::string_view property = kMainTexture) const;
    Vec2 TextureOffset(std::string_view property = kMainTexture) const;
    void SetTexture(std::string_view property, TextureRef texture);
    void SetTexture(TextureRef texture) { SetTexture(kMainTexture, std::move(texture)); }
    void SetTextureScale(std::string_view property, Vec2 scale);
    void SetTextureOffset(std::string_view property, Vec2 offset);

    /// A keyword is defined for the shader's preprocessor.
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);

    /// Lower queues are drawn first. Unless set, it follows from `blend`.
    int RenderQueue() const { return m_queue.value_or(blend == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
    void SetRenderQueue(int queue) { m_queue = queue; }

    /// Unless set, only opaque materials do.
    bool WritesDepth() const { return m_writesDepth.value_or(blend == Blend::Opaque); }
    void SetWritesDepth(bool writes) { m_writesDepth = writes; }

    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool doubleSided = false;

private:
    struct Property {
        std::string name;
        Vec4 value{};
        TextureRef texture;
        Vec2 scale{1, 1};
        Vec2 offset{};
    };

    const Property& Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    std::string m_name;
    const Shader* m_shader;
    std::vector<Property> m_properties;
    std::vector<std::string> m_keywords;
    std::optional<int> m_queue;
    std::optional<bool> m_writesDepth;
};

/// A resource name, or a map as in docs/rendering.md. Equal maps give the same shared material.
void Read(FieldSource source, MaterialRef& material);

}  // namespace engine
