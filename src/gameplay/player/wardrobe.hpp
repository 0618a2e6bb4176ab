#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

namespace engine {
class Material;
}

namespace game {

struct ActorClothData;
struct ActorHairColorData;
struct ActorHairData;
struct ActorSurferData;

/// Dresses a rider whose model holds every outfit, hidden: it shows all the objects that bear a row's `Node` name.
class Wardrobe {
public:
    /// Puts on what the player has equipped.
    void RefreshBodyAndHair();

    /// An id that no row has changes nothing.
    void SetHair(int id);
    void SetBody(int id);
    void SetSurfer(int id);

    /// Without a material, the style's own colour.
    void SetHair(const ActorHairData& row, std::shared_ptr<Material> material);
    void SetBody(const ActorClothData& row);
    void SetSurfer(const ActorSurferData& row);
    void SetHairColor(const ActorHairColorData& row);

    void ListWardrobeFields(FieldList& fields);

    /// The ids of what is worn.
    int ActorHair = 1;
    int ActorBody = 1;
    int ActorSurfer = 1;

    /// The id of the colour that the hair style comes in, and its material in each colour.
    int DefColor = 0;
    std::vector<std::shared_ptr<Material>> HairArrMat;

    /// Hair and clothes lie at any depth below the one, boards below the other.
    Handle<SceneObject> NodeParent;
    Handle<SceneObject> SurferNodeParent;

private:
    using Nodes = std::vector<Handle<SceneObject>>;

    void TakeHairColors(const ActorHairData& row);
    std::shared_ptr<Material> HairMaterial(int colorId) const;
    void PaintHair(const std::shared_ptr<Material>& material);

    Nodes CurrentHair;
    Nodes CurrentBody;
    Nodes CurrentSurfer;
};

}  // namespace game
