/*
 * Stacks runs of cards in the content of a scroll rect and keeps their song previews in step.
 * CreateScrollItems closes the old cards, asks the subclass through CardsNeeded how many to make
 * for a run, measures the pitch and leaves the placing to the subclass's ShowRows, for which
 * ShowRow is the helper. Cards from CreateNoContentItems sit on the list's own object instead, and
 * a refill of the scrolled part leaves them alone.
 */
#include "ui/lists/card_list.hpp"

#include <ranges>

#include "engine/gui/scroll_rect.hpp"
#include "framework/tables/song_data.hpp"

namespace game {
namespace {

// No row has this index, so a new card never passes for one that is already bound in ShowRow.
constexpr int kNoRow = -1;

bool ShowsSong(const UIScrollViewItem& card, const SongData& song) {
    const auto row = card.Row<SongData>();
    return row && row->SongId == song.SongId;
}

void ShowPreview(UIScrollViewItem& card, bool playing) {
    if (auto* songCard = dynamic_cast<ISongCard*>(&card)) songCard->SetPreviewPlaying(playing);
}

void CloseAll(std::vector<Handle<UIScrollViewItem>>& cards) {
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        // A handle may be empty by now, so it is tested before the card is closed.
        if (*card) (*card)->Close();
    }
    cards.clear();
}

}  // namespace

void CardList::Fields(FieldList& fields) {
    fields("m_spaceY", m_spaceY)("m_heightRatio", m_heightRatio);
    fields("m_paddingTop", m_paddingTop)("m_paddingBottom", m_paddingBottom);
    m_header.Fields(fields);
}

void CardList::OnAttach() {
    GuiComponent::OnAttach();
    m_scrollView = &Object().Require<ScrollRect>();
}

void CardList::OnCreate() { m_header.Attach(Box(), Content()); }

GuiRect& CardList::Content() const { return *Handle<GuiRect>(m_scrollView->Content()); }

void CardList::CreateScrollItems(std::vector<CardRows> lists) {
    CloseCards();
    m_scrollView->StopMovement();
    Content().SetAnchoredY(0);

    float bottom = m_paddingTop;
    for (CardRows& list : lists) {
        Section section{std::move(list.rows), {}, bottom};
        // There may be fewer cards than rows, since the subclass decides how many are needed and
        // can reuse them.
        while (section.cards.size() < CardsNeeded(section.rows.size())) {
            UIScrollViewItem* card = MakeCard(list.type, Content().Object());
            if (!card) break;
            card->SetActive(false);
            section.cards.emplace_back(card);
        }
        // A run that got no card, for instance because its type is unknown, is dropped and takes
        // up no room.
        if (section.cards.empty()) continue;

        // MakeCard has already scaled the height. With cards 100 high and a space of 10 the pitch
        // is 110, so three rows move the bottom from 0 to 330.
        section.pitch = section.cards.front()->rectTransform().Height() + m_spaceY;
        bottom += section.pitch * section.rows.size();
        m_sections.push_back(std::move(section));
    }
    Content().SetSize({Content().Width(), bottom + m_paddingBottom});
    ShowRows();
}

UIScrollViewItem* CardList::MakeCard(const std::string& type, SceneObject& parent) const {
    auto* card = dynamic_cast<UIScrollViewItem*>(UIItem::Create(type, &parent));
    if (!card) {
        Log::Error("创建卡片错误, 类型: " + type);
        return nullptr;
    }
    GuiRect& box = card->rectTransform();
    // The height is read before the anchors change, then written back as the size delta once both
    // vertical anchors are at the top.
    const float height = box.Height() * m_heightRatio;
    box.SetAnchors({box.AnchorMin().x, 1}, {box.AnchorMax().x, 1});
    box.SetPivot({box.Pivot().x, 1});
    box.SetSizeDelta({box.SizeDelta().x, height});
    card->ApplyHeightRatio(m_heightRatio);
    card->index = kNoRow;
    return card;
}

void CardList::ShowRow(const Section& section, int row, UIScrollViewItem& card) {
    // An inactive card is bound again even at the same row, as its content may be out of date.
    if (card.index == row && !card.NeedShow()) return;

    card.index = row;
    // Down is negative: with a top of 20 and a pitch of 110, row 2 lies at -240.
    card.rectTransform().SetAnchoredY(-section.top - section.pitch * row);
    card.SetActive(true);
    card.SetTableItem(section.rows[row]);
}

void CardList::CreateNoContentItems(const CardRows& list) {
    float bottom = 0;
    for (const auto& row : list.rows) {
        UIScrollViewItem* card = MakeCard(list.type, Object());
        if (!card) return;

        card->rectTransform().SetAnchoredY(-bottom);
        card->SetTableItem(row);
        if (auto* songCard = dynamic_cast<ISongCard*>(card)) songCard->SetHot();
        m_noContentItems.emplace_back(card);
        bottom += card->rectTransform().Height() + m_spaceY;
    }
    // Lowers the viewport's upper edge below the fixed cards: two of 100 with a space of 10 push
    // it down by 220.
    m_scrollView->Viewport().SetOffsetMax({0, -bottom});
}

void CardList::ClearAllItems() {
    CloseAll(m_noContentItems);
    CloseCards();
}

void CardList::CloseCards() {
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) CloseAll(section->cards);
    m_sections.clear();
}

void CardList::SetAllCardNoPlay(const SongData& song) {
    for (const Section& section : m_sections) {
        for (const auto& row : section.rows) {
            auto* other = dynamic_cast<SongData*>(row.get());
            // The rows are changed as well as the cards, so that a song without a card at the
            // moment is not marked as playing when it gets one.
            if (other && other->SongId != song.SongId) other->IsPlay = false;
        }
        for (const auto& card : section.cards) {
            if (!card->NeedShow()) ShowPreview(*card, ShowsSong(*card, song));
        }
    }
    for (const auto& card : m_noContentItems) {
        // Fixed cards are only switched off here; SetNoContentItemPlayBtn switches the matching
        // one on.
        if (!ShowsSong(*card, song)) ShowPreview(*card, false);
    }
}

void CardList::SetNoContentItemPlayBtn(const SongData& song) {
    for (const auto& card : m_noContentItems) {
        if (ShowsSong(*card, song)) return ShowPreview(*card, true);
    }
}

}  // namespace game
