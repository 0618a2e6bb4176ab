/*
 * Gives a road piece its chart rows and times, places it by them, and keeps its boxes and the
 * level end in step when it is shown or hidden.
 */
#include "gameplay/road/road_obj.hpp"

#include "framework/game_log.hpp"
#include "gameplay/level_end/game_end_manager.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/road/triggers/dead_box_action.hpp"
#include "gameplay/road/triggers/end_road_action.hpp"

namespace game {

using QV::RoadManager;

void RoadObj::SetRoadData(Rows<QVNoteData> rows, std::shared_ptr<RoadData> roadRow) {
    listRingData = std::move(rows);
    roadTableData = std::move(roadRow);
    // The rows must not be empty, as NoteData would then be null.
    startTime = NoteData()->StartTime;
    endTime = LastNoteData()->StartTime;
    // Linking kinds share rows with their neighbours, so such a row points to the piece that was
    // given it last.
    for (const auto& row : listRingData) row->road = &Object();
}

void RoadObj::DynamicShow() {
    if (isLast) GameEndManager::Instance().Show(true);
    GameObj::DynamicShow();
}

void RoadObj::DynamicHide(bool isStart) {
    // Hidden by itself, because a long piece moves its end box out from under it.
    if (!isStart && EndBox) EndBox->SetActive(false);
    if (isStart && isLast) GameEndManager::Instance().Show(false);
    GameObj::DynamicHide(isStart);
}

void RoadObj::SetDeadBox(bool active) {
    for (const auto& box : DeadBox) box->Object().SetActive(active);
}

float RoadObj::Height() const { return RoadManager::HeightOf(*NoteData()); }

// Height and distance are set outright, but sideways is added to the present x, so repeated calls
// add up.
void RoadObj::PlaceAt(float timeMs, float sideways) {
    Object().SetLocalPosition({Object().LocalPosition().x + sideways, Height(), RoadManager::DistanceAt(timeMs)});
}

void RoadObj::EquipEndBox(SceneObject& box) {
    // The hop reads its length and rise from nextRoad, so a piece that is not the last needs one.
    if (!isLast && !nextRoad) return GameLog::Error("nextRoadnextRoadnextRoad2121 GenCollionBox");
    Equip<EndRoadAction>(box);
}

}  // namespace game
