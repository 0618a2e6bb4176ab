#pragma once

#include <vector>

#include "framework/mono_singleton.hpp"
#include "gameplay/items/obj_item.hpp"

namespace game {

/// Puts the chart's pick-ups and obstacles on the finished road, and deals out the outfits that they show.
class ObjItemManager final : public MonoSingleton<ObjItemManager> {
public:
    /// Takes three frames. It also sets the song's stars, and the rate at which the current player scores. An item that
    /// cannot be made ends it with `GenerateComplete` still false.
    Routine GeneratorByNote();

    /// Null for an id that the tables do not know.
    ObjItem* GenOneItem(const std::shared_ptr<QVNoteData>& row, int itemId, int lane);
    void Clear();

    /// Refills the three decks with every outfit but the one that is worn.
    void initRandom();

    /// Each draws an id out of its deck, or answers 1 if that is empty.
    int GetHairRandom();
    int GetBodyRandom();
    int GetSurferRandom();

    void AddColorItemList(ObjItem& item) { ColorItemList.emplace_back(&item); }

    /// The colour item before this one, or null.
    ObjItem* GetPreColorItem(const ObjItem& item) const;

    bool GenerateComplete = false;
    Handle<SceneObject> soundItemGoParent;

    /// The worth of all that is worth collecting.
    float TotalLoveValue = 0;

    /// In chart order.
    std::vector<Handle<ObjItem>> AllItemList;

    /// The distance between two lanes.
    float RoadOffset = 1;

private:
    void Init() override;
    void FillRow(const std::shared_ptr<QVNoteData>& row);
    void SetLoveRate() const;

    std::vector<int> randomHairList, randomBodyList, randomSurferList;
    std::vector<Handle<ObjItem>> ColorItemList;

    /// Whether every item that the chart names has been made, without which the level is not complete.
    bool m_allPlaced = true;
};

}  // namespace game
