/*
 * Fills a carousel card with a character's icon and diamond bonus, and passes a click on to
 * ClickCallback along with the card.
 */
#include "ui/lists/actor_item_card.hpp"

#include <fmt/core.h>

#include "content/sprite_manager.hpp"
#include "engine/gui/image.hpp"
#include "framework/tables/actor_data.hpp"

namespace game {

REGISTER_COMPONENT(ActorItemCard);

void ActorItemCard::Initialize() {
    UnSelected();
    BindClick(Object(), [this] { ClickCallback(*this); });
}

void ActorItemCard::OnSetTableItem() {
    const auto actor = Row<ActorData>();
    if (!actor) return;

    SpriteManager::Instance().SetActorImage(Part<Image>("IconImg"), actor->IconImage);
    const bool hasBonus = actor->DiamondAddPercent > 0;
    // A bonus of 15 reads "+ 15%"; at zero the text is emptied, because a reused card may still
    // show another's.
    SetText("DiamondTxt", hasBonus ? fmt::format("+ {}%", actor->DiamondAddPercent) : "");
    SetShown("DiamondImg", hasBonus);
}

}  // namespace game
