#pragma once

#include "ui/items/ui_item.hpp"

namespace game {

/// A bottom bar that switches between the song list and the settings. No screen makes one.
class UIMainMenu final : public UIItem {
    void Initialize() override;

    /// Its template gives each tab its two looks.
    void BindTab(SceneObject& tab, void (*onSelected)());
};

}  // namespace game
