/*
 * Draws one cell of the store's grid and passes its taps to the open store. `Show` sets the row
 * and must come first; `Refresh` then updates the marks that change with selection, equipping and
 * unlocking.
 */
#include "screens/store/store_item.hpp"

#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "framework/tables/outfit_data.hpp"
#include "screens/store/store_wnd.hpp"

namespace game {

REGISTER_COMPONENT(StoreItem);

void StoreItem::Show(OutfitPtr row) {
    m_row = std::move(row);
    SetShown("SelectBtn", m_row != nullptr);
    SetShown("QuestionMark", m_row == nullptr);
    if (!m_row) return;

    SpriteManager::Instance().SetStoreImage(Part<Image>("HairOrPoseImg"), m_row->icon);
    SetText("Price", m_row->LockNum);
}

void StoreItem::Refresh(int selectedId, int equippedId) {
    if (!m_row) return;

    const bool locked = !m_row->IsUnLock();
    SetShown("Outline", m_row->Id == selectedId);
    SetShown("Worn", m_row->Id == equippedId);
    SetShown("Price", locked && m_row->UnLockType() == EUnLockType::Diamond);
    SetShown("ForAd", locked && m_row->UnLockType() == EUnLockType::ADS);
}

void StoreItem::SelectFunc() {
    // The row needs no check here, because `Show` hides the button whenever there is no row.
    if (StoreWnd* store = StoreWnd::Find()) store->Pick(m_row->Id);
}

}  // namespace game
