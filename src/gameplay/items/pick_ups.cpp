/*
 * Hides each pick-up when touched and adds its own reward to ObjItem's common response. A diamond
 * without an item row takes a separate path that pays from a fixed table row and bypasses
 * ObjItem::Hit, which needs both rows.
 */
#include "gameplay/items/pick_ups.hpp"

#include "content/sound_manager.hpp"
#include "engine/core/time.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/effects/sound_tag_type.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/player/player_xitieshi.hpp"
#include "gameplay/run/game_manager.hpp"
#include "gameplay/run/vibration.hpp"

namespace game {
namespace {

constexpr int kDiamondItem = 1002;
constexpr double kSecondsBetweenEffects = 0.25;

}  // namespace

REGISTER_COMPONENT(ObjLoveHeather);
REGISTER_COMPONENT(ObjDiamond);
REGISTER_COMPONENT(ObjXitieshi);

void ObjLoveHeather::Hit() {
    Object().SetActive(false);
    GameManager::Instance().AddDiamond(itemData->ItemNum);
    ObjItem::Hit();
}

void ObjDiamond::Hit() { itemData ? ObjLoveHeather::Hit() : PayReward(); }

void ObjDiamond::PayReward() {
    Object().SetActive(false);
    const auto diamond = ItemDataManager::Instance().GetItem(kDiamondItem);
    if (!diamond) return;
    // After an effect at 10.0 seconds the next must wait until past 10.25; a call in between still
    // pays, sounds and vibrates.
    if (Time::Now() > timeEnd) {
        CurrentPlayer().PlayEffect(diamond->EffectNode);
        timeEnd = Time::Now() + kSecondsBetweenEffects;
    }
    GameManager::Instance().AddDiamond(diamond->ItemNum);
    SoundManager::Instance().PlaySound(SoundTagType::DiamondFly);
    Vibration::Vibrate(MyDataManager::Vibrate_Time_Fierce);
}

void ObjXitieshi::Hit() {
    Object().SetActive(false);
    // ObjItem::Hit below reads the item row, so a magnet without one is merely hidden.
    if (!itemData) return;
    CurrentPlayer().Object().GetOrAdd<PlayerXitieshi>().Init(*this);
    ObjItem::Hit();
}

}  // namespace game
