#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/pointer_events.hpp"
#include "ui/items/ui_scroll_view_item.hpp"
#include "ui/lists/header_drag.hpp"

namespace engine {
class ScrollRect;
}

namespace game {

class SongData;

/// Rows, and the registered name of the card that shows them: `{"NormalSongCard", songs}`.
struct CardRows {
    template <class Row>
    CardRows(std::string type, const std::vector<std::shared_ptr<Row>>& rows)
        : type(std::move(type)), rows(rows.begin(), rows.end()) {}

    std::string type;
    std::vector<std::shared_ptr<ITableItem>> rows;
};

/// A column of cards in the `ScrollRect` of the same object, whose content hangs from the top.
/// The list sets a card's place down the column; its template sets its height and its place across.
class CardList : public GuiComponent, public DragListener {
public:
    /// Replaces what the list showed with these runs of rows, one below the other, and scrolls to the top.
    void CreateScrollItems(std::vector<CardRows> lists);
    void CreateScrollItems(CardRows list) { CreateScrollItems(std::vector{std::move(list)}); }

    /// Fixes a card for each row above the scrolled area, with its hot badge on. The list needs a viewport.
    void CreateNoContentItems(const CardRows& list);

    void ClearAllItems();

    /// Marks this song as the only one whose preview plays.
    void SetAllCardNoPlay(const SongData& song);
    void SetNoContentItemPlayBtn(const SongData& song);

    /// Moves the boundary between the list and its header, as a drag upwards by `delta` does.
    void DragContent(float delta) { m_header.Drag(delta); }

    GuiRect& Rts() const { return Box(); }
    GuiRect& Content() const;

    /// These take effect at the next fill.
    void SetHeightRatio(float ratio) { m_heightRatio = ratio; }
    void SetSpaceY(float space) { m_spaceY = space; }

    void Fields(FieldList& fields) override;

protected:
    /// The rows of one card type, and the cards that show them.
    struct Section {
        std::vector<std::shared_ptr<ITableItem>> rows;
        std::vector<Handle<UIScrollViewItem>> cards;

        /// Down from the top of the content, and from one row to the next.
        float top = 0;
        float pitch = 0;
    };

    void OnAttach() override;
    void OnCreate() override;

    /// Puts the card at a row, and binds it if it shows another.
    static void ShowRow(const Section& section, int row, UIScrollViewItem& card);

    std::vector<Section> m_sections;
    Handle<ScrollRect> m_scrollView;
    HeaderDrag m_header;

private:
    virtual size_t CardsNeeded(size_t rowCount) const = 0;
    virtual void ShowRows() = 0;

    void OnDrag(const PointerEvent& event) override { m_header.Drag(event.delta.y); }
    void OnEndDrag(const PointerEvent& event) override { m_header.EndDrag(event.delta.y); }

    UIScrollViewItem* MakeCard(const std::string& type, SceneObject& parent) const;
    void CloseCards();

    float m_spaceY = 10;
    float m_heightRatio = 1;
    float m_paddingTop = 0;
    float m_paddingBottom = 0;
    std::vector<Handle<UIScrollViewItem>> m_noContentItems;
};

}  // namespace game
