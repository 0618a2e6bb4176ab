/*
 * Builds an item from its table row and model, places it on the road and gives the common response
 * to a touch. Create stores the chart row, item row and lane through SetParam; Init turns these
 * into a position, and Hit reads them for sound, score, effect and vibration. Derived items call
 * these two methods and add their own steps around them.
 */
#include "gameplay/items/obj_item.hpp"

#include "content/sound_manager.hpp"
#include "framework/game_log.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/tables/model_data.hpp"
#include "gameplay/items/item_box_action.hpp"
#include "gameplay/items/obj_item_manager.hpp"
#include "gameplay/player/current_player.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/water_channels.hpp"
#include "gameplay/run/vibration.hpp"

namespace game {
namespace {

constexpr float kLift = 0.1f;
constexpr char kFaceEffect[] = "biaoqingbao";

/// A disc's shift to the side does not move its items, but a curve's sway does.
Vec3 MiddleOfRoad(const QVNoteData& row) {
    if (const auto* curve = PieceOf<RoadWaterChannelCurve>(row)) return curve->PointAt(row.StartTime);
    return {0, QV::RoadManager::HeightOf(row), QV::RoadManager::DistanceAt(row.StartTime)};
}

}  // namespace

REGISTER_COMPONENT(ObjItem);
REGISTER_COMPONENT(ItemBoxAction);

ObjItem* ObjItem::Create(const std::shared_ptr<QVNoteData>& row, int itemId, int lane, SceneObject* root) {
    const auto data = ItemDataManager::Instance().GetItem(itemId);
    const auto model = data ? ModelDataManager::Instance().GetItem(data->Model) : nullptr;
    // A model row that names no template is the tables' fault, not the engine's: the item is reported, not built.
    ObjItem* item = model && model->GetResGameObject() ? model->CreateModel(root).Get<ObjItem>() : nullptr;
    if (item) {
        item->SetParam(row, data, lane);
    } else {
        GameLog::Error("The chart's item {0} at {1} ms is left out: it is unknown, or has no model", itemId,
                       row->StartTime);
    }
    return item;
}

void ObjItem::SetParam(std::shared_ptr<QVNoteData> data, std::shared_ptr<ItemData> idata, int x) {
    qVNoteData = std::move(data);
    itemData = std::move(idata);
    OffsetX = x;
}

void ObjItem::Init() {
    // An item without a chart row keeps the position it was given, and GameObj::Init is skipped
    // too.
    if (!qVNoteData) return;
    // With RoadOffset 2, lane -1 lies at x = -2 from the middle, lane 0 at 0 and lane 1 at 2.
    const Vec3 lane{OffsetX * ObjItemManager::Instance().RoadOffset, kLift, 0};
    Object().SetLocalPosition(MiddleOfRoad(*qVNoteData) + lane);
    GameObj::Init();
}

void ObjItem::Hit() {
    QV::Player& player = CurrentPlayer();
    // Both rows must be set by now; the diamond and the outfit pick-ups check itemData before they
    // call this.
    const int worth = itemData->ItemNum;
    if (!qVNoteData->Sound.empty()) SoundManager::Instance().PlaySound(qVNoteData->Sound);
    if (worth != 0) player.AddValue(worth);

    if (itemData->EffectNode == kFaceEffect) {
        player.PlayEffect(kFaceEffect, worth > 0);
    } else {
        player.PlayEffect(itemData->EffectNode);
    }
    // A worth of 0 adds no score yet still vibrates, while a negative one is added without
    // vibration here.
    if (worth >= 0) Vibration::Vibrate(MyDataManager::Vibrate_Time_Fierce);
}

}  // namespace game
