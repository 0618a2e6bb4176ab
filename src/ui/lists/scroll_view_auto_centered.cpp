/*
 * Shows rows on an endless strip with a fixed pool of cards. Slots number the places along it,
 * negative ones included, and Wrap maps a slot to its card and to its row. Recycle moves the cards
 * to the slots in view, on scroll changes, in each late update and before a selection. A drag ends
 * in SnapWhenSlow, a tap or SelectItem in GlideTo, and both finish in Select, which reports the
 * row.
 */
#include "ui/lists/scroll_view_auto_centered.hpp"

#include <algorithm>

#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"

namespace game {
namespace {

constexpr float kSlowPixelsPerSecond = 100;
constexpr double kSnapPause = 0.5;
constexpr double kGlideSeconds = 0.5;
constexpr float kSelectedScale = 1.15f;

// The remainder of a negative value is not positive in C++, so count is added: -1 with a count of
// 5 gives 4. A count of 0 is not allowed.
int Wrap(int value, int count) { return (value % count + count) % count; }

}  // namespace

REGISTER_COMPONENT(ScrollViewAutoCentered);

void ScrollViewAutoCentered::Fields(FieldList& fields) {
    fields("m_spaceX", m_spaceX)("m_spaceBottom", m_spaceBottom)("m_poolCount", m_poolCount);
    fields("m_usedIndexInPoolMax", m_usedIndexInPoolMax);
    fields("m_itemWidth", m_itemWidth)("m_itemHeight", m_itemHeight);
}

void ScrollViewAutoCentered::OnCreate() {
    m_scrollView = &Object().Require<ScrollRect>();
    m_scrollView->SetHorizontal(true);
    m_scrollView->SetVertical(false);
    m_scrollView->SetEdges(ScrollEdges::Free);
    m_scrollView->ValueChanged.Connect(*this, [this](Vec2) { Recycle(); });
}

void ScrollViewAutoCentered::CreateScrollItems(Rows<ITableItem> rows, SelectionCallback onSelected) {
    ClearItems();
    m_currentItems = std::move(rows);
    m_autoCenteredCallback = std::move(onSelected);
    if (m_autoCenteredCallback) Log::Error("m_dataCount:" + std::to_string(m_currentItems.size()));

    for (int i = 0; i < m_poolCount; ++i) {
        auto& card = UIItem::Create<ActorItemCard>(&Content().Object());
        card.rectTransform().SetAnchors({}, {});
        card.rectTransform().SetPivot({0.5f, 0});
        card.SetSize({m_itemWidth, m_itemHeight});
        card.SetActive(false);
        // The index is read at the tap and not stored here, since Recycle keeps moving cards to
        // other slots.
        card.ClickCallback = {*this, [this](ActorItemCard& tapped) { GlideTo(tapped.index); }};
        m_cards.emplace_back(&card);
    }
    Recycle();
}

void ScrollViewAutoCentered::ClearItems() {
    m_snap.Stop();
    m_glide.RenewLife();
    m_lastSelectCard = nullptr;
    for (const auto& card : std::exchange(m_cards, {})) card->Close();
    m_currentItems.clear();
    m_firstSlot = 0;
    m_keepsDroppedCard = false;

    // GlideTo disables the view until its tween completes, so a glide cut short here must have it
    // enabled again.
    m_scrollView->SetEnabled(true);
    m_scrollView->StopMovement();
    Content().SetAnchoredPosition({});
}

ActorItemCard& ScrollViewAutoCentered::CardAt(int slot) const { return *m_cards[Wrap(slot, std::ssize(m_cards))]; }

int ScrollViewAutoCentered::SlotCount() const { return std::min(m_currentItems.size(), m_cards.size()); }

float ScrollViewAutoCentered::ContentXToCentre(int slot) const {
    return m_scrollView->Viewport().Width() / 2 - slot * Pitch();
}

int ScrollViewAutoCentered::MiddleSlot() const {
    // The inverse of ContentXToCentre, rounded to the nearest slot, with a tie going to the lower
    // one. In a view 1000 wide with a pitch of 230, a content x of -190 gives 690 / 230, slot 3.
    return static_cast<int>(std::ceil((ContentXToCentre(0) - Content().AnchoredPosition().x) / Pitch() - 0.5f));
}

void ScrollViewAutoCentered::Recycle() {
    const int atLeftEdge = -static_cast<int>(std::ceil(Content().AnchoredPosition().x / Pitch()));

    // Too few rows to reach from the left edge to the middle give up the edge.
    const int firstSlot = std::max(atLeftEdge, MiddleSlot() - SlotCount() + 1);

    // So that a short list moving right leaves no gap at its right end.
    if (firstSlot != m_firstSlot) {
        const bool spareCard = SlotCount() > 0 && SlotCount() < std::ssize(m_cards);
        // With five rows, going from first slot 0 to -1 uses slots -1 to 3 and keeps slot 4, which
        // shows the same row as slot -1.
        m_keepsDroppedCard = firstSlot < m_firstSlot && spareCard && SlotCount() - 1 <= m_usedIndexInPoolMax;
    }
    m_firstSlot = firstSlot;
    const int shownSlots = SlotCount() + (m_keepsDroppedCard ? 1 : 0);

    // As many slots in a row as there are cards, so each card is met exactly once.
    for (int slot = m_firstSlot; slot < m_firstSlot + std::ssize(m_cards); ++slot) {
        ActorItemCard& card = CardAt(slot);
        const bool inUse = slot < m_firstSlot + shownSlots;
        if (inUse && card.index == slot && !card.NeedShow()) continue;

        // The selection belongs to the slot, so it ends before the card is hidden or takes another
        // one.
        if (&card == m_lastSelectCard) Unselect();
        card.SetActive(inUse);
        if (!inUse) continue;

        card.index = slot;
        card.rectTransform().SetAnchoredPosition({slot * Pitch(), m_spaceBottom});
        card.SetTableItem(m_currentItems[Wrap(slot, std::ssize(m_currentItems))]);
    }
}

void ScrollViewAutoCentered::OnBeginDrag(const PointerEvent&) {
    m_snap.Stop();
    if (m_lastSelectCard) m_lastSelectCard->SetSize({m_itemWidth, m_itemHeight});
}

void ScrollViewAutoCentered::OnEndDrag(const PointerEvent&) {
    const bool gliding = !m_scrollView->Enabled();
    // During a glide the view is disabled, and the glide makes its own selection when it
    // completes.
    if (!gliding && SlotCount() > 0) m_snap = Start(SnapWhenSlow());
}

Routine ScrollViewAutoCentered::SnapWhenSlow() {
    do {
        co_await NextFrame{};
    } while (std::abs(m_scrollView->Velocity().x) > kSlowPixelsPerSecond);
    co_await Seconds{kSnapPause};

    m_scrollView->StopMovement();
    Content().SetAnchoredX(ContentXToCentre(MiddleSlot()));
    Select(CardAt(MiddleSlot()));
}

void ScrollViewAutoCentered::SelectItem(int itemId) {
    // Only slots in use are searched, so a row that has no card at present ends in the error
    // below.
    for (int slot = m_firstSlot; slot < m_firstSlot + SlotCount(); ++slot) {
        if (CardAt(slot).TableItem()->Key() == itemId) return GlideTo(slot);
    }
    Log::Error("itemId错误,itemId=" + std::to_string(itemId));
}

void ScrollViewAutoCentered::GlideTo(int slot) {
    m_snap.Stop();
    m_glide.RenewLife();
    // This leaves the content to the tween and tells OnEndDrag that a glide is running.
    m_scrollView->SetEnabled(false);

    const auto move = [this](float x) { Content().SetAnchoredX(x); };
    TweenValue(m_glide, Content().AnchoredPosition().x, ContentXToCentre(slot), kGlideSeconds, move)
        .OnComplete(*this, [this, slot] {
            m_scrollView->SetEnabled(true);
            Select(CardAt(slot));
        });
}

void ScrollViewAutoCentered::Select(ActorItemCard& card) {
    // The content has just moved, so the card may still hold another slot's row. Recycling after
    // the selection would clear it again, and the callback would get the old row.
    Recycle();
    Unselect();
    m_lastSelectCard = &card;
    card.SetSize(Vec2{m_itemWidth, m_itemHeight} * kSelectedScale);
    card.Selected();
    m_autoCenteredCallback(card.TableItem());
}

void ScrollViewAutoCentered::Unselect() {
    if (!m_lastSelectCard) return;

    m_lastSelectCard->SetSize({m_itemWidth, m_itemHeight});
    m_lastSelectCard->UnSelected();
    m_lastSelectCard = nullptr;
}

}  // namespace game
