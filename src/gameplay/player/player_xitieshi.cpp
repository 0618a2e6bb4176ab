/*
 * Walks the level's item list for as long as the magnet lasts. Init starts the walk just behind
 * the magnet, and Update takes the next item once its note is near and gives it a flight to the
 * player. The index only moves forward and waits at the first item that is not yet due, so later
 * items are not looked at before it.
 */
#include "gameplay/player/player_xitieshi.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/level_tables.hpp"
#include "framework/tables/qv_note_data.hpp"
#include "gameplay/items/obj_item.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/player/bezier.hpp"
#include "gameplay/player/player.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/run_hud.hpp"

namespace game {
namespace {

/// The magnetic field.
constexpr char kEffect[] = "cichang";
constexpr double kCheckSeconds = 0.05;

}  // namespace

void PlayerXitieshi::Init(ObjItem& magnet) {
    const auto param = Split(magnet.itemData->Param, ",");
    const float seconds = ParseFloat(param.at(0));
    offsetTime = ParseFloat(param.at(1));

    const auto& items = ObjItemManager::Instance().AllItemList;
    // Adding 1 skips the magnet itself: found at index 7, the walk starts at 8. Past the end of
    // the list, Update just idles until the time is up.
    currentItem = std::ranges::find_if(items, [&](ObjItem* item) { return item == &magnet; }) - items.begin() + 1;
    // A restart sets the end afresh and adds nothing: 5 seconds given with 3 left make 5.
    timeEnd = Time::Now() + seconds;
    DelEnd = Time::Now() + kCheckSeconds;

    RunHud::Get().SetPercentItemActive(false, true);
    RunHud::Get().SetMagnetPercent(seconds);
    Object().Require<QV::Player>().PlayEffect(kEffect);
}

void PlayerXitieshi::Clear() {
    RunHud::Get().SetPercentItemActive(false, false);
    Object().Require<QV::Player>().HideEffect(kEffect);
    // At once, so that a magnet met in this very frame gets a component of its own.
    DestroyNow(this);
}

void PlayerXitieshi::Update(float) {
    if (timeEnd < Time::Now()) return Clear();
    if (Time::Now() <= DelEnd) return;
    DelEnd = Time::Now() + kCheckSeconds;

    const auto& items = ObjItemManager::Instance().AllItemList;
    if (currentItem >= items.size()) return;
    ObjItem& item = *items[currentItem];
    // StartTime is in milliseconds: with an offsetTime of 0.5, a note at 12000 is due once
    // GameTimer passes 11.5.
    if (GameController::Instance().GameTimer <= item.NoteData()->StartTime / 1000.0 - offsetTime) return;
    if (item.itemData->XitieshiActive > 0) Pull(item);
    ++currentItem;
}

void PlayerXitieshi::Pull(ObjItem& item) {
    Bezier& flight = item.Object().GetOrAdd<Bezier>();
    flight.timeLength = offsetTime;
    flight.controlPoints = {&item.Object(), &Object(), &Object()};
}

}  // namespace game
