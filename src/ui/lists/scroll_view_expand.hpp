#pragma once

#include "ui/lists/card_list.hpp"

namespace game {

/// The recycling list: however many rows it has, a small pool of cards shows those that are in view.
class ScrollViewExpand final : public CardList {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void Update(float dt) override;
    void LateUpdate(float) override { ShowRows(); }

    size_t CardsNeeded(size_t rowCount) const override;
    void ShowRows() override;
    void StretchFrom(float bottomAnchor);

    int m_poolCount = 12;
};

/// The list that has a card for every row, for short columns of mixed types.
class ScrollViewExpand2 final : public CardList {
    size_t CardsNeeded(size_t rowCount) const override { return rowCount; }
    void ShowRows() override;
};

}  // namespace game
