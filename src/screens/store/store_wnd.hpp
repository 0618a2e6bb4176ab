#pragma once

#include <map>
#include <vector>

#include "screens/store/outfit_kind.hpp"
#include "ui/windows/window.hpp"

namespace game {

class StoreItem;

/// The outfit store: pages of clothes, hair and boards, which are tried on the rider in the scene. One button takes the
/// next step for the item on preview: buy it, earn it with an ad, or wear it.
class StoreWnd final : public Window<StoreWnd> {
public:
    using EStoreType = game::EStoreType;

    /// Fills the cells, and previews what was picked there last, or else what is equipped.
    void SwitchTabFunc(EStoreType tab);

    /// The player has tapped the cell of this item of the open tab.
    void Pick(int id);

private:
    void OnOpen() override;
    void OnClose() override;

    const OutfitKind& Kind() const { return OutfitKind::Of(eStoreType); }

    void CreteItem();
    void CreateItemInfo();
    void SelectItemFunc(int id);
    void EnsureChange();
    void RefreshButtons();
    void RefreshCells();
    void SwitchActiveBtn(std::string_view button);

    void DiamondBtn();
    void AdsBtn();
    void UseBtn();
    void GetDiamondReward();
    static void GrantForAd(const OutfitKind& kind, OutfitData& row);

    EStoreType eStoreType = EStoreType::Pose;
    std::map<EStoreType, int> m_picks;
    int _currentSelectedItemId = 0;

    /// The whole top row of the grid, then the bottom one.
    std::vector<Handle<StoreItem>> _storeItemList;
};

}  // namespace game
