#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace game::hair {

/// The colours of the hair: on the road, on the head and trailing behind.
class HairManager final : public Component {
public:
    static inline Handle<HairManager> Instance;

    int CurrentHairColorId() const { return _currentHairColorId; }
    void SetCurrentHairColorId(int id) { SetHairColor(id); }

    /// Recolours the runner's hair, unless it has that colour already.
    void SetHairColor(int colorId);

    /// The trailing hair's colour. The last material of the list is never picked: keep a spare there.
    MaterialRef GetMaterialByColorId(int colorId) const;
    MaterialRef GetGroundMaterialByColorId(int colorId) const;
    MaterialRef GetHeadHairMaterialByColorId(int colorId) const;

    void Fields(FieldList& fields) override;

    std::vector<MaterialRef> HairColorMaterials;
    std::vector<MaterialRef> groundHairColorMaterials;
    std::vector<MaterialRef> HeadHairColorMaterials;

private:
    void OnCreate() override { Instance = this; }

    int _currentHairColorId = 0;
};

}  // namespace game::hair
