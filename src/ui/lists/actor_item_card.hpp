#pragma once

#include "engine/core/callback.hpp"
#include "ui/items/ui_scroll_view_item.hpp"

namespace game {

/// A character in the carousel, with the diamond bonus that it brings.
class ActorItemCard final : public UIScrollViewItem {
public:
    void Selected() { ShowCheckMark(true); }
    void UnSelected() { ShowCheckMark(false); }

    Callback<void(ActorItemCard&)> ClickCallback;

private:
    void Initialize() override;
    void OnSetTableItem() override;
    void ShowCheckMark(bool shown) { SetShown("CheckMark", shown); }
};

}  // namespace game
