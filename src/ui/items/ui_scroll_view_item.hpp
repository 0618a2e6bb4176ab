#pragma once

#include <memory>

#include "ui/items/ui_item.hpp"

namespace game {

class ITableItem;

/// A card of a list, which shows one table row at a time.
class UIScrollViewItem : public UIItem {
public:
    const std::shared_ptr<ITableItem>& TableItem() const { return m_tableItem; }

    void SetTableItem(std::shared_ptr<ITableItem> row) {
        m_tableItem = std::move(row);
        Guarded([this] { OnSetTableItem(); });
    }

    /// The row, if it is a T.
    template <class T>
    std::shared_ptr<T> Row() const {
        return std::dynamic_pointer_cast<T>(m_tableItem);
    }

    /// Called once by a list that makes its cards taller or shorter than their template.
    virtual void ApplyHeightRatio(float) {}

    /// The row's place in its list.
    int index = 0;

protected:
    /// Draws the row. Cards are reused, so set every part that any row changes.
    virtual void OnSetTableItem() {}

    bool IsLayoutElement() const override { return true; }

private:
    std::shared_ptr<ITableItem> m_tableItem;
};

/// What the lists ask of a card that shows a song with a preview button.
class ISongCard {
public:
    virtual void SetPreviewPlaying(bool playing) = 0;
    virtual void SetHot() = 0;

protected:
    ~ISongCard() = default;
};

}  // namespace game
