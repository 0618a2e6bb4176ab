#pragma once

#include "engine/scene/component.hpp"
#include "screens/store/outfit_kind.hpp"
#include "ui/view.hpp"

namespace game {

/// A cell of the store's grid.
class StoreItem final : public Component, public View {
public:
    /// Without a row it shows a question mark, and takes no taps.
    void Show(OutfitPtr row);

    /// Draws its outline and its badge.
    void Refresh(int selectedId, int equippedId);

private:
    SceneObject* ViewObject() const override { return &Object(); }
    const Owner& ViewOwner() const override { return *this; }

    void OnAttach() override { BindClick("SelectBtn", &StoreItem::SelectFunc); }
    void SelectFunc();

    OutfitPtr m_row;
};

}  // namespace game
