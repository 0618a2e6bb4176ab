#pragma once

#include <string>

#include "engine/render/mesh_renderer.hpp"

namespace engine {

/// Flat text in the world, centred on its object and readable when looking along +z.
class Text3D final : public MeshRenderer {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    void Fields(FieldList& fields) override;
    void Collect(DrawList& list) override;

private:
    void OnAttach() override;
    void Rebuild();

    std::string m_text;
    bool m_stale = true;

    /// In world units, like the outline's width.
    float m_size = 1;
    float m_outlineWidth = 0;
    Color m_outlineColor = kBlack;
};

}  // namespace engine
