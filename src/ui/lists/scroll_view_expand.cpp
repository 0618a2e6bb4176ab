#include "ui/lists/scroll_view_expand.hpp"

#include <algorithm>

#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/scroll_rect.hpp"

namespace game {
namespace {

/// Bound below the view, so that their covers can load before they are seen.
constexpr float kRowsAhead = 3.1f;

constexpr float kTallScreenRatio = 2;
constexpr float kTallScreenHeader = 180;

}  // namespace

REGISTER_COMPONENT(ScrollViewExpand);
REGISTER_COMPONENT(ScrollViewExpand2);

void ScrollViewExpand::Fields(FieldList& fields) {
    CardList::Fields(fields);
    fields("m_poolCount", m_poolCount);
}

void ScrollViewExpand::OnCreate() {
    CardList::OnCreate();
    if (Screen::Height() / Screen::Width() >= kTallScreenRatio) m_header.m_moveOffsetTop = kTallScreenHeader;

    // The scroll view may move its content after this component's own late update.
    m_scrollView->ValueChanged.Connect(*this, [this](Vec2) { ShowRows(); });
}

void ScrollViewExpand::Update(float) {
    if (Input::KeyPressed(Input::Key{'n'})) StretchFrom(0.05f);
    if (Input::KeyPressed(Input::Key{'m'})) StretchFrom(0.15f);
}

void ScrollViewExpand::StretchFrom(float bottomAnchor) {
    Box().SetAnchorMin({0, bottomAnchor});
    Box().SetOffsets({}, {});
}

size_t ScrollViewExpand::CardsNeeded(size_t rowCount) const { return std::min<size_t>(rowCount, m_poolCount); }

// Row r always uses card r mod n, so what is shown follows from the scroll position alone, however it got there.
void ScrollViewExpand::ShowRows() {
    const float scrolled = Content().AnchoredPosition().y;
    const float viewHeight = m_scrollView->Viewport().Height();
    for (const Section& section : m_sections) {
        const int cardCount = static_cast<int>(section.cards.size());
        const int rowCount = static_cast<int>(section.rows.size());
        const int topRow = static_cast<int>(std::floor((scrolled - section.top) / section.pitch));
        const int first = Clamp(topRow, 0, rowCount);
        const int end = std::min(topRow + static_cast<int>(viewHeight / section.pitch + kRowsAhead) + 1, rowCount);

        for (int row = first; row < first + cardCount; ++row) {
            UIScrollViewItem& card = *section.cards[row % cardCount];
            if (row < end) {
                ShowRow(section, row, card);
            } else {
                card.SetActive(false);
            }
        }
    }
}

void ScrollViewExpand2::ShowRows() {
    for (const Section& section : m_sections) {
        for (int row = 0; row < std::ssize(section.cards); ++row) ShowRow(section, row, *section.cards[row]);
    }
}

}  // namespace game
