#pragma once

#include <vector>

#include "engine/gui/scroll_rect.hpp"
#include "framework/tables/table_item.hpp"
#include "ui/lists/actor_item_card.hpp"

namespace game {

/// An endless carousel of actor cards, in the `ScrollRect` of the same object, whose content is anchored to the left.
/// When it comes to rest, the card nearest the middle is centred and selected.
class ScrollViewAutoCentered final : public Component, public DragListener {
public:
    using SelectionCallback = Callback<void(const std::shared_ptr<ITableItem>&)>;

    /// With a callback, the number of rows is logged.
    void CreateScrollItems(Rows<ITableItem> rows, SelectionCallback onSelected = {});

    /// Glides to the first card in use whose row has this key, and selects it.
    void SelectItem(int itemId);
    void ClearItems();

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void LateUpdate(float) override { Recycle(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Slots number the places along the endless strip; the rows and the cards both repeat along it.
    ActorItemCard& CardAt(int slot) const;
    int SlotCount() const;
    int MiddleSlot() const;
    float Pitch() const { return m_itemWidth + m_spaceX; }
    float ContentXToCentre(int slot) const;
    GuiRect& Content() const { return *m_scrollView->Content(); }

    void Recycle();
    Routine SnapWhenSlow();
    void GlideTo(int slot);
    void Select(ActorItemCard& card);
    void Unselect();

    float m_spaceX = 10;
    float m_spaceBottom = 10;
    float m_itemWidth = 220;
    float m_itemHeight = 220;
    int m_poolCount = 13;

    /// A list of at most one more rows than this keeps the card that it drops at its right end while it moves right.
    int m_usedIndexInPoolMax = 8;

    Handle<ScrollRect> m_scrollView;
    Rows<ITableItem> m_currentItems;
    std::vector<Handle<ActorItemCard>> m_cards;
    int m_firstSlot = 0;
    bool m_keepsDroppedCard = false;
    SelectionCallback m_autoCenteredCallback;
    Handle<ActorItemCard> m_lastSelectCard;
    RoutineHandle m_snap;
    Owner m_glide;
};

}  // namespace game
