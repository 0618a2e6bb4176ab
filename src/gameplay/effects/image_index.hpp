#pragma once

#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game {

/// Holds textures for another component to choose from.
class ImageIndex final : public Component {
public:
    void Fields(FieldList& fields) override { fields("texture2Ds", texture2Ds); }

    std::vector<TextureRef> texture2Ds;
};

}  // namespace game
