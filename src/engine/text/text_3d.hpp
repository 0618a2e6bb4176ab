#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Flat text in the world, centred on its object and readable when looking along +z.
class Text3D final : public Component {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    Color GetColor() const { return m_color; }
    void SetColor(Color color);

    void Fields(FieldList& fields) override;

private:
    void OnAttach() override;
    void Rebuild();

    std::string m_text;
    Color m_color = kWhite;

    /// In world units, like the outline's width.
    float m_size = 1;
    float m_outlineWidth = 0;
    Color m_outlineColor = kBlack;
};

}  // namespace engine
