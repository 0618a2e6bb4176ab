#pragma once

#include "ui/items/ui_item.hpp"

namespace game {

/// What others ask of the bar of diamonds and level. The screens register theirs as "UIResourceBar".
class IResourceBar : public UIItem {
public:
    /// Where earned diamonds fly to. It may be null.
    virtual SceneObject* GetDiamondTF() const = 0;

    virtual void UpdateDiamond(bool animate) = 0;
    virtual void UpdateLevel() = 0;
};

}  // namespace game
